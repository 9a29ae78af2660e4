/*
 * Builds a pane in which the date controls stand in a row above an event table. The constructor's
 * order matters: the menu comes first because the fields are placed from its right edge, and the
 * table is created before the fields are filled because its range supplies their dates. No message
 * is handled here; the controls only carry their commands, and the accessors give other code the
 * widgets it needs to answer them.
 */
#include "calendar/tab/EventListView.h"

#include "calendar/tab/TabCommands.h"
#include "calendar/tab/TaskList.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BStringView.h"
#include "toolkit/entry/LibEditDate.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/lists/LibScrollView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

namespace {

constexpr float kFieldTop = 6;

} // namespace

EventListView::EventListView(const WindowContext& context, BRect frame, const char* name)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW) {
    SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
    AddRangeMenu();
    AddRangeFields();

    // The table's constructor fills this pointer, and the container, not the table itself, becomes
    // the child of this view.
    LibScrollView* container = nullptr;
    m_table = new TaskList(context, BRect(2, 28, frame.Width() - 16, frame.Height() - 16),
                           "task_list", &container, MSG_EVENT_SELECTION, MSG_EDIT_EVENT, true);
    AddChild(container);
    m_from->SetDate(m_table->Dates().first);
    m_to->SetDate(m_table->Dates().last);
}

void EventListView::AddRangeMenu() {
    m_ranges = new LibMenuButton(BPoint(3, 1), "date_ranges", "Display", 60, 110,
                                 B_FOLLOW_LEFT | B_FOLLOW_TOP, 10);
    // A preset without a label still takes a place in the menu, as a separator, so menu positions
    // equal preset indexes and kThisYearPreset can serve as both.
    for (const DateRangePreset& preset : DateRangePresets()) {
        if (preset.label)
            m_ranges->AddItem(preset.label, new BMessage(MSG_RANGE_CHOSEN));
        else
            m_ranges->AddSeparatorItem();
    }
    m_ranges->SetItem(kThisYearPreset);
    AddChild(m_ranges);
}

void EventListView::AddRangeFields() {
    m_from = new LibEditDate(BPoint(m_ranges->Frame().right + 6, kFieldTop), "task_from");
    auto* fromFrame = new LibEditFrame(m_from, "task_from_frame");
    AddChild(fromFrame);

    auto* hyphen = new BStringView(LibRect(fromFrame->Frame().right + 3, kFieldTop - 1, 10, 15),
                                   "hyphan", "-");
    hyphen->SetFont(be_bold_font);
    hyphen->SetAlignment(B_ALIGN_CENTER);
    AddChild(hyphen);

    // Each control is placed from the right edge of the one before, so a wider menu shifts the
    // whole row.
    m_to = new LibEditDate(BPoint(hyphen->Frame().right + 5, kFieldTop), "task_to");
    auto* toFrame = new LibEditFrame(m_to, "task_to_frame");
    AddChild(toFrame);

    auto* apply = new LibPictureButton(toFrame->Frame().RightTop() + BPoint(3, 1), 18, 18, "check",
                                       "QF:CHECK_IMAGE", MSG_APPLY_RANGE);
    apply->AddTip(MSG_SHOW_TIP, "Apply data changes");
    AddChild(apply);
}
