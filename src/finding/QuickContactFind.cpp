/*
 * Searches the contacts while the user types the beginning of a first or last name, and sends the
 * uids of the selected rows to the window that asked. Edits lead to Search, which refills the list
 * and, where several rows may be chosen, selects them all; Selection then sets the action button
 * and the summary to match. Apply sends nothing until SetReturnHandler has named a receiver.
 * Closing only hides and clears the window, which can then serve another caller.
 */
#include "finding/QuickContactFind.h"

#include "contacts/ContactList.h"
#include "model/query/QueryResult.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactData.h"
#include "parts/UidListItem.h"
#include "parts/pimInfoView.h"
#include "platform/app/BMessageQueue.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/controls/BStringView.h"
#include "services/dialogs/DialogPanel.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/entry/LibEditUpdateEntry.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"

#include <cstdio>

namespace {

constexpr BRect kFrame(0, 0, 277, 215);
// Extra height for the summary, which lies below the small window's bottom edge. The size limits
// let the height range from 215 to 315.
constexpr float kSummaryRoom = 100;
constexpr float kMargin = 5;
constexpr int32 kLongestName = 40;

/// Adds the entry in its frame, under a caption of the same name.
LibEditEntry* AddNameEntry(BView* panel, float left, const char* name, const char* caption) {
    auto* label = new BStringView(LibRect(left, 3, 50, 13), name, caption);
    label->SetFontSize(10);
    panel->AddChild(label);

    auto* entry = new LibEditUpdateEntry(BPoint(left + 2, 20), 93, name, MSG_QUICK_FIND_UPDATE);
    entry->SetMaxChars(kLongestName);
    // The frame becomes the entry's parent. The constructor relies on this when it measures
    // m_firstName->Parent() to place the last name and the list.
    panel->AddChild(new LibEditFrame(entry, LibString().Formatted("%s_frame", name)));
    return entry;
}

// The pointer is returned so that Search can change the value in place and use the same query each
// time.
pimQueryItem* AddCondition(pimQuery& query, const char* field) {
    auto* condition =
        new pimQueryItem(pimQueryItem::kInclude, field, pimQueryItem::kBeginsWith, "");
    query.Insert(condition);
    return condition;
}

// Spaces alone count as no text: "  Ann " becomes "Ann", and a few blanks become an empty value,
// which Search tests for.
LibString TrimmedText(const LibEditEntry& entry) {
    LibString text = entry.Text();
    text.StripLeadingSpaces();
    text.StripTrailingSpaces();
    return text;
}

const pimContact* FindContact(const SharedContactList& contacts, uint32 uid) {
    return contacts.FindByUid(uid);
}

} // namespace

QuickContactFind::QuickContactFind(const WindowContext& context)
    : LibWindow(kFrame, "QuickContactFind", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                B_NOT_CLOSABLE | B_NOT_ZOOMABLE | B_NOT_RESIZABLE),
      m_context(context) {
    SetTitle("Find Contact");
    SetSizeLimits(kFrame.right, kFrame.right, kFrame.bottom, kFrame.bottom + kSummaryRoom);

    BView* panel = AddDialogPanel(*this);
    m_firstName = AddNameEntry(panel, kMargin, "first_name", "First");
    const BRect firstFrame = m_firstName->Parent()->Frame();
    m_lastName = AddNameEntry(panel, firstFrame.right + kMargin, "last_name", "Last");

    m_list = new ContactList(m_context.contacts,
                             BRect(kMargin + 2, firstFrame.bottom + kMargin + 2,
                                   kFrame.right - kMargin - 84, kFrame.bottom - kMargin - 2),
                             "list");
    // Lets the user reach the list with the Tab key.
    m_list->SetFlags(m_list->Flags() | B_NAVIGABLE);
    m_list->SetListType(B_MULTIPLE_SELECTION_LIST);
    m_list->SetSelectionMessage(new BMessage(MSG_QUICK_FIND_SELECTED));
    auto* scroller =
        new BScrollView("scroll_view", m_list, B_FOLLOW_LEFT | B_FOLLOW_TOP, 0, false, true);
    panel->AddChild(scroller);

    AddButtons(panel, scroller->Frame().right + 8);
    AddToggle(panel, scroller->Frame().right + kMargin);
    m_summary = new pimInfoView(m_context, BPoint(kMargin, kFrame.bottom + 4),
                                kFrame.right - 2 * kMargin, "info_view");
    panel->AddChild(m_summary);

    m_query.SetCaseInsensitive(true);
    m_firstCondition = AddCondition(m_query, "first");
    m_lastCondition = AddCondition(m_query, "last");

    const ContactData lock;
    m_context.contacts.Subscribe(this);
}

