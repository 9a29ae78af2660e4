#pragma once

#include "foundation/text/LibString.h"
#include "foundation/time/LibDate.h"

#include <memory>
#include <optional>
#include <vector>

class BMessage;
class pimEvent;

/// An entry of the holiday file.
struct Holiday {
    /// Those of the first region with this name.
    static std::vector<Holiday> OfRegion(const BMessage& holidayFile, const char* region);

    /// Empty when the rule gives no date.
    std::optional<LibDate> FirstDate() const;
    /// All day, and repeating unless the rule gives no date.
    std::unique_ptr<pimEvent> MakeEvent() const;
    /// Whether the event was made from this holiday, in whatever year, and is not deleted.
    bool IsSourceOf(const pimEvent& event) const;

    LibString name;
    LibDate start;
    LibString rule;
};
