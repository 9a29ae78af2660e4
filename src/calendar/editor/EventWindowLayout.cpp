/*
 * Builds the controls of the event editor's form: entry rows at the left, a column of menus beside
 * them, switchable panes below, and the date stamps with Cancel and OK at the bottom. The helpers
 * place one control, add it to the form and return it for a member. Rows share the grid of RowTop,
 * while the toggle and the footer are measured up from the form's bottom edge. AddMenus must run
 * before AddPanes, which hangs the panes below the access menu and creates the boxes that
 * AddNotes, AddAttendeeControls and AddRepeatControls fill.
 */
#include "calendar/editor/EventWindow.h"

#include "calendar/editor/EventRemindView.h"
#include "calendar/editor/EventWindowCommands.h"
#include "model/settings/lists/ListSettings.h"
#include "model/store/ContactData.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/controls/BScrollView.h"
#include "toolkit/entry/LibEditDate.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/entry/LibEditListEntry.h"
#include "toolkit/entry/LibEditTime.h"
#include "toolkit/entry/LibEditTimer.h"
#include "toolkit/files/LibAttachmentList.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/entries/LibTextView.h"
#include "toolkit/widgets/labels/DateTimeView.h"
#include "toolkit/widgets/labels/LibStringView.h"
#include "toolkit/widgets/menus/CommandMessage.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

namespace {

constexpr float kEntryLeft = 85;
constexpr float kEntryWidth = 194;
constexpr float kLabelWidth = 75;
constexpr float kTimeLeft = 219;
constexpr float kRowPitch = 23;
constexpr int32 kMaxTextLength = 60;
constexpr int32 kStepMinutes = 5;

constexpr float kMenuLeft = 291;
constexpr float kMenuLabelWidth = 59;
constexpr float kMenuWidth = 94;
constexpr int32 kSmallFontSize = 10;

constexpr int32 kPaneButtonSize = 24;
constexpr float kPaneHeight = 160;
constexpr float kButtonWidth = 60;
constexpr float kButtonHeight = 23;
constexpr float kMargin = 10;

// One row per pane, in the order in which the buttons stand from top to bottom. The command is the
// key: PaneOf must find an entry of m_panes for it, as AddPanes uses the result without a test for
// null.
constexpr struct {
    uint32 command;
    const char* button;
    const char* image;
    const char* tip;
    const char* box;
    const char* label;
} kPanes[] = {
    {MSG_EVENT_PANE_NOTES, "notes_button", "QF:WRITE_FILE_IMAGE", "Show notes view", "notes_view",
     "Notes"},
    {MSG_EVENT_PANE_CONTACTS, "contact_button", "QF:PEOPLES_IMAGE", "Show contacts view",
     "contact_view", "Contacts"},
    {MSG_EVENT_PANE_REPEAT, "repeat_button", "QF:REPEAT_IMAGE", "Show repeat view", "repeat_view",
     "Repeat"},
    {MSG_EVENT_PANE_REMINDER, "remind_button", "QF:REMIND_IMAGE", "Show remind view", "remind_view",
     "Reminder"},
    {MSG_EVENT_PANE_FILES, "attachments_button", "QF:ATTACHMENT_IMAGE", "Show files view",
     "attachment_view", "Files"},
};

// Rows count from 0 and lie 23 apart after a margin of 10, so row 0 starts at 10, row 3 at 79 and
// row 4 at 102.
float RowTop(int row) {
    return 10 + static_cast<float>(row) * kRowPitch;
}

// Puts the entry into a LibEditFrame and adds that frame, not the entry, to the form. The frame's
// name derives from the entry's, so "title" gives "title_frame". Returning the entry in its own
// type lets the caller store it and go on with calls such as SetStep without a cast.
template <typename Entry>
Entry* AddFramed(BView* form, Entry* entry, uint32 command, const char* label = nullptr,
                 float labelWidth = 0) {
    entry->SetEditCommand(command);
    LibString name;
    name.Formatted("%s_frame", entry->Name());
    form->AddChild(new LibEditFrame(entry, name, label, labelWidth));
    return entry;
}

// The sign starts at 199 and is 15 wide, which leaves a gap of 5 before the time field at 219.
LibStringView* AddAtSign(BView* form, int row, const char* name) {
    auto* sign = new LibStringView(LibRect(kTimeLeft - 20, RowTop(row), 15, 15), name, "@");
    sign->SetAlignment(B_ALIGN_CENTER);
    form->AddChild(sign);
    return sign;
}

// Menus use the row grid of the entries but sit 5 higher, so the one in row 0 starts at 5.
LibMenuButton* AddMenu(BView* form, int row, const char* name, const char* label) {
    auto* menu = new LibMenuButton(BPoint(kMenuLeft, RowTop(row) - 5), name, label, kMenuLabelWidth,
                                   kMenuWidth, B_FOLLOW_LEFT | B_FOLLOW_TOP, kSmallFontSize);
    form->AddChild(menu);
    return menu;
}

// The offset counts upwards from the form's bottom edge. AddFooter passes 31 and 17, so two lines
// of height 12 stand 14 apart and keep a gap of 2.
DateTimeView* AddStamp(BView* form, float aboveBottom, const char* name, const char* label) {
    LibString prefix;
    auto* line = new DateTimeView(LibRect(28, form->Bounds().bottom - aboveBottom, 270, 12), name,
                                  prefix.Formatted("%s : ", label));
    form->AddChild(line);
    return line;
}

} // namespace