// Stacks the buttons downward, each one its gap below the bottom of the one before: Clear starts
// at 16 and All 5 below Clear. Changing one gap or height therefore moves every button after it.
void QuickContactFind::AddButtons(BView* panel, float left) {
    float bottom = 0;
    const auto add = [&](float gap, const char* name, const char* label, uint32 command) {
        auto* button =
            new BButton(LibRect(left, bottom + gap, 57, 21), name, label, new BMessage(command));
        panel->AddChild(button);
        bottom = button->Frame().bottom;
        return button;
    };
    add(16, "clear", "Clear", MSG_QUICK_FIND_CLEAR);
    m_allButton = add(5, "all_btn", "All", MSG_QUICK_FIND_ALL);
    m_noneButton = add(5, "none_btn", "None", MSG_QUICK_FIND_NONE);
    add(15, "cancel_btn", "Close", MSG_QUICK_FIND_CLOSE);
    m_actionButton = add(8, "action_btn", "Attach", MSG_QUICK_FIND_APPLY);
    SetDefaultButton(m_actionButton);
}

void QuickContactFind::AddToggle(BView* panel, float left) {
    const auto showing = [&](const char* image) {
        return std::make_unique<LibPictureButton>(BPoint(left, kFrame.bottom - 28), 16, 24,
                                                  "low_tabs_toggle", image,
                                                  MSG_QUICK_FIND_MORE_LESS, B_TWO_STATE_BUTTON);
    };
    std::unique_ptr<LibPictureButton> toggle = showing("QF:STEP_DOWN_IMAGE");
    // The second button is made only to lend its picture and is gone after this statement, so
    // SetEnabledOn has to copy what it gets, as BPictureButton does.
    toggle->SetEnabledOn(showing("QF:STEP_UP_IMAGE")->EnabledOn());
    toggle->AddTip(MSG_SHOW_TIP, "Display more/less information on a selected contact");
    panel->AddChild(toggle.release());
}

void QuickContactFind::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_QUICK_FIND_UPDATE:
        return Search();
    case MSG_QUICK_FIND_SELECTED:
        return Selection();
    case MSG_QUICK_FIND_APPLY:
        return Apply();
    case MSG_QUICK_FIND_CLEAR:
        return ClearList();
    case MSG_QUICK_FIND_ALL:
        return AllList();
    case MSG_QUICK_FIND_NONE:
        return NoneList();
    case MSG_QUICK_FIND_CLOSE:
        return Cancel();
    case MSG_QUICK_FIND_MORE_LESS:
        return MoreLess();
    case NOTIFY_CONTACTS:
        return ContactChanged(message);
    default:
        return LibWindow::MessageReceived(message);
    }
}

void QuickContactFind::Show() {
    m_lastName->MakeFocus();
    LibWindow::Show();
}

// Pointer and messenger change together, so that Serves and Apply agree on the receiver. The
// looper must be alive here because the messenger is built from it; if it ends later, sending
// merely fails.
void QuickContactFind::SetReturnHandler(BLooper* looper) {
    m_returnHandler = looper;
    m_returnMessenger = looper ? BMessenger(looper) : BMessenger();
}

void QuickContactFind::SetApplyButtonLabel(const char* label) {
    m_actionButton->SetLabel(label);
}

// With three rows selected, a switch to single selection leaves none; with one selected, that row
// stays. Selection runs last because the button and the summary may no longer fit what is
// selected.
void QuickContactFind::SetSelectionPolicy(bool single) {
    m_allButton->SetEnabled(!single);
    m_noneButton->SetEnabled(!single);
    // The rows that were chosen for the previous window are too many for this one.
    if (single && m_list->CountSelected() > 1)
        m_list->DeselectAll();
    m_list->SetListType(single ? B_SINGLE_SELECTION_LIST : B_MULTIPLE_SELECTION_LIST);
    Selection();
}

