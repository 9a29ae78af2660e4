#pragma once

#include "foundation/text/LibString.h"

/// One way of reminding.
class pimReminderDestination {
public:
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    /// For a sound, the name of its file in the user's sounds folder.
    const LibString& Location() const { return m_location; }
    void SetLocation(const char* location) { m_location = location; }

    bool operator==(const pimReminderDestination&) const = default;

    void PrintToStream() const;

private:
    bool m_active = false;
    LibString m_location;
};
