/*
 * Offers the access levels as a menu whose items carry the same command, so the receiver reads the
 * choice through `Access`.
 */
#include "preferences/AccessMenu.h"

#include "platform/app/BMessage.h"

namespace {

constexpr struct {
    pimAccess access;
    const char* label;
} kLevels[] = {
    {kAccessPrivate, "Private"},
    {kAccessProtected, "Protected"},
    {kAccessPublic, "Public"},
};

} // namespace

AccessMenu::AccessMenu(BPoint leftTop, float divider, float width, uint32 command)
    : LibMenuButton(leftTop, "access", "Access", divider, width) {
    // Items follow the order of `kLevels`, since `Access` uses the selected index to look up the
    // table.
    for (const auto& level : kLevels)
        AddItem(level.label, new BMessage(command));
}

pimAccess AccessMenu::Access() const {
    const int32 index = CurrentSelection();
    // No selection counts as public.
    return index < 0 ? kAccessPublic : kLevels[index].access;
}

void AccessMenu::SetAccess(pimAccess access) {
    for (const auto& level : kLevels) {
        if (level.access == access)
            SetText(level.label);
    }
}
