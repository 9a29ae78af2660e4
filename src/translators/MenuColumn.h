#pragma once

#include "translators/KindMenu.h"

class BView;
class LibMenuButton;

/// What the controls of the mail, People and LDIF panels send.
constexpr uint32 kMappingChanged = 'itmc';

/// Adds a labelled menu to the panel, below the panel's last view.
LibMenuButton* AppendMenu(BView& panel, const char* name, const char* label, float divider,
                          float width = 150);

/// A telephone menu, and what a warning calls it.
struct PhoneChoice {
    const KindMenu* menu;
    const char* name;
};

/// False, after a warning, when both menus convert to the same kind.
bool CheckDistinct(PhoneChoice first, PhoneChoice second);