// Fills rows 0 to 4 of the left half. Entries end at 279 (85 + 194), short of the menu column at
// 291, so a wider entry would need kMenuLeft to move too.
void EventWindow::AddEntries(BView* form) {
    m_title = AddFramed(form, new LibEditEntry({kEntryLeft, RowTop(0)}, kEntryWidth, "title"), 0,
                        "Title", kLabelWidth);
    m_title->SetMaxChars(kMaxTextLength);

    m_startDate = AddFramed(form, new LibEditDate(BPoint(kEntryLeft, RowTop(1)), "start_date"),
                            MSG_EVENT_START_DATE, "Start Date", kLabelWidth);
    m_startAt = AddAtSign(form, 1, "start_at");
    m_startTime = AddFramed(form, new LibEditTime(BPoint(kTimeLeft, RowTop(1)), "start_time"),
                            MSG_EVENT_START_TIME);
    m_startTime->SetStep(kStepMinutes);

    m_endDate = AddFramed(form, new LibEditDate(BPoint(kEntryLeft, RowTop(2)), "end_date"),
                          MSG_EVENT_END_DATE, "End Date", kLabelWidth);
    m_endAt = AddAtSign(form, 2, "end_at");
    m_endTime = AddFramed(form, new LibEditTime(BPoint(kTimeLeft, RowTop(2)), "end_time"),
                          MSG_EVENT_END_TIME);
    m_endTime->SetStep(kStepMinutes);

    m_unavailable =
        new BCheckBox(LibRect(8, RowTop(3), 100, 15), "unavailable", "Unavailable", nullptr);
    form->AddChild(m_unavailable);
    // The narrower label, 64 in place of 75, leaves room for the check box, which shares this row
    // and ends at 108.
    m_duration = AddFramed(form, new LibEditTimer(BPoint(kTimeLeft, RowTop(3)), "duration"),
                           MSG_EVENT_DURATION, "Duration", 64);
    m_duration->SetStep(kStepMinutes);

    m_location =
        AddFramed(form, new LibEditListEntry({kEntryLeft, RowTop(4)}, kEntryWidth, "location"), 0,
                  "Location", kLabelWidth);
    m_location->SetMaxChars(kMaxTextLength);
    // Held until the method returns, so that the location strings are taken under the store lock.
    // SetItems has to stay below it.
    const ContactData lock;
    m_location->SetItems(&m_context.locations.Strings());
}

// Creates the five menus in rows 0 to 4. Category and priority get no items in this method, so
// they stay empty until something else fills them.
void EventWindow::AddMenus(BView* form) {
    m_status = AddMenu(form, 0, "status", "Status");
    m_type = AddMenu(form, 1, "type", "Type");
    m_category = AddMenu(form, 2, "category", "Category");
    m_priority = AddMenu(form, 3, "priority", "Priority");
    m_access = AddMenu(form, 4, "access", "Access");

    for (LibMenuButton* menu : {m_status, m_type, m_category, m_priority, m_access})
        menu->SetLabelFont(be_bold_font);

    for (const pimStatus status : kAllStatuses)
        m_status->AddItem(NameOfStatus(status));
    // Types carry a command, so the window learns of a new choice at once; the status and access
    // items are added without one. Each item gets a message of its own.
    for (const pimEventType type : kAllEventTypes)
        m_type->AddItem(NameOfEventType(type), NewCommandMessage(MSG_EVENT_TYPE));
    for (const char* access : {"Private", "Protected", "Public"})
        m_access->AddItem(access);
}

// The button shows one picture while off and another while on. A LibPictureButton is made from a
// single image, so a second button is built just to supply the picture for the on state.
void EventWindow::AddToggle(BView* form) {
    const auto toggleWith = [&](const char* image) {
        return std::make_unique<LibPictureButton>(
            BPoint(5, form->Bounds().bottom - 29), 16, 24, "low_tabs_toggle", image,
            MSG_EVENT_TOGGLE_PANES, B_TWO_STATE_BUTTON, B_FOLLOW_LEFT | B_FOLLOW_BOTTOM);
    };
    // Released from the unique_ptr because the form owns its children once they are added.
    m_toggle = toggleWith("QF:STEP_DOWN_IMAGE").release();
    // This second button is never added to a view, and it is destroyed at the end of the
    // statement.
    m_toggle->SetEnabledOn(toggleWith("QF:STEP_UP_IMAGE")->EnabledOn());
    m_toggle->AddTip(MSG_SHOW_TIP, "Display and hide additional information");
    form->AddChild(m_toggle);
}

