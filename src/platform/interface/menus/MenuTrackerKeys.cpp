/*
 * Turns key presses into moves of the selection, submenu changes or the end of tracking. `KeyDown`
 * picks the level that has the keys, sends printable text to `TypeAhead` and leaves the rest to
 * the handlers for grids, columns and sideways moves. Moves to another item go through
 * `SelectByKey`, and `NextEnabled` finds the target along a list. The handlers share `m_levels`,
 * which must not be empty, and the text typed so far with its time.
 */
#include "platform/interface/menus/BMenu.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/MenuTracker.h"
#include "platform/support/Clock.h"

#include <algorithm>
#include <strings.h>

namespace {

// In microseconds, the unit of `system_time`, so one second.
constexpr bigtime_t kTypingPause = 1'000'000;

} // namespace

void MenuTracker::KeyDown(const BMessage& message) {
    const char* bytes = message.FindString("bytes");
    if (!bytes || (message.FindInt32("modifiers") & B_COMMAND_KEY))
        return;
    const size_t level = KeyLevel();
    const bool spelling = !m_typed.empty() && system_time() - m_typedAt < kTypingPause;
    const char key = bytes[0];
    // Without the cast, the bytes of a non-ASCII letter could be negative and pass for control
    // keys. A space belongs to the search only while a word is being spelt; otherwise it activates
    // the selected item.
    if (static_cast<uint8>(key) > B_SPACE || (key == B_SPACE && spelling)) {
        TypeAhead(level, bytes);
        return;
    }

    m_typed.clear();
    if (m_levels[level].menu->Layout() == B_ITEMS_IN_MATRIX && MoveInMatrix(level, key))
        return;
    switch (key) {
    case B_ESCAPE:
        // A submenu closes alone and leaves its parent open. A menu right under the bar ends the
        // tracking, as the bar has no window.
        if (level > 0 && m_levels[level - 1].window)
            CloseFrom(level);
        else
            Finish(nullptr);
        break;
    case B_FUNCTION_KEY:
        if (message.FindInt32("key") == B_F10_KEY)
            Finish(nullptr);
        break;
    case B_ENTER:
    case B_SPACE:
        Activate(level);
        break;
    case B_LEFT_ARROW:
    case B_RIGHT_ARROW:
        MoveSideways(level, key == B_LEFT_ARROW ? -1 : 1);
        break;
    default:
        MoveInColumn(level, key);
    }
}

// A submenu that the mouse has opened but not entered does not have the keys yet.
size_t MenuTracker::KeyLevel() const {
    const size_t last = m_levels.size() - 1;
    const bool entered = m_levels[last].menu->m_selected != nullptr;
    return !entered && last > 0 && m_levels[last - 1].window ? last - 1 : last;
}

void MenuTracker::MoveSideways(size_t level, int32 direction) {
    const auto [menu, window] = m_levels[level];
    if (direction > 0 && window && menu->m_selected && menu->m_selected->Submenu()) {
        Activate(level);
    } else if (direction < 0 && level > 0 && m_levels[level - 1].window) {
        CloseFrom(level);
    } else if (!m_levels[0].window) {
        const BMenu& bar = *m_levels[0].menu;
        // This also closes the menu under the old item, before `Activate` opens the one under the
        // new item.
        SelectByKey(0, NextEnabled(bar, bar.IndexOf(bar.m_selected), direction));
        if (bar.m_selected->Submenu())
            Activate(0);
    }
}

