#pragma once

#include "platform/support/Types.h"

/// Reads dates and times that people and other programs wrote in English: "May 7th, 2001 10:30pm
/// EST", "5/7/01" (month first), "7.5.2001" (day first), "next friday", "+3 days".
///
/// The years handed in and out are as written: one of four digits is a calendar year, a smaller
/// one counts from 1900 (see `date_calendar_year`). Safe on any thread.

constexpr int kParseFailed = -1;
constexpr int kParseSucceeded = 1;
/// As `now`: the current time.
constexpr int64 kParseFromNow = -1;
/// As zone or offset: the text gave none.
constexpr int kNoZone = 99999;
/// As meridian: the text gave none. Otherwise it is 0 for AM and 12 for PM.
constexpr int kNoMeridian = -1;
/// The bit of `flags` that tells of a relative phrase in the text.
constexpr int kParsedRelative = 1;

/// The seconds since 1970 UTC, or kParseFailed. Missing fields and relative phrases refer to `now`.
[[nodiscard]] int64 q_parsedate(const char* text, int64 now);

/// The date alone. Relative months reach it, relative days and weeks do not. The outputs are
/// untouched on kParseFailed.
[[nodiscard]] int q_parsedate(const char* text, int& month, int& day, int& year);

/// Every field. `second` includes the relative seconds; `zone` is in minutes west of UTC and
/// `offset` in minutes east. `flags` may be null. The outputs are untouched on kParseFailed.
[[nodiscard]] int q_parsedate_etc(const char* text, int64 now, int* flags, int& day, int& month,
                                  int& year, int& hour, int& minute, int64& second, int& meridian,
                                  int& zone, int& offset);

/// 0 to 37 are 2000 to 2037; other years stay as written.
[[nodiscard]] int date_written_year(int year);
/// The calendar year of a year as the parser gives it.
[[nodiscard]] int64 date_calendar_year(int64 year);

/// 1 when the fields are valid, else 0. Day 0 passes.
[[nodiscard]] int check_date_fields(int day, int month, int year, int hour, int minute,
                                    int64 second, int meridian);

/// The seconds since 1970 UTC. Without zone and offset the fields are local time.
[[nodiscard]] int64 date_fields_to_time(int day, int month, int year, int hour, int minute,
                                        int64 second, int meridian, int zone, int offset);

/// Adds the offsets and carries every field into range. The year comes back counted from 1900.
void normalize_date_fields(int& year, int& month, int& day, int& hour, int& minute, int64& second,
                           int yearOffset, int monthOffset, int dayOffset, int hourOffset,
                           int minuteOffset, int64 secondOffset);