// Lays the pane buttons in a column at the left and stacks the boxes in one shared frame beside
// it, so at most one box should show at a time.
void EventWindow::AddPanes(BView* form) {
    const float top = m_access->Frame().bottom + 5;
    // The left edge is 34: a margin of 5, the button's 24 and a gap of 5. Five buttons at a pitch
    // of 26, starting 6 down, need 136 of the pane's height of 160, which leaves room for no
    // sixth.
    const BRect boxFrame(5 + kPaneButtonSize + 5, top, form->Bounds().right - 5, top + kPaneHeight);
    m_remind = new EventRemindView(boxFrame, "remind_view");

    BPoint place(5, top + 6);
    for (const auto& row : kPanes) {
        Pane& pane = *PaneOf(row.command);
        pane.button = new LibPictureButton(place, kPaneButtonSize, kPaneButtonSize, row.button,
                                           row.image, row.command, B_TWO_STATE_BUTTON);
        pane.button->AddTip(MSG_SHOW_TIP, row.tip);
        form->AddChild(pane.button);
        place.y += kPaneButtonSize + 2;

        // The reminder box is the view made above, which already has its name; the other rows get
        // a plain BBox under the name in the table.
        pane.box = row.command == MSG_EVENT_PANE_REMINDER ? m_remind : new BBox(boxFrame, row.box);
        pane.box->SetLabel(row.label);
        // Hidden once, before it joins the form, so a single Show brings it up. Hide calls on a
        // BView nest, and a second one here would need a second Show.
        pane.box->Hide();
    }
    // A loop of its own puts the boxes behind all the buttons in the form's child order. It runs
    // over m_panes rather than kPanes, so each entry there must have received its box above.
    for (const Pane& pane : m_panes)
        form->AddChild(pane.box);

    AddNotes(PaneOf(MSG_EVENT_PANE_NOTES)->box);
    AddAttendeeControls(PaneOf(MSG_EVENT_PANE_CONTACTS)->box);
    AddRepeatControls(PaneOf(MSG_EVENT_PANE_REPEAT)->box);

    BBox* filesBox = PaneOf(MSG_EVENT_PANE_FILES)->box;
    BRect filesFrame = filesBox->Bounds().InsetByCopy(5, 5);
    // Leaves room for the box's label, as AddNotes does too.
    filesFrame.top += 10;
    m_files = new LibAttachmentList(filesFrame, "attachments", MSG_FILES_SELECTED, MSG_FILES_ADD,
                                    MSG_FILES_REMOVE, MSG_FILES_OPEN, B_FOLLOW_LEFT | B_FOLLOW_TOP,
                                    10, 20);
    filesBox->AddChild(m_files);
}

void EventWindow::AddNotes(BBox* box) {
    BRect frame = box->Bounds().InsetByCopy(7, 7);
    frame.top += 10;
    // Keeps space for the vertical bar that the scroll view puts beside the text.
    frame.right -= 15;
    m_notes = new LibTextView(frame, "notes", 0, MSG_EVENT_NOTES_FOCUS);
    m_notes->SetFontSize(kSmallFontSize);
    // The scroll view takes the text view as its child, so m_notes itself is not added to the box.
    box->AddChild(new BScrollView("notes_scroll", m_notes, B_FOLLOW_ALL_SIDES, 0, false, true));
}

// Places the stamps at the left and the two buttons in the right-hand corner, all from the form's
// bounds at the time of the call.
void EventWindow::AddFooter(BView* form) {
    m_created = AddStamp(form, 31, "created", "Created");
    m_modified = AddStamp(form, 17, "last_modified", "Modified");

    const BRect bounds = form->Bounds();
    // With a right edge of 400, OK starts at 330 and Cancel, moved left by a button and a margin,
    // at 260.
    const BRect okFrame = LibRect(bounds.right - kMargin - kButtonWidth,
                                  bounds.bottom - 8 - kButtonHeight, kButtonWidth, kButtonHeight);
    // Both buttons follow the lower right corner, so they keep their distance to it when the form
    // is resized.
    constexpr uint32 kFollow = B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM;
    form->AddChild(new BButton(okFrame.OffsetByCopy(-kButtonWidth - kMargin, 0), "cancel_btn",
                               "Cancel", new BMessage(MSG_EVENT_CANCEL), kFollow));
    m_ok = new BButton(okFrame, "ok_btn", "OK", new BMessage(MSG_EVENT_OK), kFollow);
    form->AddChild(m_ok);
    SetDefaultButton(m_ok);
    SetEscapeMessage(new BMessage(MSG_EVENT_ESCAPE));
}
