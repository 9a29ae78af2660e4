#pragma once

#include "foundation/text/LibString.h"
#include "model/events/pimStatusList.h"

#include <array>

class pimEvent;

/// A named set of the statuses that the calendar shows. Filters compare by name.
class pimEventFilter {
public:
    explicit pimEventFilter(const char* name = "") : m_name(name) { Init(); }

    /// Shows every status.
    void Init() { m_shown.fill(true); }

    const LibString& Name() const { return m_name; }
    void SetName(const char* name) { m_name = name; }
    bool Shows(pimStatus status) const;
    void SetShown(pimStatus status, bool shown);

    /// Whether the event is hidden, which goes by its first occurrence alone.
    bool IsFiltered(const pimEvent* event) const;

    bool operator==(const pimEventFilter& other) const { return m_name == other.m_name; }
    bool operator>(const pimEventFilter& other) const { return m_name > other.m_name; }

    void Archive(BMessage& archive) const;
    void Restore(const BMessage& archive, int32 index = 0);
    void PrintToStream() const;

private:
    LibString m_name;
    std::array<bool, std::size(kAllStatuses)> m_shown;
};
