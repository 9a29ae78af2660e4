/*
 * Lists the holidays of one region with their next dates and turns the selected rows into events
 * for the import target. The menu, the buttons and the table only post messages, and
 * MessageReceived routes them to the private methods. HolidaySelected rebuilds m_holidays and the
 * table rows together, so that a row's uid can serve as an index when ImportSelected looks its
 * holiday up. The holiday file is read once, in the constructor, and kept in m_holidayFile for
 * later changes of region. Shared settings and the event list are read under the ContactData lock.
 */
#include "translators/windows/ImportHolidayWin.h"

#include "model/context/FormatContext.h"
#include "model/records/ListSearch.h"
#include "model/records/pimObjects.h"
#include "model/settings/SettingsFolder.h"
#include "model/settings/calendar/SharedPriorityData.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactData.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/storage/BFile.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/table/TableDateColumn.h"
#include "toolkit/table/TableListView.h"
#include "toolkit/widgets/lists/LibScrollView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "translators/ImportTarget.h"

#include <cinttypes>

namespace {

constexpr char kNameColumn[] = "holiday";
constexpr char kDateColumn[] = "occurance";
constexpr float kTableTop = 33;
constexpr rgb_color kRevisionColor{50, 50, 50, 255};

// The pattern and name lengths are fixed here, and only the language comes from the user's date
// settings. The lock is taken just before that shared setting is read and lasts until the return.
LibLocaleDate OccurrenceFormat(const FormatContext& context) {
    LibLocaleDate format;
    format.SetFormat("W, D M Y");
    format.SetWeekdayFormat(LibLocaleDate::kMedium);
    format.SetMonthFormat(LibLocaleDate::kMedium);
    format.SetYearFormat(LibLocaleDate::kLong);
    const ContactData lock;
    format.SetLanguage(context.date.Format().GetLanguage());
    return format;
}

} // namespace

