#pragma once

#include "platform/interface/InputGrab.h"
#include "platform/interface/menus/MenuWindow.h"

#include <optional>
#include <string>
#include <vector>

/// Follows the mouse and the keyboard through open menus until the user chooses or gives up.
///
/// It runs in the thread that opened the menu and keeps that thread's locks, so nothing can change
/// the items meanwhile. Each `Track` returns the choice, not yet invoked, or null.
class MenuTracker {
public:
    /// Without a pressed item the bar opens for the keyboard.
    BMenuItem* TrackBar(BMenu& bar, BMenuItem* pressed);
    BMenuItem* TrackPopUp(BMenu& menu, BPoint screenPoint);
    BMenuItem* TrackDropDown(BMenu& menu, BRect button);

private:
    struct Level {
        BMenu* menu;
        /// Null for the bar.
        MenuWindow* window;
    };
    struct Hit {
        size_t level;
        /// Null unless the pointer is on an enabled item.
        BMenuItem* item;
    };

    BMenuItem* Run();
    void Finish(BMenuItem* choice);
    void Open(BMenu& menu, BRect anchor, MenuWindow::Placement placement);
    void CloseFrom(size_t level);
    void Select(size_t level, BMenuItem* item);
    void ShowSubmenuOf(size_t level);

    std::optional<Hit> HitTest(BPoint screenPoint) const;
    void MouseMoved(BPoint screenPoint);
    void MouseDown(BPoint screenPoint);
    void MouseUp(BPoint screenPoint);
    void WheelTurned(float notches);
    void TimerFired();

    void KeyDown(const BMessage& message);
    size_t KeyLevel() const;
    void MoveSideways(size_t level, int32 direction);
    bool MoveInMatrix(size_t level, char key);
    void MoveInColumn(size_t level, char key);
    void Activate(size_t level);
    void TypeAhead(size_t level, const char* bytes);
    void SelectByKey(size_t level, BMenuItem* item);
    static BMenuItem* NextEnabled(const BMenu& menu, int32 from, int32 direction);

    InputGrab m_grab;
    std::vector<Level> m_levels;
    BMenuItem* m_choice = nullptr;
    bool m_finished = false;

    BRect m_button;
    BPoint m_origin;
    BPoint m_pointer;
    /// Whether a release counts: not when it only ends the click that opened the menu.
    bool m_armed = false;
    /// The button that opened the menu is still held.
    bool m_dragging = false;

    /// What `TimerFired` does next: scroll the level, or else show its selected item's submenu.
    bigtime_t m_deadline = B_INFINITE_TIMEOUT;
    size_t m_timerLevel = 0;
    int32 m_scrollDirection = 0;

    std::string m_typed;
    bigtime_t m_typedAt = 0;
};
