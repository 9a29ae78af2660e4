#include "translators/windows/ExportWindow.h"

#include "model/context/FormatContext.h"
#include "model/records/pimObjects.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactData.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/controls/BRadioButton.h"
#include "preferences/LibPreferenceView.h"
#include "toolkit/entry/LibEditDate.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "translators/ExportFile.h"
#include "translators/RecordProgress.h"
#include "translators/pimTranslatorManager.h"

#include <cinttypes>

namespace {

constexpr int32 kMostRecordsWithoutProgress = 10;

struct ExportTexts {
    const char* nothingToExport;
    const char* filtering;
    const char* done;
};

constexpr ExportTexts kContactTexts{"There are no contacts to export.", "Filtering contacts...",
                                    "%" PRId32 " contacts have been exported"};
constexpr ExportTexts kEventTexts{"There are no events to export.", "Filtering events...",
                                  "%" PRId32 " events have been exported"};

struct ExportResult {
    int32 available = 0;
    int32 chosen = 0;
    status_t status = B_OK;
};

ExportResult Write(const auto& masterList, auto isWanted, pimTranslator& translator,
                   const char* path, const ExportTexts& texts) {
    const ContactData lock;
    const int32 available = masterList.Size() - masterList.CountDeleted();
    if (available == 0)
        return {};
    ScopedProgress progress(available > kMostRecordsWithoutProgress, texts.filtering);
    pimObjects records;
    for (auto* record : masterList) {
        if (!record->IsDeleted() && isWanted(*record))
            records.Insert(record);
    }
    const int32 chosen = records.Size();
    progress.StartPhase("Exporting: ", chosen);
    const status_t status = translator.Export(records, path, progress.Window());
    records.UnLinkAll();
    return {available, chosen, status};
}

/// Waits for the user, so the store must not be locked.
bool Report(const ExportResult& result, const char* path, const ExportTexts& texts) {
    if (result.available == 0)
        LibWarning("%s", texts.nothingToExport);
    else if (result.status != B_OK)
        LibError("Unable to export to '%s'.\n\n%s", path, ExportStatusText(result.status));
    else
        LibInfo(texts.done, result.chosen);
    return result.status == B_OK;
}

} // namespace

ExportWindow::ExportWindow(const FormatContext& context)
    : ImportExportWindow(context, "Export", 88, 390, false, 30, B_SAVE_PANEL),
      m_itemMenu(new LibMenuButton(BPoint(8, 4), "object", "Item", 73, 100)) {
    m_fileButton->AddTip(MSG_SHOW_TIP, "Select file to export");
    for (const char* item : {"Contacts", "Events"})
        m_itemMenu->AddItem(item, new BMessage(MSG_EXPORT_ITEM));
    m_view->AddChild(m_itemMenu);
    AddContactFilter();
    AddEventFilter();

    ExportWindow::AddPanels();
    ItemSelected();
    EventFilter();
    DateFormatChanged();
}

BBox* ExportWindow::AddFilterBox(const char* name) {
    auto* box = new BBox(BRect(8, 325, Bounds().right - 8, Bounds().bottom - 69), name);
    box->SetLabel("Filter");
    m_view->AddChild(box);
    return box;
}

void ExportWindow::AddContactFilter() {
    m_contactFilter = AddFilterBox("contact_filter");
    m_markedOnly = new BCheckBox(BRect(10, 22, 130, 38), "marked", "Marked Only", nullptr);
    m_contactFilter->AddChild(m_markedOnly);
}

