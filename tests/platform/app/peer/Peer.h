#pragma once

#include "platform/support/Types.h"

/// Answered with a copy of itself.
constexpr uint32 kEcho = 'echo';
/// Adds its "text" to the peer's log.
constexpr uint32 kLog = 'log ';
/// Answered with the log, as "text". The launch hooks write there too.
constexpr uint32 kReadLog = 'read';
/// Kept unanswered until `kAnswerHeld`.
constexpr uint32 kHold = 'hold';
constexpr uint32 kAnswerHeld = 'answ';
/// The peer kills itself.
constexpr uint32 kDie = 'die ';
