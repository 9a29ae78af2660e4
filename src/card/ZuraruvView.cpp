#include "card/ZuraruvView.h"

#include "card/CardCommands.h"
#include "card/PhoneTable.h"
#include "card/RightView.h"
#include "card/properties/CustomView.h"
#include "card/tabs/AttachmentsView.h"
#include "card/tabs/NotesView.h"
#include "card/tabs/urlView.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactData.h"
#include "parts/EmailTable.h"
#include "parts/GroupListView.h"
#include "platform/app/BApplication.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/controls/BControl.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/widgets/labels/DateTimeView.h"
#include "toolkit/widgets/panes/LibTabView.h"

namespace {

constexpr float kKeywordRowHeight = 10;
/// Below the tabs, for the stamps and the buttons.
constexpr float kBottomRowHeight = 35;
constexpr float kTabsMargin = 4;

} // namespace

void ZuraruvView::AttachedToWindow() {
    FocusFirstName();
}

void ZuraruvView::FocusFirstName() {
    m_first->MakeFocus(true);
}

void ZuraruvView::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_NAME_EDITED:
        UpdateName();
        break;
    case MSG_SHOW_PHONES:
    case MSG_SHOW_KEYWORDS:
    case MSG_SHOW_GROUP_PANEL:
    case MSG_SHOW_EMAILS:
        ShowRightView(message->what);
        break;
    case MSG_ADDRESS_LOCATION:
        LocationChosen();
        break;
    case MSG_ADDRESS_EDIT:
        EditAddress(message);
        break;
    case MSG_ADDRESS_MAP:
        DisplayAddressMap();
        break;
    case MSG_TOGGLE_LOWER_TABS:
        ToggleLowerZuraruvTabs();
        break;
    case MSG_PHONE_SELECTED:
        PhoneItemSelected();
        break;
    case MSG_PHONE_DIAL:
        DialPhoneItem();
        break;
    case MSG_PHONE_MAKE_DEFAULT:
        DefaultPhoneItem();
        break;
    case MSG_EMAIL_SELECTED:
        EmailItemSelected();
        break;
    case MSG_EMAIL_SEND:
        m_emails->EmailSelected();
        break;
    case MSG_EMAIL_MAKE_DEFAULT:
        DefaultEmail();
        break;
    case MSG_KEYWORD_SELECTED:
        KeywordSelected();
        break;
    case MSG_KEYWORD_ADD:
        AddKeywordItem();
        break;
    case MSG_KEYWORD_REMOVE:
        RemoveKeywordItem();
        break;
    case MSG_CARD_TAB_SELECTED:
        TabSelected();
        break;
    default:
        ForwardToTab(message);
    }
}

void ZuraruvView::ForwardToTab(BMessage* message) {
    const struct {
        uint32 first;
        uint32 last;
        BView* tab;
    } ranges[] = {
        {MSG_URL_SELECTED, MSG_URL_BOOKMARKS, m_web},
        {MSG_NOTE_SELECTED, MSG_NOTE_TIME_STAMP, m_notes},
        {MSG_ATTACHMENT_SELECTED, MSG_ATTACHMENT_INFO, m_attachments},
        {MSG_PROPERTY_ADD_GROUP, MSG_PROPERTY_TYPE_CHOSEN, m_properties},
        {MSG_PROPERTY_SELECTED, MSG_PROPERTY_SELECTED, m_properties},
    };
    for (const auto& [first, last, tab] : ranges) {
        if (message->what >= first && message->what <= last)
            tab->MessageReceived(message);
    }
}

void ZuraruvView::CloseFinder() {
    BMessage request(MSG_QUICK_CONTACT_CLOSE);
    request.AddPointer("return", Window());
    be_app->PostMessage(&request);
}

void ZuraruvView::ShowRightView(uint32 command) {
    for (const auto& [panelCommand, panel] : m_panels) {
        const bool shown = panelCommand == command;
        panel.button->SetValue(shown ? B_CONTROL_ON : B_CONTROL_OFF);
        if (shown)
            panel.box->Show();
        else
            panel.box->Hide();
    }
}

bool ZuraruvView::IsMoreTabs() const {
    return m_tabsToggle->Value() == B_CONTROL_ON;
}

void ZuraruvView::ToggleLowerZuraruvTabs() {
    BWindow* window = Window();
    const bool attached = m_tabs->Parent() != nullptr;
    if (!window || attached == IsMoreTabs())
        return;

    const BRect size = window->Bounds();
    if (attached) {
        window->SetFlags(B_NOT_CLOSABLE | B_NOT_ZOOMABLE | B_NOT_RESIZABLE);
        m_expandedHeight = size.Height();
        RemoveChild(m_tabs.get());
        window->ResizeTo(size.Width(), m_compactHeight);
        return;
    }

    // The size limits still hold the width.
    window->SetFlags(B_NOT_CLOSABLE);
    window->ResizeTo(size.Width(), m_expandedHeight);
    const BRect frame(kTabsMargin, m_addressBox->Frame().bottom + kTabsMargin,
                      Bounds().right - kTabsMargin, Bounds().bottom - kBottomRowHeight);
    m_tabs->MoveTo(frame.LeftTop());
    m_tabs->ResizeTo(frame.Width(), frame.Height());
    AddChild(m_tabs.get());
}

