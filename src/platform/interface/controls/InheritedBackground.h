#pragma once

#include "platform/support/Color.h"

class BView;

/// Keeps a view in its parent's colour, unless the view's owner has chosen another.
class InheritedBackground {
public:
    /// Starts the view in the panel colour.
    explicit InheritedBackground(BView& view);

    /// To be called on every attach.
    void Adopt(BView& view);

private:
    rgb_color m_inherited;
};