// Three updates waiting in the queue cost one search, since it reads the entries as they are now.
// With both entries empty no query is run and the list stays empty.
void QuickContactFind::Search() {
    // The entries hold the keys of these already.
    while (const BMessage* superseded = MessageQueue()->FindMessage(MSG_QUICK_FIND_UPDATE, 0))
        MessageQueue()->RemoveMessage(superseded);

    m_list->MakeEmpty();
    m_firstCondition->SetValue(TrimmedText(*m_firstName));
    m_lastCondition->SetValue(TrimmedText(*m_lastName));
    if (!m_firstCondition->Value().IsEmpty() || !m_lastCondition->Value().IsEmpty()) {
        // Held until the rows are made, because the result is drawn from the shared contacts.
        const ContactData lock;
        const QueryResult<pimContactList> found(m_query, m_context.contacts,
                                                pimQueryItem::kInclude);
        m_list->AddAll(found.Records(), [](const pimContact& each) { return !each.IsDeleted(); });
    }
    // Also needed when nothing was found: it ends in Selection, which then disables the action
    // button and clears the summary.
    AllList();
}

// When several rows are selected, the summary shows the first of them. Without a selection the row
// is null, which disables the action button and gives the summary no contact.
void QuickContactFind::Selection() {
    const UidListItem* row = m_list->RowAt(m_list->CurrentSelection());
    m_actionButton->SetEnabled(row != nullptr);
    const ContactData lock;
    m_summary->SetContact(row ? FindContact(m_context.contacts, row->Uid()) : nullptr);
    m_summary->Invalidate();
}

void QuickContactFind::Apply() {
    if (!m_returnHandler) {
        std::fputs("QuickContactFind: return handler not valid\n", stderr);
        return;
    }
    BMessage answer(m_replyCommand);
    // Walks the selection rather than the rows: with rows 2 and 5 selected, nth 0 gives row 2, nth
    // 1 gives row 5, and nth 2 gives no row and ends the loop.
    for (int32 nth = 0; const UidListItem* row = m_list->RowAt(m_list->CurrentSelection(nth));
         ++nth)
        answer.AddInt32("uid", static_cast<int32>(row->Uid()));
    // A search may have emptied the list since the button was pressed.
    if (answer.HasInt32("uid"))
        m_returnMessenger.SendMessage(&answer);
}

// Only contacts that already have a row are looked at, so one that begins to match through an edit
// appears at the next search. The summary is refreshed once after the loop, and only if the
// contact it shows was among those changed.
void QuickContactFind::ContactChanged(const BMessage* notification) {
    const bool saved = notification->FindInt32("action") == MSG_SAVE_RECORDS;
    bool summaryChanged = false;
    ForEachNotifiedUid(*notification, [&](uint32 uid) {
        if (!m_list->Exists(uid))
            return;
        const ContactData lock;
        const pimContact* contact = FindContact(m_context.contacts, uid);
        if (saved && contact && !contact->IsDeleted())
            m_list->Update(uid);
        else
            m_list->Remove(uid);
        summaryChanged = summaryChanged || m_summary->Uid() == uid;
    });
    if (summaryChanged)
        Selection();
}

// In single selection mode the selection is left as it is, and only the button and the summary are
// brought up to date.
void QuickContactFind::AllList() {
    if (m_list->ListType() == B_MULTIPLE_SELECTION_LIST)
        m_list->Select(0, m_list->CountItems() - 1);
    Selection();
}

// Selection is not called here; it follows from the message that the list sends when its selection
// changes.
void QuickContactFind::NoneList() {
    m_list->DeselectAll();
}

// The query conditions keep their old values until the next Search, which sets both before it uses
// them.
void QuickContactFind::ClearList() {
    m_firstName->SetText("");
    m_lastName->SetText("");
    m_list->MakeEmpty();
    Selection();
}

// The return handler and the reply command stay as they were, so the next caller has to set its
// own.
void QuickContactFind::Cancel() {
    Hide();
    ClearList();
}

// The height alone tells the two states apart: at 215 the window grows, up to the limit of 315,
// and at anything above 215 it shrinks back.
void QuickContactFind::MoreLess() {
    // Zooming back would also return the window to where it was before the user moved it.
    if (Bounds().Height() > kFrame.Height())
        ResizeTo(kFrame.Width(), kFrame.Height());
    else
        Zoom();
}
