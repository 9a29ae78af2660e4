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
/// Answered with a messenger to a second looper as "helper", which takes `kWake`.
constexpr uint32 kHelper = 'help';
/// Sends itself to the "inbox" messenger, waits for the helper to be sent one more `kWake`, and is
/// then answered with "woken" as true. It gives up after a few seconds.
constexpr uint32 kAwaitWake = 'awai';
constexpr uint32 kWake = 'wake';
/// The peer kills itself.
constexpr uint32 kDie = 'die ';
