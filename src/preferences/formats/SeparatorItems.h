#pragma once

#include "foundation/text/LibString.h"
#include "toolkit/widgets/menus/CommandMessage.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

// Menu items such as ", (Comma)", whose label begins with the character that they stand for.

struct Separator {
    char character;
    const char* name;

    LibString Label() const { return LibString().Formatted("%c (%s)", character, name); }
};

inline constexpr Separator kColon{':', "Colon"};
inline constexpr Separator kComma{',', "Comma"};
inline constexpr Separator kPeriod{'.', "Period"};
inline constexpr Separator kSpace{' ', "Space"};

inline void AddSeparators(LibMenuButton& menu, std::initializer_list<Separator> separators,
                          uint32 command) {
    for (const Separator& separator : separators)
        menu.AddItem(separator.Label(), NewCommandMessage(command));
}

/// The mark stays where it is when the menu does not offer the character.
inline void MarkSeparator(LibMenuButton& menu, char character) {
    for (const Separator& separator : {kColon, kComma, kPeriod, kSpace}) {
        if (separator.character == character)
            menu.SetText(separator.Label());
    }
}

inline char MarkedSeparator(const LibMenuButton& menu) {
    return menu.Text()[0];
}
