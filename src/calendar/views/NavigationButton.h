#pragma once

#include "platform/support/BRect.h"

class BView;

/// One of the small picture buttons that move a calendar to another date.
struct NavigationButton {
    const char* name;
    const char* image;
    const char* tip;

    /// Adds the button, which sends the command to the window, and returns its frame.
    BRect AddTo(BView* parent, BPoint leftTop, uint32 command, uint32 resizingMode) const;
};

inline constexpr NavigationButton kTodayButton{"today", "QF:HOME_IMAGE", "Show today"};
inline constexpr NavigationButton kPreviousYearButton{"prev_year", "QF:FAST_REWIND_IMAGE",
                                                      "Show previous year"};
inline constexpr NavigationButton kPreviousMonthButton{"prev_month", "QF:REWIND_IMAGE",
                                                       "Show previous month"};
inline constexpr NavigationButton kNextMonthButton{"next_month", "QF:FORWARD_IMAGE",
                                                   "Show next month"};
inline constexpr NavigationButton kNextYearButton{"next_year", "QF:FAST_FORWARD_IMAGE",
                                                  "Show next year"};
