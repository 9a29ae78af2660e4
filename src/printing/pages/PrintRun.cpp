/*
 * Defines the run's dates, names and formats, which the header only declares.
 */
#include "printing/pages/PrintRun.h"

LibDate g_start_date;
LibDate g_monthly_date;
LibDate g_weekly_date;
LibDate g_daily_date;
LibDate g_banner_date;

LibString g_file_name;
LibString g_owner;
const LibLocaleDate g_date_format;
const LibLocaleTime g_time_format;
