#pragma once

#include "platform/interface/BView.h"

class BStringView;

/// A panel with a bold label and a colon left of the divider; the control goes to the right of it.
class LibLabelControl : public BView {
public:
    /// A null label or colon leaves that text out.
    LibLabelControl(BRect frame, float divider, const char* name, const char* label,
                    float bottomInset, const char* colon = ":",
                    uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);

    const char* LabelText() const;
    /// Does nothing when the control was made without a label.
    void SetLabel(const char* label);
    /// To match the labels of entries nearby. It lasts until the next `SetLabel`.
    void SetLabelFont(const BFont* font);
    /// Only greys the texts.
    virtual void SetEnabled(bool enabled);

private:
    BStringView* AddText(BRect frame, const char* name, const char* text);

    BStringView* m_label = nullptr;
    BStringView* m_colon = nullptr;
};
