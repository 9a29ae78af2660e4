#pragma once

#include "model/records/pimAttachable.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

/// The choice between "Private", "Protected" and "Public".
class AccessMenu : public LibMenuButton {
public:
    AccessMenu(BPoint leftTop, float divider, float width, uint32 command);

    pimAccess Access() const;
    /// An unknown code changes nothing.
    void SetAccess(pimAccess access);
};
