#pragma once

#include <string>

/// Starts an X server and a window manager that last as long as this process, and points it and its
/// children at them. Call it before the first window is made.
[[nodiscard]] bool StartDesktop();

/// What a shell command prints, without its last line breaks.
std::string Output(const std::string& command);

/// Repeats the command until it prints the text; false when it still does not after a long time.
[[nodiscard]] bool Prints(const std::string& command, const std::string& text);
