/*
 * Saves, restores and prints a reminder. The destinations share two field names in the archive and
 * are told apart only by their order.
 */
#include "model/events/pimReminder.h"

#include "platform/app/BMessage.h"

#include <cinttypes>
#include <cstdio>

void pimReminder::Archive(BMessage& archive) const {
    for (const pimReminderDestination& destination : m_destinations) {
        archive.AddBool("remind_type_active", destination.IsActive());
        archive.AddString("remind_type_location", destination.Location().View());
    }
    archive.AddBool("forward", m_forward);
    archive.AddInt32("remind_notify", m_notifyMinutes);
}

void pimReminder::Restore(const BMessage& archive) {
    // Entry 0 goes to the alert and entry 1 to the sound, so changing the enum's order would swap
    // them in stored events.
    for (int32 index = 0; index < kDestinationCount; ++index) {
        Destination(index).SetActive(archive.FindBool("remind_type_active", index));
        Destination(index).SetLocation(archive.FindString("remind_type_location", index));
    }
    m_forward = archive.FindBool("forward");
    // Whatever is found replaces the 15 minutes of a new reminder.
    m_notifyMinutes = archive.FindInt32("remind_notify");
}

void pimReminder::PrintToStream() const {
    std::fprintf(stderr, "Remind fwd %d, notify %" PRId32 "\n", m_forward, m_notifyMinutes);
    for (int32 index = 0; index < kDestinationCount; ++index) {
        std::fprintf(stderr, "\t%d) ", index);
        Destination(index).PrintToStream();
    }
}