ImportHolidayWin::ImportHolidayWin(const FormatContext& context, ImportTarget* target)
    : LibWindow(BRect(0, 0, 452, 150), "ImportHolidayWin", B_TITLED_WINDOW_LOOK,
                B_NORMAL_WINDOW_FEEL, B_NOT_ZOOMABLE | B_NOT_RESIZABLE),
      m_context(context), m_target(target),
      m_regionMenu(new LibMenuButton(BPoint(5, 3), "holidays", "Holidays For", 90, 200)) {
    SetTitle("Import Holidays");
    auto* view = new BView(Bounds(), "view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    view->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
    AddChild(view);
    view->AddChild(m_regionMenu);
    AddTable(*view);
    AddButtons(*view);
    // The order matters from here on: reading the file fills the region menu and sets the revision
    // text, and HolidaySelected needs the regions, the table and the Import button.
    ReadHolidayFile();
    HolidaySelected();

    // Subscribing comes last, when everything that a NOTIFY_DATE message makes HolidaySelected
    // touch has been set up.
    const ContactData lock;
    m_context.date.Subscribe(this);
}

ImportHolidayWin::~ImportHolidayWin() {
    const ContactData lock;
    // The date settings are touched only while the store still reports that it runs.
    if (ContactData::Running())
        m_context.date.UnSubscribe(this);
}

void ImportHolidayWin::AddTable(BView& parent) {
    LibScrollView* container = nullptr;
    const BRect frame(7, kTableTop, Bounds().right - 90, Bounds().bottom - 7);
    m_table = new TableListView(frame, &container, "list", B_FOLLOW_ALL_SIDES,
                                B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE,
                                B_MULTIPLE_SELECTION_LIST, false, false);
    m_table->SetFontSize(10);
    m_table->AddColumn(new TableColumn(kNameColumn, "Holiday / Festival", 240));
    m_table->AddColumn(new TableDateColumn(kDateColumn, "Next Occurance", 111));
    // With this message a changed selection reaches ItemSelected, which turns the Import button on
    // or off.
    m_table->SetSelectionMessage(new BMessage(MSG_HOLIDAY_SELECTION));
    parent.AddChild(container);
}

void ImportHolidayWin::AddButtons(BView& parent) {
    // The lambda holds this frame by reference and moves it down 28 after each button. The tops
    // are thus 32, 60 and 88, and the frame is left at 116, where the revision text goes.
    BRect frame = BRect(0, 0, 60, 20).OffsetByCopy(Bounds().right - 67, kTableTop - 1);
    const auto addButton = [&](const char* name, const char* label, uint32 command) {
        auto* button = new BButton(frame, name, label, new BMessage(command));
        parent.AddChild(button);
        frame.OffsetBy(0, 28);
        return button;
    };
    m_importButton = addButton("import_btn", "Import", MSG_HOLIDAY_IMPORT);
    addButton("all_btn", "All", MSG_HOLIDAY_ALL);
    addButton("none_btn", "None", MSG_HOLIDAY_NONE);
    SetDefaultButton(m_importButton);

    m_revision = new BStringView(BRect(frame.left, frame.top, frame.right + 5, frame.top + 15),
                                 "revision", "");
    m_revision->SetFontSize(10);
    m_revision->SetHighColor(kRevisionColor);
    parent.AddChild(m_revision);
}

void ImportHolidayWin::ReadHolidayFile() {
    const BPath path = EtcPath("holidays");
    BFile file(path.Path(), B_READ_ONLY);
    // Unflatten is tried only on a file that opened. Either failure gives the same message and
    // leaves the region menu without items, while the window itself is still built.
    if (file.InitCheck() != B_OK || m_holidayFile.Unflatten(&file) != B_OK) {
        LibInfoNoWait("Holiday file is missing from %s.  Unable to import holidays.", path.Path());
        return;
    }
    m_revision->SetText(
        LibString().Formatted("%s : %" PRId32, "Revision", m_holidayFile.FindInt32("revisions")));
    BMessage region;
    // Regions are numbered from 0 in the file, and the first index without a message ends the
    // loop. The menu therefore shows them in the order of the file.
    for (int32 index = 0; m_holidayFile.FindMessage("holidays", index, &region) == B_OK; ++index)
        AddHoliday(LibString(region.FindString("region")));
}

void ImportHolidayWin::AddHoliday(const char* region) {
    m_regionMenu->AddItem(region, new BMessage(MSG_HOLIDAY_REGION));
}

void ImportHolidayWin::MessageReceived(BMessage* message) {
    switch (message->what) {
    // The date texts in the rows are made with the user's language, so a change of the date
    // settings needs the same rebuilding as a new region. Both end with every row selected.
    case MSG_HOLIDAY_REGION:
    case NOTIFY_DATE:
        return HolidaySelected();
    case MSG_HOLIDAY_SELECTION:
        return ItemSelected();
    case MSG_HOLIDAY_ALL:
        return SelectAll();
    case MSG_HOLIDAY_NONE:
        return SelectNone();
    case MSG_HOLIDAY_IMPORT:
        return ImportSelected();
    case MSG_HOLIDAY_CANCEL:
        return Hide();
    default:
        return LibWindow::MessageReceived(message);
    }
}

bool ImportHolidayWin::QuitRequested() {
    Hide();
    return false;
}

void ImportHolidayWin::HolidaySelected() {
    m_table->DeleteAllItems();
    m_holidays = Holiday::OfRegion(m_holidayFile, m_regionMenu->Text());
    const LibLocaleDate format = OccurrenceFormat(m_context);
    for (const Holiday& holiday : m_holidays) {
        // The uid is the number of rows before this one is added: 0 for the first holiday, 1 for
        // the second. It equals the holiday's index in m_holidays as long as each holiday gets
        // exactly one row.
        auto* row = new TableListItem(m_table->CountItems(), m_table);
        row->SetString(kNameColumn, holiday.name.String());
        // A holiday without a date still gets its row, since leaving it out would shift the uids
        // of the rows after it.
        if (const std::optional<LibDate> date = holiday.FirstDate())
            row->SetDate(kDateColumn, *date, format);
        else
            row->SetString(kDateColumn, "Occurance Error");
        m_table->AddItem(row);
    }
    // This also updates the Import button, which goes off when the region has no holidays.
    SelectAll();
}

void ImportHolidayWin::ItemSelected() {
    m_importButton->SetEnabled(m_table->CountSelected() > 0);
}

void ImportHolidayWin::SelectAll() {
    m_table->SelectAll();
    ItemSelected();
}

void ImportHolidayWin::SelectNone() {
    m_table->DeselectAll();
    ItemSelected();
}

void ImportHolidayWin::ImportSelected() {
    pimObjects events;
    // The counter runs over the selected rows, not over the table. With only the rows of uid 1 and
    // 4 selected, 0 gives uid 1, 1 gives uid 4, and 2 gives null, which ends the loop.
    for (int32 nth = 0; const TableListItem* row = m_table->GetSelectedAtOccurance(nth); ++nth) {
        const Holiday& holiday = m_holidays[row->Uid()];
        // Taken anew for each row, the lock covers the search through the calendar and the reading
        // of the default priority. It is free again when the target gets the events.
        const ContactData lock;
        if (FirstMatch(m_context.events,
                       [&](const pimEvent& event) { return holiday.IsSourceOf(event); }))
            continue;
        std::unique_ptr<pimEvent> event = holiday.MakeEvent();
        event->SetPriority(m_context.priorities.DefaultIndex());
        // The list takes a plain pointer, so the unique_ptr gives the event up here.
        events.Insert(event.release());
    }
    // The target is called even when every selected holiday was skipped, and then gets an empty
    // list.
    m_target->AddNewEvents(events);
    Hide();
}
