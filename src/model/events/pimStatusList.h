#pragma once

#include "platform/support/Types.h"

#include <vector>

class BMessage;

enum pimStatus : uint32 {
    kStatusNeedsAction = 'nact',
    kStatusTentative = 'tent',
    kStatusInProgress = 'work',
    kStatusCompleted = 'fini',
    kStatusCancelled = 'canl',
};

/// In the order of menus and of a filter's flags.
inline constexpr pimStatus kAllStatuses[] = {kStatusNeedsAction, kStatusTentative,
                                             kStatusInProgress, kStatusCompleted, kStatusCancelled};

/// Empty for a code that is none of the five.
const char* NameOfStatus(pimStatus status);

/// The status of each occurrence of an event. Those beyond the end of the list need action.
class pimStatusList {
public:
    int32 Size() const { return static_cast<int32>(m_statuses.size()); }
    auto begin() const { return m_statuses.begin(); }
    auto end() const { return m_statuses.end(); }

    /// Any index may be read.
    pimStatus At(int32 occurrence) const;
    /// These lengthen the list as needed. A negative index or an unknown name sets nothing.
    void Set(int32 occurrence, pimStatus status);
    void Set(int32 occurrence, const char* name);
    void Add(pimStatus status) { m_statuses.push_back(status); }
    /// Lengthens the list to at least `size` entries.
    void Expand(int32 size);
    void Clear() { m_statuses.clear(); }

    /// Whether every occurrence reads the same, however long the lists are.
    bool operator==(const pimStatusList& other) const;

    void Archive(BMessage& archive) const;
    void Restore(const BMessage& archive);
    void PrintToStream() const;

private:
    std::vector<pimStatus> m_statuses;
};
