#pragma once

#include "toolkit/entry/LibEditEntry.h"

/// An entry that posts a command to its window after every accepted key.
class LibEditUpdateEntry : public LibEditEntry {
public:
    LibEditUpdateEntry(BRect frame, const char* name, uint32 updateCommand,
                       uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);
    LibEditUpdateEntry(BPoint leftTop, float width, const char* name, uint32 updateCommand,
                       uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);

    void ValueChanged() override;

private:
    uint32 m_updateCommand;
};
