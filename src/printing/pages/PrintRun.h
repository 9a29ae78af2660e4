#pragma once

#include "foundation/time/LibLocaleDate.h"
#include "foundation/time/LibLocaleTime.h"

// What carries a print run from one page to the next. `PagePrintWindow` sets it up and the pages
// move it on as they draw. One run prints at a time, on the application's thread.

inline bool g_display_shaded = true;
inline bool g_display_border = true;

/// The number that the next page gets.
inline int32 g_page_nbr = 0;
/// Counts the monthly views, to name them.
inline int32 g_nbr_month_view = 0;

/// Where the lists go on: in the master lists, and in the two tables.
inline int32 g_todo_index = 0;
inline int32 g_contact_index = 0;
inline int32 g_contact_row = 0;
inline int32 g_contact_column = 0;
inline int32 g_event_row = 0;
inline int32 g_event_column = 0;

extern LibDate g_start_date;
/// These three are the last that was shown, since a page moves its date on before it draws.
extern LibDate g_monthly_date;
extern LibDate g_weekly_date;
extern LibDate g_daily_date;
/// The next month that a banner shows.
extern LibDate g_banner_date;

/// For the tags of header and footer, which never use the user's formats.
extern LibString g_file_name;
extern LibString g_owner;
extern const LibLocaleDate g_date_format;
extern const LibLocaleTime g_time_format;
