#pragma once

#include <string>

/// Points this process and its children at a fresh home, runtime folder and offscreen display, so
/// that they never meet the user's settings or running programs. Make one before any thread starts.
class PrivateHome {
public:
    PrivateHome();
    /// At this path, which must not exist yet.
    explicit PrivateHome(std::string path);
    ~PrivateHome();
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    const std::string& Path() const { return m_path; }

private:
    void Populate();

    std::string m_path;
};

/// Ends the process without running static destructors under threads that are still alive.
/// Leaks are still reported.
[[noreturn]] void EndProcess(int status);
