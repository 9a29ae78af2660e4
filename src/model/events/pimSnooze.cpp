/*
 * Saves, restores and prints the snooze settings. The action is stored as a bool, so restoring
 * gives either snooze or dismiss.
 */
#include "model/events/pimSnooze.h"

#include "platform/app/BMessage.h"

#include <cstdio>

void pimSnooze::Archive(BMessage& archive) const {
    archive.AddInt32("delay", m_delay);
    archive.AddInt32("auto_snooze", m_autoSnooze);
    archive.AddInt32("stop_tries", m_stopTries);
    archive.AddBool("snooze_default", m_action == kSnooze);
}

void pimSnooze::Restore(const BMessage& archive) {
    // Has to come before the finds, or it would overwrite what they read.
    SetDefault();
    archive.FindInt32("delay", &m_delay);
    archive.FindInt32("auto_snooze", &m_autoSnooze);
    archive.FindInt32("stop_tries", &m_stopTries);
    // Snoozing is the starting choice.
    bool snoozes = true;
    archive.FindBool("snooze_default", &snoozes);
    m_action = snoozes ? kSnooze : kDismiss;
}

void pimSnooze::PrintToStream() const {
    std::fprintf(stderr, "pimSnooze: delay %d, auto %d, stop %d, action %d\n", m_delay,
                 m_autoSnooze, m_stopTries, m_action);
}