bool MenuTracker::MoveInMatrix(size_t level, char key) {
    const BMenu& menu = *m_levels[level].menu;
    if (!menu.m_selected || key < B_LEFT_ARROW || key > B_DOWN_ARROW)
        return false;
    const BRect frame = menu.m_selected->Frame();
    BPoint next((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
    if (key == B_LEFT_ARROW || key == B_RIGHT_ARROW)
        next.x += key == B_LEFT_ARROW ? -frame.Width() : frame.Width();
    else
        next.y += key == B_UP_ARROW ? -frame.Height() : frame.Height();

    BMenuItem* item = menu.ItemUnder(next);
    if (item && item->IsEnabled())
        SelectByKey(level, item);
    // Only a left arrow that finds no item is passed on, so that `MoveSideways` can close a
    // submenu. A disabled neighbour uses up the key without a move.
    return item || key != B_LEFT_ARROW;
}

void MenuTracker::MoveInColumn(size_t level, char key) {
    const auto [menu, window] = m_levels[level];
    if (!window || menu->CountItems() == 0)
        return;
    const int32 current = menu->IndexOf(menu->m_selected);
    const int32 last = menu->CountItems() - 1;
    // The 1 turns a rectangle's height into pixel rows: an area 200 high with items 19 high makes
    // a page of 10.
    const auto page =
        static_cast<int32>(window->ItemArea().Height() / (menu->ItemAt(0)->Frame().Height() + 1));
    switch (key) {
    case B_DOWN_ARROW:
    case B_TAB:
        return SelectByKey(level, NextEnabled(*menu, current, 1));
    case B_UP_ARROW:
        return SelectByKey(level, NextEnabled(*menu, std::max(current, 0), -1));
    case B_HOME:
        return SelectByKey(level, NextEnabled(*menu, -1, 1));
    case B_END:
        return SelectByKey(level, NextEnabled(*menu, 0, -1));
    case B_PAGE_DOWN:
        // Starts one past the target so that the target is tried first. In a menu of 9 items,
        // index 3 plus a page of 10 is cut to 8, and the search goes from 9 down to 8, then
        // further up past disabled items.
        return SelectByKey(level, NextEnabled(*menu, std::min(current + page, last) + 1, -1));
    case B_PAGE_UP:
        return SelectByKey(level, NextEnabled(*menu, std::max(current - page, 0) - 1, 1));
    }
}

void MenuTracker::Activate(size_t level) {
    BMenuItem* item = m_levels[level].menu->m_selected;
    if (!item || !item->Submenu()) {
        Finish(item);
        return;
    }
    ShowSubmenuOf(level);
    // Needs the level that `ShowSubmenuOf` opens. The selection made here is what lets `KeyLevel`
    // give the submenu the keys.
    SelectByKey(level + 1, NextEnabled(*item->Submenu(), -1, 1));
}

void MenuTracker::TypeAhead(size_t level, const char* bytes) {
    // The same letter again steps through the items that start with it.
    if (system_time() - m_typedAt >= kTypingPause || m_typed == bytes)
        m_typed.clear();
    // A new search starts after the selected item, a longer one at it: "s" may select "Save", and
    // "sa" then stays there.
    const int32 skip = m_typed.empty() ? 1 : 0;
    m_typed += bytes;
    m_typedAt = system_time();

    const BMenu& menu = *m_levels[level].menu;
    const int32 start = std::max(menu.IndexOf(menu.m_selected) + skip, 0);
    for (int32 i = 0; i < menu.CountItems(); ++i) {
        BMenuItem* item = menu.ItemAt((start + i) % menu.CountItems());
        if (item->IsEnabled() && strncasecmp(item->Label(), m_typed.c_str(), m_typed.size()) == 0)
            return SelectByKey(level, item);
    }
}

void MenuTracker::SelectByKey(size_t level, BMenuItem* item) {
    if (!item)
        return;
    CloseFrom(level + 1);
    if (m_levels[level].window)
        m_levels[level].window->Reveal(*item);
    Select(level, item);
}

// Wraps around; `from` itself is tried last.
BMenuItem* MenuTracker::NextEnabled(const BMenu& menu, int32 from, int32 direction) {
    const int32 count = menu.CountItems();
    for (int32 step = 1; step <= count; ++step) {
        // Twice the count keeps the dividend from going negative: from -1, going back a full round
        // of 5 gives -1 - 5 + 10 = 4.
        BMenuItem* item = menu.ItemAt((from + step * direction + 2 * count) % count);
        if (item->IsEnabled())
            return item;
    }
    return nullptr;
}
