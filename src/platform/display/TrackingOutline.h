#pragma once

#include "platform/support/BRect.h"

#include <QRasterWindow>

/// A rectangle's outline that follows the pointer above all windows.
class TrackingOutline : public QRasterWindow {
public:
    /// `outline` is its place on the screen while the pointer is at `pointer`.
    TrackingOutline(BRect outline, BPoint pointer);

    void Follow(BPoint pointer);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BRect m_aroundPointer;
};
