#pragma once

#include "platform/support/Types.h"

class BMessage;

/// The way back to a sender that is waiting. Destroying it unused tells the sender that no reply
/// will come.
class ReplyChannel {
public:
    virtual ~ReplyChannel() = default;

    virtual status_t Send(const BMessage& reply) = 0;
};

/// What a sender is told when its message was dropped unanswered.
constexpr status_t kNotAnswered = B_CANCELED;
