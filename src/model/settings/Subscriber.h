#pragma once

#include "platform/app/BMessenger.h"

/// A looper that is told when a settings object changes. It may end without unsubscribing.
class Subscriber {
public:
    explicit Subscriber(const BLooper* looper);
    virtual ~Subscriber() = default;

    bool Is(const BLooper* looper) const { return m_looper == looper; }
    bool operator==(const Subscriber& other) const { return Is(other.m_looper); }

    void Post(const BMessage& message) const { m_messenger.SendMessage(&message); }

private:
    const BLooper* m_looper;
    BMessenger m_messenger;
};
