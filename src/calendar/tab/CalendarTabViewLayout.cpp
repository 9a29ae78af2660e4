/*
 * Builds the Events tab as two panes in a split view: four stacked upper views with their buttons,
 * and the to-do list with its filter menu below. Both panes are made before the split view that
 * receives them. CreateUpperPane also fills m_upperViews, the table by which ShowTaskView finds a
 * view and its button, so the constructor calls that last. A running point, moved on by
 * Button::AddTo, spaces the buttons in each pane's right-hand column.
 */
#include "calendar/tab/CalendarTabView.h"

#include "calendar/day/DailyView.h"
#include "calendar/tab/EventListView.h"
#include "calendar/tab/TodoList.h"
#include "calendar/views/EventMonthView.h"
#include "calendar/views/WeeklyView.h"
#include "platform/interface/Theme.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/lists/LibScrollView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "toolkit/widgets/panes/qSplitPane.h"

namespace {

constexpr float kMargin = 5;
constexpr int32 kUpperHeight = 400;
constexpr int32 kLowerHeight = 200;
constexpr int32 kLowerMinimumHeight = 150;
constexpr int32 kButtonSize = 24;
constexpr float kButtonColumnWidth = 30;

// Describes a picture button as constant data; AddTo makes the actual one, and the pane owns it
// from then on. It follows the right edge, so the column stays there when the pane widens.
struct Button {
    const char* name;
    const char* image;
    uint32 command;
    const char* tip;

