#pragma once

#include "platform/support/Types.h"

class BMessage;

/// What happens to a reminder that is shown and not dismissed.
class pimSnooze {
public:
    enum SnoozeAction : int32 { kSnooze, kDismiss };

    void SetDefault() { *this = {}; }

    /// In minutes.
    int32 Delay() const { return m_delay; }
    void SetDelay(int32 minutes) { m_delay = minutes; }
    int32 AutoSnooze() const { return m_autoSnooze; }
    void SetAutoSnooze(int32 minutes) { m_autoSnooze = minutes; }
    /// Reminding stops after this many reminders.
    int32 StopTries() const { return m_stopTries; }
    void SetStopTries(int32 tries) { m_stopTries = tries; }
    SnoozeAction Action() const { return m_action; }
    void SetAction(SnoozeAction action) { m_action = action; }

    bool operator==(const pimSnooze&) const = default;

    void Archive(BMessage& archive) const;
    /// What the message lacks takes its default.
    void Restore(const BMessage& archive);
    void PrintToStream() const;

private:
    int32 m_delay = 5;
    int32 m_autoSnooze = 5;
    int32 m_stopTries = 3;
    SnoozeAction m_action = kSnooze;
};
