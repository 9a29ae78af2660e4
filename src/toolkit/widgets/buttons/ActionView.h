#pragma once

#include "platform/interface/BView.h"

/// A dialog's strip of equally wide buttons behind a dividing line, spread evenly in a row or
/// stacked. It follows the right and bottom edges, and its buttons post to the window.
class ActionView : public BView {
public:
    ActionView(BRect frame, const char* name, int16 buttonCount, int16 buttonWidth,
               orientation direction = B_HORIZONTAL);

    void CreateButton(int32 index, const char* name, const char* label, uint32 command);
    /// In the order of creation; null when there is none.
    BView* ButtonAt(int32 index) const { return ChildAt(index); }

    /// An unknown name does nothing.
    void SetLabel(const char* name, const char* label);
    void SetEnabled(const char* name, bool enabled);
    /// Makes the last button the default.
    void MakeDefault();

    void Draw(BRect updateRect) override;

private:
    BRect ButtonFrame(int32 index) const;

    int16 m_buttonCount;
    int16 m_buttonWidth;
    orientation m_orientation;
};