void ExportWindow::AddEventFilter() {
    m_eventFilter = AddFilterBox("event_filter");
    m_allEvents = new BRadioButton(BRect(10, 14, 60, 29), "all_events", "All",
                                   new BMessage(MSG_EXPORT_FILTER));
    m_eventFilter->AddChild(m_allEvents);
    m_eventFilter->AddChild(new BRadioButton(BRect(68, 14, 140, 29), "range_events", "Range",
                                             new BMessage(MSG_EXPORT_FILTER)));
    m_allEvents->SetValue(B_CONTROL_ON);

    const int32 year = LibDate().GetYear();
    m_startDate = new LibEditDate(BPoint(70, 35), "start_date");
    m_startDate->SetDate(LibDate(1, 1, year));
    m_eventFilter->AddChild(new LibEditFrame(m_startDate, "start_frame", "Between", 58));
    m_endDate = new LibEditDate(BPoint(187, 35), "end_date");
    m_endDate->SetDate(LibDate(31, 12, year));
    m_eventFilter->AddChild(new LibEditFrame(m_endDate, "end_frame"));
}

void ExportWindow::AddPanels() {
    for (auto& panel : MakeExportPanels(Formats()))
        AddPanel(panel.release());
}

void ExportWindow::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_EXPORT_FILTER:
        return EventFilter();
    case MSG_EXPORT_ITEM:
        return ItemSelected();
    case NOTIFY_DATE:
        return DateFormatChanged();
    default:
        return ImportExportWindow::MessageReceived(message);
    }
}

void ExportWindow::ItemSelected() {
    if (m_itemMenu->CurrentSelection() == m_lastItem)
        return;
    m_lastItem = m_itemMenu->CurrentSelection();
    const bool contacts = m_lastItem == kContacts;
    (contacts ? m_eventFilter : m_contactFilter)->Hide();
    (contacts ? m_contactFilter : m_eventFilter)->Show();

    const uint32 kind = contacts ? KIND_CONTACT : KIND_EVENT;
    {
        const ContactData lock;
        for (const pimTranslator* translator : pimTranslatorManager::Of(Formats()))
            EnablePanel(translator->Label(), translator->Kind() == kind);
    }
    const bool any = OfferTranslators(kind);
    m_translatorMenu->SetEnabled(any);
    EnableApplyButton(any);
}

bool ExportWindow::HasRange() const {
    return m_allEvents->Value() != B_CONTROL_ON;
}

void ExportWindow::EventFilter() {
    m_startDate->SetEditable(HasRange());
    m_endDate->SetEditable(HasRange());
}

void ExportWindow::DateFormatChanged() {
    const ContactData lock;
    for (LibEditDate* entry : {m_startDate, m_endDate}) {
        const int32 date = entry->GetDate();
        entry->SetDateLocale(Formats().date.Format());
        entry->SetDate(date);
    }
}

void ExportWindow::EnableApplyButton(bool enable) {
    ImportExportWindow::EnableApplyButton(enable && *m_path.Path() != '\0');
}

bool ExportWindow::Validate() {
    if (m_lastItem != kEvents || !HasRange() || m_startDate->GetDate() <= m_endDate->GetDate())
        return true;
    LibWarning("The start date needs to be prior to the end date.  Please change either date to "
               "continue.");
    return false;
}

bool ExportWindow::Apply() {
    pimTranslator* translator = Validate() ? PrepareTranslator() : nullptr;
    if (!translator)
        return false;
    return m_lastItem == kContacts ? ExportContacts(translator) : ExportEvents(translator);
}

bool ExportWindow::ExportContacts(pimTranslator* translator) {
    const bool markedOnly = m_markedOnly->Value() == B_CONTROL_ON;
    const auto isWanted = [=](const pimContact& contact) {
        return !markedOnly || contact.Marked();
    };
    const ExportResult result =
        Write(Formats().contacts, isWanted, *translator, m_path.Path(), kContactTexts);
    return Report(result, m_path.Path(), kContactTexts);
}

bool ExportWindow::ExportEvents(pimTranslator* translator) {
    const LibDate first(m_startDate->GetDate());
    const LibDate last(m_endDate->GetDate());
    const auto isWanted = [&](const pimEvent& event) {
        return !HasRange() || event.IsInside(first, last);
    };
    const ExportResult result =
        Write(Formats().events, isWanted, *translator, m_path.Path(), kEventTexts);
    return Report(result, m_path.Path(), kEventTexts);
}
