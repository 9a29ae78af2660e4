#pragma once

#include "model/Commands.h"

// With `MSG_GOTO_TODAY`, the commands that move the month, week and day views together.
constexpr uint32 MSG_PREV_DAY = 3101;
constexpr uint32 MSG_PREV_WEEK = 3102;
constexpr uint32 MSG_PREV_MONTH = 3103;
constexpr uint32 MSG_PREV_YEAR = 3104;
constexpr uint32 MSG_NEXT_DAY = 3105;
constexpr uint32 MSG_NEXT_WEEK = 3106;
constexpr uint32 MSG_NEXT_MONTH = 3107;
constexpr uint32 MSG_NEXT_YEAR = 3108;

/// To the window: another event, or none, may be selected now.
constexpr uint32 MSG_EVENT_SELECTION = 3150;
