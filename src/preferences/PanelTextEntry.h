#pragma once

#include "toolkit/entry/LibEditEntry.h"

/// An entry of a panel. It posts its command with every change of its text, not only when it is
/// left: neither the Save button nor the list of panels waits for that.
class PanelTextEntry : public LibEditEntry {
public:
    struct Layout {
        const char* name;
        const char* frameName;
        const char* label;
        /// The room for the label, to the left of the entry.
        float divider;
        float width;
        int32 maxChars;
    };

    /// Adds an entry, in its labelled frame, to `parent`.
    static PanelTextEntry* AddTo(BView* parent, BPoint leftTop, const Layout& layout,
                                 uint32 command);

    /// The lower edge of its frame.
    float Bottom() const { return Parent()->Frame().bottom; }

    void KeyDown(const char* bytes, int32 numBytes) override;

protected:
    void EditedByCommand() override;

private:
    PanelTextEntry(BPoint leftTop, const Layout& layout, uint32 command);

    const uint32 m_command;
};
