#pragma once

#include "platform/support/Types.h"

class BView;

/// A view that a `LibPrefPublisher` tells of changes, and the command that it is told by.
class LibPrefSubscriber {
public:
    virtual ~LibPrefSubscriber() = default;

    // Never equal and never greater, so a list keeps them in the order they came.
    bool operator==(const LibPrefSubscriber&) const { return false; }
    bool operator>(const LibPrefSubscriber&) const { return false; }

    BView* view = nullptr;
    uint32 code = 0;
};
