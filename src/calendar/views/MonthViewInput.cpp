/*
 * Turns button commands, keys, clicks in the banner and pop-up menu choices into a new date or a
 * changed display option. Whatever moves the date ends in SetDate with notification on. An option
 * is written straight to its field, after which the cells are laid out again and the view is
 * redrawn. The menu items made here carry no messages: the code asks which item was chosen and,
 * apart from colors and the items of a subclass, reads its meaning from its position, so the order
 * of the items matters.
 */
#include "calendar/views/DateSteps.h"
#include "calendar/views/MonthView.h"
#include "foundation/time/TimeUnits.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "toolkit/widgets/colours/ColorMenuItem.h"
#include "toolkit/widgets/colours/LibColorMenu.h"

#include <optional>

using namespace time_units;

namespace {

// Each name is given to a submenu and later compared in ProcessPopup to tell which option was
// chosen, so a subclass must not reuse one for a menu of its own.
constexpr std::string_view kPlacementMenu = "Label Placement";
constexpr std::string_view kSizeMenu = "Label Size";
constexpr std::string_view kWeekStartMenu = "Start Week";
constexpr std::string_view kSelectionColorMenu = "Selection Color";
constexpr std::string_view kBannerColorMenu = "Banner Color";

/// In the order of `CalendarDay::CellCorner`.
constexpr const char* kCornerLabels[] = {"Top Left",    "Top Center",    "Top Right",
                                         "Bottom Left", "Bottom Center", "Bottom Right"};

// ProcessPopup uses the position in the submenu as an index here. The separator therefore needs
// its own entry: "9 pt" is item 5 and entry 5.
constexpr struct {
    const char* label; ///< Null for the separator.
    float size;
} kLabelSizes[] = {
    {"20%", 0.2f}, {"30%", 0.3f}, {"40%", 0.4f}, {"50%", 0.5f}, {nullptr, 0},
    {"9 pt", 9},   {"10 pt", 10}, {"11 pt", 11}, {"12 pt", 12},
};

// Counted from the year before the current one: 2024 offers 2023 to 2027.
constexpr int32 kYearsOffered = 5;

void AddChoice(BMenu* menu, const char* label, bool marked) {
    auto* item = new BMenuItem(label, nullptr);
    menu->AddItem(item);
    item->SetMarked(marked);
}

BMenu* AddSubmenu(BMenu* menu, std::string_view name) {
    auto* submenu = new BMenu(name.data());
    submenu->SetRadioMode(true);
    menu->AddItem(submenu);
    return submenu;
}

/// A day beyond the end of that month carries into the next.
LibDate MonthsLater(LibDate date, int32 months) {
    date.AddMonths(months);
    return date;
}

// Gives nothing for a key that moves no date. From 15 March, Page Up leads to 15 February, but '<'
// to 1 February.
std::optional<LibDate> DateAfterKey(const LibDate& date, char key) {
    switch (key) {
    case B_UP_ARROW:
        return date - kDaysPerWeek;
    case B_DOWN_ARROW:
        return date + kDaysPerWeek;
    case B_LEFT_ARROW:
        return date - 1;
    case B_RIGHT_ARROW:
        return date + 1;
    case B_PAGE_UP:
        return MonthsLater(date, -1);
    case B_PAGE_DOWN:
        return MonthsLater(date, 1);
    case B_HOME:
        return FirstOfMonth(date);
    case B_END:
        return LastOfMonth(date);
    case '<':
        return FirstOfMonth(date, -1);
    case '>':
        return FirstOfMonth(date, 1);
    default:
        return std::nullopt;
    }
}

} // namespace

void MonthView::MessageReceived(BMessage* message) {
    const uint32 command = message->what;
    // A button that was left out has the command 0, so without this check a message of 0 would
    // match it and move the date.
    if (command == 0)
        return;
    if (command == m_todayCommand)
        SetDate(LibDate(), true);
    else if (command == m_previousYearCommand)
        StepMonths(-kMonthsPerYear);
    else if (command == m_previousMonthCommand)
        StepMonths(-1);
    else if (command == m_nextMonthCommand)
        StepMonths(1);
    else if (command == m_nextYearCommand)
        StepMonths(kMonthsPerYear);
}

void MonthView::StepMonths(int32 months) {
    // Going to the first day avoids dates that the target month lacks, such as 31 April.
    SetDate(FirstOfMonth(m_currentDate, months), true);
}

