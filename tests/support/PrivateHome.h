#pragma once

#include <string>

/// Points this process and its children at a fresh home, runtime folder and offscreen display, so
/// that they never meet the user's settings or running programs. Make one before any thread starts.
class PrivateHome {
public:
    PrivateHome();
    ~PrivateHome();
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

private:
    std::string m_path;
};

/// Ends the process without running static destructors under threads that are still alive.
/// Leaks are still reported.
[[noreturn]] void EndProcess(int status);
