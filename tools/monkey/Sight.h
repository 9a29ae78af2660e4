#pragma once

#include "platform/display/SimulatedDesktop.h"

/// What the monkey sees of one window. It holds no pointer, since the program does not stand still.
struct Sight {
    enum class Kind { Plain, Menu, Alert, FilePanel };

    /// A view that shows, or an item of a menu.
    struct Target {
        std::string name;
        BRect frame; ///< On the screen.
        size_t weight = 1;
    };

    /// Of a window whose thread is busy it sees only the frame.
    explicit Sight(const SimulatedDesktop::ShownWindow& shown);

    BMessenger window;
    BRect frame;
    Kind kind = Kind::Plain;
    std::string className = "(busy)";
    /// Never empty. Of an alert or a menu, only what can be chosen.
    std::vector<Target> targets;
    /// The titles in its menu bar.
    std::vector<Target> menus;
    std::vector<Target> textFields;
};
