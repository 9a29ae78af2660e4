#include "platform/interface/menus/MenuTracker.h"

#include "platform/display/DesktopCursor.h"
#include "platform/interface/menus/BMenu.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/support/BAutolock.h"
#include "platform/support/Clock.h"

#include <algorithm>
#include <cmath>

namespace {

/// Long enough to cross other items on the way into an open submenu.
constexpr bigtime_t kSubmenuDelay = 200'000;
constexpr bigtime_t kScrollInterval = 30'000;
constexpr float kScrollStep = 19;
constexpr float kWheelStep = 3 * kScrollStep;
constexpr float kClickTolerance = 6;

} // namespace

BMenuItem* MenuTracker::TrackBar(BMenu& bar, BMenuItem* pressed) {
    BMenuItem* first = pressed ? pressed : NextEnabled(bar, -1, 1);
    if (!first || !first->IsEnabled())
        return nullptr;
    if (pressed && !pressed->Submenu())
        return pressed;

    m_levels.push_back({&bar, nullptr});
    Select(0, first);
    if (pressed)
        ShowSubmenuOf(0);
    else
        Activate(0);
    return Run();
}

BMenuItem* MenuTracker::TrackPopUp(BMenu& menu, BPoint screenPoint) {
    Open(menu, BRect(screenPoint, screenPoint), MenuWindow::Placement::AtPoint);
    return Run();
}

BMenuItem* MenuTracker::TrackDropDown(BMenu& menu, BRect button) {
    m_button = button;
    Open(menu, button, MenuWindow::Placement::Below);
    BMenuItem* marked = menu.IsRadioMode() ? menu.FindMarked() : nullptr;
    if (marked && marked->IsEnabled()) {
        m_levels[0].window->Reveal(*marked, true);
        Select(0, marked);
    }
    return Run();
}

BMenuItem* MenuTracker::Run() {
    DesktopCursor::Get().SetCursor(B_HAND_CURSOR);
    m_origin = m_pointer = m_grab.InitialPointer();
    m_dragging = m_grab.InitialButtons() != 0;
    while (!m_finished) {
        const BMessage event = m_grab.Next(
            m_deadline == B_INFINITE_TIMEOUT ? B_INFINITE_TIMEOUT
                                             : std::max<bigtime_t>(m_deadline - system_time(), 0));
        const BPoint where = event.FindPoint("screen_where");
        switch (event.what) {
        case 0:
            TimerFired();
            break;
        case B_MOUSE_MOVED:
            MouseMoved(where);
            break;
        case B_MOUSE_DOWN:
            MouseDown(where);
            break;
        case B_MOUSE_UP:
            MouseUp(where);
            break;
        case B_MOUSE_WHEEL_CHANGED:
            WheelTurned(event.FindFloat("delta_y"));
            break;
        case B_KEY_DOWN:
            KeyDown(event);
            break;
        case InputGrab::kCancelled:
            Finish(nullptr);
            break;
        }
    }
    CloseFrom(0);
    return m_choice;
}

void MenuTracker::Finish(BMenuItem* choice) {
    m_choice = choice;
    m_finished = true;
}

void MenuTracker::Open(BMenu& menu, BRect anchor, MenuWindow::Placement placement) {
    auto* window = new MenuWindow(menu, anchor, placement);
    m_levels.push_back({&menu, window});
    window->Show();
}

void MenuTracker::CloseFrom(size_t level) {
    m_deadline = B_INFINITE_TIMEOUT;
    for (; m_levels.size() > level; m_levels.pop_back()) {
        if (m_levels.back().window)
            m_levels.back().window->Dismiss();
        else
            Select(0, nullptr);
    }
}

void MenuTracker::Select(size_t level, BMenuItem* item) {
    BMenu* menu = m_levels[level].menu;
    const BAutolock lock(menu->Window());
    menu->Select(item);
    menu->Window()->UpdateIfNeeded();
}

