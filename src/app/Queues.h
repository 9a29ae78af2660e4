#pragma once

#include "platform/support/Types.h"

#include <initializer_list>

class BLooper;

/// Returns once another thread's looper has handled all that was posted to it so far. The caller
/// holds no lock that the looper may need for that.
void WaitForQueue(BLooper& looper);

/// Drops the waiting messages with these commands. The caller holds the looper's lock.
void DropQueued(BLooper& looper, std::initializer_list<uint32> commands);
