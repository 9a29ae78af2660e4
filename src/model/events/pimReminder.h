/*
 * Holds the two ways of alerting the user in one array, together with the lead time and a forward
 * flag. The named accessors pick fixed entries, while archiving and printing loop over the array
 * by index.
 */
#pragma once

#include "model/events/pimReminderDestination.h"

#include <array>

class BMessage;

/// How, and how long before an event, the user is alerted.
class pimReminder {
public:
    // The count must stay last, because it sizes the array.
    enum : int32 { kAlert, kSound, kDestinationCount };

    // The index is not checked and must be below `kDestinationCount`.
    const pimReminderDestination& Destination(int32 index) const { return m_destinations[index]; }
    pimReminderDestination& Destination(int32 index) { return m_destinations[index]; }
    const pimReminderDestination& Alert() const { return Destination(kAlert); }
    pimReminderDestination& Alert() { return Destination(kAlert); }
    const pimReminderDestination& Sound() const { return Destination(kSound); }
    pimReminderDestination& Sound() { return Destination(kSound); }
    // Names each destination, so a further kind has to be added here too.
    bool AnyActive() const { return Alert().IsActive() || Sound().IsActive(); }

    /// Before the event's start.
    int32 NotifyMinutes() const { return m_notifyMinutes; }
    void SetNotifyMinutes(int32 minutes) { m_notifyMinutes = minutes; }
    /// Only stored.
    bool Forward() const { return m_forward; }
    void SetForward(bool forward) { m_forward = forward; }

    bool operator==(const pimReminder&) const = default;

    void Archive(BMessage& archive) const;
    void Restore(const BMessage& archive);
    void PrintToStream() const;

private:
    std::array<pimReminderDestination, kDestinationCount> m_destinations;
    bool m_forward = false;
    int32 m_notifyMinutes = 15;
};