    /// Moves `place` on to where the next button of the column goes.
    LibPictureButton* AddTo(BView* pane, BPoint& place,
                            uint32 behavior = B_ONE_STATE_BUTTON) const {
        auto* button = new LibPictureButton(place, kButtonSize, kButtonSize, name, image, command,
                                            behavior, B_FOLLOW_TOP | B_FOLLOW_RIGHT);
        button->AddTip(MSG_SHOW_TIP, tip);
        pane->AddChild(button);
        place.y = button->Frame().bottom + 3;
        return button;
    }
};

// The order must match the views array in CreateUpperPane, since buttons and views are paired by
// index. Swapping two rows here alone would make a button show the wrong view.
constexpr Button kViewButtons[] = {
    {"table_button", "QF:EVENT_LIST_IMAGE", MSG_SHOW_LIST_VIEW, "Show event list"},
    {"monthly_button", "QF:EVENT_MONTHLY_IMAGE", MSG_SHOW_MONTH_VIEW, "Show monthly calendar"},
    {"weekly_button", "QF:EVENT_WEEKLY_IMAGE", MSG_SHOW_WEEK_VIEW, "Show weekly calendar"},
    {"daily_button", "QF:EVENT_DAILY_IMAGE", MSG_SHOW_DAY_VIEW, "Show daily calendar"},
};
constexpr Button kAddEvent{"add_event_button", "QF:ADD_IMAGE", MSG_NEW_EVENT_AT_DATE, "Add event"};
constexpr Button kRemoveEvent{"remove_event_button", "QF:REMOVE_IMAGE", MSG_REMOVE_EVENT,
                              "Remove selected event"};
constexpr Button kAddTodo{"add_todo_button", "QF:ADD_IMAGE", MSG_NEW_TODO, "Add To Do"};
constexpr Button kRemoveTodo{"remove_todo_button", "QF:REMOVE_IMAGE", MSG_REMOVE_TODO,
                             "Remove selected event"};

// The pane follows all sides, so it grows and shrinks with the part of the split view that it
// fills.
BView* NewPane(const char* name, float width, float height) {
    auto* pane = new BView(BRect(0, 0, width, height), name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    pane->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
    return pane;
}

} // namespace

CalendarTabView::CalendarTabView(const WindowContext& context, BRect frame, float forcedWidth,
                                 float forcedHeight)
    : LibTabChildView(frame, "calendar_view", forcedWidth, forcedHeight, kMargin, kMargin, false),
      m_context(context) {
    SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
    BView* upper = CreateUpperPane();
    BView* lower = CreateLowerPane();

    auto* split = new qSplitPane(Bounds(), upper, lower, qSplitPane::kStacked, B_FOLLOW_ALL_SIDES);
    // A BRect includes both its edges, so a height of 400 covers 401 pixels, hence the 1 here and
    // in the bar's position.
    split->SetMinSizeOne(kUpperHeight + 1);
    split->SetMinSizeTwo(kLowerMinimumHeight);
    split->SetBarPosition(kUpperHeight + 1);
    AddChild(split);

    // The four views are hidden until this call. It shows the list and sets its button on; with no
    // previous view, there is no date to carry over and nothing to hide.
    ShowTaskView(MSG_SHOW_LIST_VIEW);
}

// Puts the four views into the same frame, one over the other, and the buttons into the strip of
// 30 that the frame leaves free at the right.
BView* CalendarTabView::CreateUpperPane() {
    const float width = Bounds().Width();
    const BRect frame(0, 0, width - kButtonColumnWidth, kUpperHeight);
    m_taskPane = new EventListView(m_context, frame, "tasks_view");
    m_month = new EventMonthView(frame, "monthly", MSG_GOTO_TODAY, MSG_PREV_YEAR, MSG_PREV_MONTH,
                                 MSG_NEXT_MONTH, MSG_NEXT_YEAR);
    m_month->SetDisplayEvents(true);
    m_week = new WeeklyView(frame, "weekly");
    m_day = new DailyView(frame, "daily");

    BView* pane = NewPane("top_view", width, kUpperHeight);
    BPoint place(width - kButtonSize, 2);
    BView* const views[] = {m_taskPane, m_month, m_week, m_day};
    for (size_t index = 0; index < m_upperViews.size(); ++index) {
        // Hidden exactly once, which the single Show in ShowTaskView undoes.
        views[index]->Hide();
        pane->AddChild(views[index]);
        // The button is still null here. The next loop sets it, after all the views have been
        // added, so the views come before the buttons in the child order.
        m_upperViews[index] = {kViewButtons[index].command, views[index], nullptr};
    }
    for (size_t index = 0; index < m_upperViews.size(); ++index)
        m_upperViews[index].button = kViewButtons[index].AddTo(pane, place, B_TWO_STATE_BUTTON);
    // Widens the gap between the view buttons and the two that act on events.
    place.y += 2;
    kAddEvent.AddTo(pane, place);
    m_removeEventButton = kRemoveEvent.AddTo(pane, place);
    return pane;
}

BView* CalendarTabView::CreateLowerPane() {
    const float width = Bounds().Width();
    BView* pane = NewPane("bottom_view", width, kLowerHeight);

    // The list's constructor sets this to the scroll view around the list. The container is what
    // joins the pane, and the menu and buttons below are placed by its frame, so the list has to
    // be made first.
    LibScrollView* container = nullptr;
    // The list ends 46 short of the pane's width, 30 for the button column and 16 more: a pane 800
    // wide puts its right edge at 754.
    m_todoList = new TodoList(m_context, BRect(2, 4, width - kButtonColumnWidth - 16, 159),
                              "todo_list", &container, MSG_TODO_SELECTION, MSG_EDIT_EVENT);
    pane->AddChild(container);

    // Hangs 1 below the list and follows the bottom edge, so it moves down with it when the pane
    // grows.
    m_filterMenu = new LibMenuButton(BPoint(0, container->Frame().bottom + 1), "event_filter",
                                     "Filter", 50, 150, B_FOLLOW_BOTTOM | B_FOLLOW_LEFT, 10);
    pane->AddChild(m_filterMenu);

    BPoint place(width - kButtonSize, container->Frame().top);
    kAddTodo.AddTo(pane, place);
    m_removeTodoButton = kRemoveTodo.AddTo(pane, place);
    return pane;
}
