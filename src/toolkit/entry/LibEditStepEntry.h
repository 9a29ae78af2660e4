#pragma once

#include "toolkit/entry/LibEditEntry.h"

/// An entry in which '+' and '-' cannot be typed: they step the value and post the edit command.
class LibEditStepEntry : public LibEditEntry {
public:
    using LibEditEntry::LibEditEntry;

    bool CheckChar(char& key) override;

protected:
    /// Moves the value up (1) or down (-1) and shows it; false when there is no value to move.
    virtual bool Step(int32 direction) = 0;
};
