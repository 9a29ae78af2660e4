#pragma once

#include "calendar/views/CalendarView.h"

#include <array>

/// One month as six weeks under a banner. It shows no events until told to.
class MonthView : public CalendarView {
public:
    // The groups that the pop-up menu offers.
    static constexpr uint32 kLabelPlacementOption = 0x01;
    static constexpr uint32 kLabelSizeOption = 0x02;
    static constexpr uint32 kWeekStartOption = 0x04;
    static constexpr uint32 kSelectionColorOption = 0x08;
    static constexpr uint32 kBannerColorOption = 0x10;
    static constexpr uint32 kAllOptions = 0x1f;

    /// Shortens the names of the weekdays to suit the columns.
    static constexpr int32 kFitWeekdays = -1;

    /// Each command that is not 0 gets a button, which sends it to the window. The view obeys it
    /// once it is handed to `MessageReceived`.
    MonthView(BRect frame, const char* name, uint32 todayCommand, uint32 previousYearCommand,
              uint32 previousMonthCommand, uint32 nextMonthCommand, uint32 nextYearCommand,
              uint32 resizingMode, int32 bannerTextSize, int32 weekdayTextSize);

    void SetOptionFlags(uint32 flags) { m_optionFlags = flags; }
    /// Takes effect at the next layout.
    void SetWeekdayMaxChars(int32 characters) { m_weekdayMaxChars = characters; }
    void SetWeekStartingOn(LibWeekDay day);
    int32 ColumnOfWeekday(LibWeekDay day) const;
    LibDate FirstCellDate() const;
    static int32 CellIndex(int32 row, int32 column) { return row * kColumns + column; }
    /// Cuts the names of the weekdays to so many characters; below 1 they stay whole.
    void SetDaysOfWeek(int32 characters);
    /// Null keeps that text.
    void SetDateYearLabel(const char* month, const char* year);
    void ClearSelections(bool invalidate);

    /// Only a new day within the month shown is announced.
    void SetDate(const LibDate& date, bool notify) override;
    void SetDateFormat(const LibLocaleDate& format) override;
    void SizeCells() override;
    void Update() override;

    void AttachedToWindow() override;
    void Draw(BRect update) override;
    void MessageReceived(BMessage* message) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

protected:
    bool ProcessPopup(BPoint where) override;
    /// For items of a subclass before and after the options, and the label of the one chosen.
    virtual void PrependCellMenu(BMenu* menu, BPoint where) {}
    virtual void AppendCellMenu(BMenu* menu, BPoint where) {}
    virtual void ProcessCellMenu(const char* label) {}

private:
    static constexpr int32 kRows = 6;
    static constexpr int32 kColumns = 7;

    void AddButtons();
    void ShowMonthOfCurrentDate();
    /// The first day of the month that lies so many after the current one.
    void StepMonths(int32 months);
    int32 FittingWeekdayChars() const;
    void DrawGrid();

    void ChooseMonth(BPoint where);
    void ChooseYear(BPoint where);
    void AddOptions(BMenu* menu) const;

    uint32 m_optionFlags = kAllOptions;
    uint32 m_todayCommand;
    uint32 m_previousYearCommand;
    uint32 m_previousMonthCommand;
    uint32 m_nextMonthCommand;
    uint32 m_nextYearCommand;
    int32 m_weekdayMaxChars = kFitWeekdays;
    GLabel m_monthLabel;
    GLabel m_yearLabel;
    LibWeekDay m_weekStart = kSunday;
    float m_cellWidth = 0;
    float m_cellHeight = 0;
    std::array<CalendarDay, kColumns> m_weekdayCells;
    rgb_color m_bannerColor{255, 255, 203};
    float m_bannerTextSize;
    float m_weekdayTextSize;
    float m_headerHeight;
};
