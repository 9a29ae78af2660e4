#pragma once

#include "platform/support/BPoint.h"
#include "platform/support/Clock.h"

/// Tells double clicks from single ones.
class qDoubleSelected {
public:
    qDoubleSelected();
    virtual ~qDoubleSelected() = default;

    /// Call it for every click. True when this one came soon after, and close to, the last; so a
    /// third click is a double click too.
    bool IsSelected(BPoint where);

private:
    BPoint m_lastPoint;
    bigtime_t m_clickSpeed = 0;
    bigtime_t m_lastTime = 0;
};