// Leaves open, below the level, just the submenu of its selected item.
void MenuTracker::ShowSubmenuOf(size_t level) {
    BMenu* menu = m_levels[level].menu;
    BMenu* submenu = menu->m_selected ? menu->m_selected->Submenu() : nullptr;
    const bool isOpen = level + 1 < m_levels.size() && m_levels[level + 1].menu == submenu;
    CloseFrom(isOpen ? level + 2 : level + 1);
    if (!submenu || isOpen)
        return;

    BAutolock lock(menu->Window());
    BRect anchor = menu->ConvertToScreen(menu->m_selected->Frame());
    lock.Unlock();
    if (m_levels[level].window) {
        Open(*submenu, anchor, MenuWindow::Placement::Beside);
    } else {
        anchor.bottom += 1;
        Open(*submenu, anchor, MenuWindow::Placement::Below);
    }
}

std::optional<MenuTracker::Hit> MenuTracker::HitTest(BPoint screenPoint) const {
    for (size_t level = m_levels.size(); level-- > 0;) {
        const auto [menu, window] = m_levels[level];
        const BAutolock lock(menu->Window());
        const BPoint where = menu->ConvertFromScreen(screenPoint);
        if (menu->Bounds().Contains(where)) {
            BMenuItem* item = menu->ItemUnder(where);
            return Hit{level, item && item->IsEnabled() ? item : nullptr};
        }
        if (window && window->Frame().Contains(screenPoint))
            return Hit{level, nullptr};
    }
    return std::nullopt;
}

void MenuTracker::MouseMoved(BPoint screenPoint) {
    m_pointer = screenPoint;
    m_armed = m_armed ||
              std::hypot(screenPoint.x - m_origin.x, screenPoint.y - m_origin.y) > kClickTolerance;
    if (m_scrollDirection != 0)
        m_deadline = B_INFINITE_TIMEOUT;
    m_scrollDirection = 0;

    const std::optional<Hit> hit = HitTest(screenPoint);
    const size_t path = hit ? hit->level : m_levels.size() - 1;
    for (size_t level = 0; level < path; ++level)
        Select(level, m_levels[level + 1].menu->Superitem());
    if (!hit) {
        m_deadline = B_INFINITE_TIMEOUT;
        if (m_levels.back().window)
            Select(m_levels.size() - 1, nullptr);
        return;
    }

    const auto [menu, window] = m_levels[hit->level];
    if (!window) {
        if (hit->item) {
            Select(0, hit->item);
            ShowSubmenuOf(0);
        }
        return;
    }
    m_scrollDirection = window->ScrollDirectionAt(screenPoint);
    if (m_scrollDirection != 0)
        m_deadline = system_time();
    else if (hit->item != menu->m_selected || hit->level != m_timerLevel ||
             m_deadline == B_INFINITE_TIMEOUT)
        m_deadline = system_time() + kSubmenuDelay;
    m_timerLevel = hit->level;
    Select(hit->level, hit->item);
}

void MenuTracker::MouseDown(BPoint screenPoint) {
    const std::optional<Hit> hit = HitTest(screenPoint);
    const bool onBar = hit && !m_levels[hit->level].window;
    if (!hit || (onBar && (!hit->item || hit->item == m_levels[0].menu->m_selected))) {
        Finish(nullptr);
        return;
    }
    m_armed = true;
    m_dragging = false;
    MouseMoved(screenPoint);
    if (m_scrollDirection == 0)
        ShowSubmenuOf(hit->level);
}

void MenuTracker::MouseUp(BPoint screenPoint) {
    const bool dragged = m_dragging && m_armed;
    m_dragging = false;
    if (!m_armed)
        return;
    const std::optional<Hit> hit = HitTest(screenPoint);
    if (hit && hit->item && !hit->item->Submenu())
        Finish(hit->item);
    else if (!hit && dragged && !m_button.Contains(screenPoint))
        Finish(nullptr);
}

void MenuTracker::WheelTurned(float notches) {
    const std::optional<Hit> hit = HitTest(m_pointer);
    const size_t level = hit && m_levels[hit->level].window ? hit->level : m_levels.size() - 1;
    MenuWindow* window = m_levels[level].window;
    if (!window || !window->ScrollBy(notches * kWheelStep))
        return;
    CloseFrom(level + 1);
    if (hit)
        MouseMoved(m_pointer);
}

void MenuTracker::TimerFired() {
    // Closing what lies below also clears the deadline.
    ShowSubmenuOf(m_timerLevel);
    if (m_scrollDirection != 0 && m_levels[m_timerLevel].window->ScrollBy(
                                      static_cast<float>(m_scrollDirection) * kScrollStep))
        m_deadline = system_time() + kScrollInterval;
}
