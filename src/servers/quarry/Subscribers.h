#pragma once

#include "platform/app/BMessenger.h"

#include <set>
#include <vector>

class BMessage;

/// The programs that are told of changes. One that has ended is forgotten.
class Subscribers {
public:
    void Add(const BMessenger& subscriber);
    void Remove(team_id team);

    /// While a program has a kind suspended, its own changes to that kind are not echoed to it,
    /// then or later. Other programs hear of them as usual.
    void SetSuspended(team_id team, uint32 kind, bool suspended);
    bool AnyoneHears(uint32 kind, team_id author) const;

    void NotifyChange(BMessage notification, uint32 kind, team_id author);
    void NotifyAll(const BMessage& notification);

private:
    struct Subscriber {
        bool Hears(uint32 kind, team_id author) const;

        BMessenger messenger;
        std::set<uint32> suspendedKinds;
    };

    std::vector<Subscriber> m_subscribers;
};
