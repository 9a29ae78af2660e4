/*
 * Compares each click with the one before it in time and place, then keeps it as the new
 * reference, paired or not.
 */
#include "toolkit/widgets/lists/qDoubleSelected.h"

#include "platform/interface/InterfaceConstants.h"

#include <cmath>
#include <utility>

namespace {

// Exclusive on each axis: a move of 3 still pairs, 4 does not.
constexpr float kReach = 4;

} // namespace

qDoubleSelected::qDoubleSelected() {
    get_click_speed(&m_clickSpeed);
}

bool qDoubleSelected::IsSelected(BPoint where) {
    const bigtime_t now = system_time();
    const bigtime_t pause = now - std::exchange(m_lastTime, now);
    const BPoint distance = where - std::exchange(m_lastPoint, where);
    return pause <= m_clickSpeed && std::abs(distance.x) < kReach && std::abs(distance.y) < kReach;
}