void MonthView::KeyDown(const char* bytes, int32 numBytes) {
    if (m_policy == kNoSelection)
        return;
    if (const auto date = DateAfterKey(m_currentDate, bytes[0]))
        SetDate(*date, true);
    // The base class gets the key as well, after the date has moved.
    CalendarView::KeyDown(bytes, numBytes);
}

void MonthView::MouseDown(BPoint where) {
    // The banner is as high as its text size. The origin of the month label divides it: the months
    // open to the left, the years from there on.
    if (where.y >= m_bannerTextSize)
        CalendarView::MouseDown(where);
    else if (where.x < m_monthLabel.Origin().x)
        ChooseMonth(where);
    else
        ChooseYear(where);
}

void MonthView::ChooseMonth(BPoint where) {
    BPopUpMenu menu("months");
    for (int32 month = 1; month <= kMonthsPerYear; ++month)
        AddChoice(&menu, m_dateFormat.AddMonth(month), month == m_currentDate.GetMonth());
    // January is item 0, hence the 1 added. A dismissed menu returns null and the date stays.
    if (const BMenuItem* choice = menu.Go(ConvertToScreen(where)))
        SetDate(LibDate(1, menu.IndexOf(choice) + 1, m_currentDate.GetYear()), true);
}

void MonthView::ChooseYear(BPoint where) {
    const int32 firstYear = m_currentDate.GetYear() - 1;
    BPopUpMenu menu("years");
    for (int32 year = firstYear; year < firstYear + kYearsOffered; ++year)
        AddChoice(&menu, m_dateFormat.AddYear(year), year == m_currentDate.GetYear());
    // With 2024 current, firstYear is 2023, so item 3 means 2026.
    if (const BMenuItem* choice = menu.Go(ConvertToScreen(where)))
        SetDate(LibDate(1, m_currentDate.GetMonth(), firstYear + menu.IndexOf(choice)), true);
}

void MonthView::AddOptions(BMenu* menu) const {
    if (m_optionFlags & kLabelPlacementOption) {
        BMenu* corners = AddSubmenu(menu, kPlacementMenu);
        // CountItems is read before the item is added, so it equals the position the item will
        // get.
        for (const char* label : kCornerLabels)
            AddChoice(corners, label, corners->CountItems() == m_dateCorner);
    }
    if (m_optionFlags & kLabelSizeOption) {
        BMenu* sizes = AddSubmenu(menu, kSizeMenu);
        for (const auto& [label, size] : kLabelSizes) {
            // The sizes can be compared exactly because choosing one copies it from this table. A
            // size from elsewhere may leave no item marked.
            if (label)
                AddChoice(sizes, label, size == m_labelSize);
            else
                sizes->AddSeparatorItem();
        }
    }
    if (m_optionFlags & kWeekStartOption) {
        BMenu* days = AddSubmenu(menu, kWeekStartMenu);
        for (int32 day = kSunday; day <= kSaturday; ++day)
            AddChoice(days, m_dateFormat.AddWeekDay(static_cast<LibWeekDay>(day)),
                      day == m_weekStart);
    }
    if (m_optionFlags & kSelectionColorOption)
        menu->AddItem(new LibColorMenu(kSelectionColorMenu.data()));
    if (m_optionFlags & kBannerColorOption)
        menu->AddItem(new LibColorMenu(kBannerColorMenu.data()));
}

bool MonthView::ProcessPopup(BPoint where) {
    if (!IsPopupClick())
        return false;
    BPopUpMenu menu("popup");
    PrependCellMenu(&menu, where);
    AddOptions(&menu);
    AppendCellMenu(&menu, where);
    const BMenuItem* choice = menu.Go(ConvertToScreen(where));
    if (!choice)
        return false;

    // An item of the top menu belongs to "popup", which matches no option, so it goes to
    // ProcessCellMenu by its label.
    const std::string_view group = choice->Menu()->Name();
    const int32 position = choice->Menu()->IndexOf(choice);
    if (group == kPlacementMenu)
        m_dateCorner = static_cast<CalendarDay::CellCorner>(position);
    else if (group == kSizeMenu)
        m_labelSize = kLabelSizes[position].size;
    else if (group == kWeekStartMenu)
        SetWeekStartingOn(static_cast<LibWeekDay>(position));
    else if (group == kSelectionColorMenu)
        m_selectionColor = static_cast<const ColorMenuItem*>(choice)->Color();
    else if (group == kBannerColorMenu)
        m_bannerColor = static_cast<const ColorMenuItem*>(choice)->Color();
    else
        ProcessCellMenu(choice->Label());

    SizeCells();
    Invalidate();
    return true;
}