void ZuraruvView::PhoneItemSelected() {
    const TableListItem* row = m_phones->ItemAt(m_phones->CurrentSelection());
    for (BControl* button : {m_dialButton, m_defaultPhoneButton})
        button->SetEnabled(row && row->IsSelectable());
}

void ZuraruvView::DialPhoneItem() {
    LibString number;
    m_phones->NumberOfSelection(number);
    if (number.IsEmpty()) {
        LibInfoNoWait("No number was entered to dial");
        return;
    }
    BMessage request(MSG_DIAL_NUMBER);
    request.AddString("number", number);
    be_app->PostMessage(&request);
}

void ZuraruvView::DefaultPhoneItem() {
    m_phones->MakeCurrentDefault();
}

void ZuraruvView::DefaultEmail() {
    m_emails->SetSelectedAsDefault();
}

void ZuraruvView::EmailItemSelected() {
    for (BControl* button : {m_sendButton, m_defaultEmailButton})
        button->SetEnabled(m_emails->CountSelected() > 0);
}

void ZuraruvView::KeywordSelected() {
    m_removeKeywordButton->SetEnabled(m_keywords->CountSelected() > 0);
}

void ZuraruvView::AppendKeyword(const char* text) {
    auto* row =
        new TableListItem(m_keywords->NextUid(), m_keywords, 0, false, false, kKeywordRowHeight);
    row->SetString("key_words", text);
    m_keywords->AddItem(row);
}

void ZuraruvView::AddKeywordItem() {
    m_keywords->ClearCurrentEdit(true);
    AppendKeyword("");
    const int32 index = m_keywords->CountItems() - 1;
    m_keywords->Select(index);
    m_keywords->ScrollToSelection();
    m_keywords->EditCell("key_words", m_keywords->ItemAt(index));
}

void ZuraruvView::RemoveKeywordItem() {
    m_keywords->RemoveCurrentSelection();
}

void ZuraruvView::SelectGroup(uint32 uid) {
    if (const int32 index = m_groups->IndexOfUid(uid); index >= 0)
        m_groups->Select(index, true);
}

std::vector<uint32> ZuraruvView::SelectedGroups() const {
    std::vector<uint32> uids;
    uids.reserve(static_cast<size_t>(m_groups->CountSelected()));
    for (int32 nth = 0; nth < m_groups->CountSelected(); ++nth)
        uids.push_back(m_groups->UidAt(m_groups->CurrentSelection(nth)));
    return uids;
}

void ZuraruvView::UpdateGroups() {
    const std::vector<uint32> selected = SelectedGroups();
    m_groups->Update();
    for (const uint32 uid : selected)
        SelectGroup(uid);
}

void ZuraruvView::UpdateDataFormat() {
    const ContactData lock;
    const LibLocaleDate& format = m_context.date.Format();
    m_notes->SetDateFormat(format);
    for (DateTimeView* stamp : {m_created, m_modified}) {
        stamp->SetDateFormat(format);
        stamp->Update();
    }
}

void ZuraruvView::UpdateTimeFormat() {
    const ContactData lock;
    const LibLocaleTime& format = m_context.time.Format();
    m_notes->SetTimeFormat(format);
    for (DateTimeView* stamp : {m_created, m_modified}) {
        stamp->SetTimeFormat(format);
        stamp->Update();
    }
}

void ZuraruvView::UpdateEmailLocations() {
    const ContactData lock;
    m_emails->UpdateAllLocations(m_context.emailKinds.Kinds());
    EmailItemSelected();
}

void ZuraruvView::UpdatePhoneLocations() {
    m_phones->UpdateLocations(true);
    PhoneItemSelected();
}

// The entry reads the list each time it offers it.
void ZuraruvView::UpdateCompanies() {
    fputs("update companies\n", stderr);
}

void ZuraruvView::ContactChanged(const BMessage* notice) {
    ForEachNotifiedUid(*notice, [this](uint32 uid) { m_attachments->ContactChanged(uid); });
}

void ZuraruvView::EventChanged(const BMessage* notice) {
    m_attachments->EventChanged(static_cast<uint32>(notice->FindInt32("uid")));
}

void ZuraruvView::UpdateNoteTypes() {
    const ContactData lock;
    m_notes->UpdateNoteTypes(m_context.noteKinds.Strings());
}
