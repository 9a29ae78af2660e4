/*
 * Keeps one entry per team and sends each change to the entries that hear it. The two notify
 * methods deliver and prune in one pass: the predicate given to erase_if sends the message, and an
 * entry whose port is gone is removed. No lock is taken here, so callers must keep calls from
 * overlapping.
 */
#include "servers/quarry/Subscribers.h"

#include "platform/app/BMessage.h"

#include <algorithm>

namespace {

// A subscriber that has stopped reading must not hold up the others' saves for long.
constexpr bigtime_t kDeliveryTimeout = 1'000'000;

/// False when the subscriber has ended.
bool Deliver(const BMessenger& subscriber, const BMessage& notification) {
    // A timeout or another error still counts as alive: the subscriber stays, and this notice is
    // not repeated.
    return subscriber.SendMessage(&notification, BMessenger(), kDeliveryTimeout) != B_BAD_PORT_ID;
}

} // namespace

bool Subscribers::Subscriber::Hears(uint32 kind, team_id author) const {
    // With kind 5 suspended by team 7, a change to it by team 7 is skipped for that team, while
    // one by team 8 is heard.
    return messenger.Team() != author || !suspendedKinds.contains(kind);
}

void Subscribers::Add(const BMessenger& subscriber) {
    // Adding a team again replaces its entry, and so clears its suspended kinds.
    Remove(subscriber.Team());
    m_subscribers.push_back({subscriber, {}});
}

void Subscribers::Remove(team_id team) {
    std::erase_if(m_subscribers, [=](const Subscriber& subscriber) {
        return subscriber.messenger.Team() == team;
    });
}

void Subscribers::SetSuspended(team_id team, uint32 kind, bool suspended) {
    for (Subscriber& subscriber : m_subscribers) {
        if (subscriber.messenger.Team() != team)
            continue;
        if (suspended)
            subscriber.suspendedKinds.insert(kind);
        else
            subscriber.suspendedKinds.erase(kind);
    }
}

bool Subscribers::AnyoneHears(uint32 kind, team_id author) const {
    return std::ranges::any_of(m_subscribers, [=](const Subscriber& subscriber) {
        return subscriber.Hears(kind, author);
    });
}

void Subscribers::NotifyChange(BMessage notification, uint32 kind, team_id author) {
    // ReplaceBool needs a field that exists already.
    notification.AddBool("own", false);
    std::erase_if(m_subscribers, [&](const Subscriber& subscriber) {
        notification.ReplaceBool("own", subscriber.messenger.Team() == author);
        return subscriber.Hears(kind, author) && !Deliver(subscriber.messenger, notification);
    });
}

void Subscribers::NotifyAll(const BMessage& notification) {
    std::erase_if(m_subscribers, [&](const Subscriber& subscriber) {
        return !Deliver(subscriber.messenger, notification);
    });
}
