#pragma once

#include "foundation/text/LibString.h"
#include "preferences/LibPreferenceView.h"

/// A panel with controls that report a change late or never, as an entry does while it has the
/// focus. It finds such changes by comparing what the controls hold with what they held.
class PrefEntryView : public LibPreferenceView {
public:
    using LibPreferenceView::LibPreferenceView;

    void FinishEdit() override {
        if (HasPendingEdit())
            Dirty(true);
        NoteContents();
    }
    bool HasPendingEdit() const override { return Contents() != m_noted; }

protected:
    /// Any text that changes when one of those controls does.
    virtual LibString Contents() const = 0;
    /// Call it after filling the controls.
    void NoteContents() { m_noted = Contents(); }

private:
    LibString m_noted;
};
