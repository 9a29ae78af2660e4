#pragma once

#include <string>

/// Puts scripts in front of $PATH for as long as it lives. Each records its arguments, one a
/// line, followed by its standard input.
class FakeTools {
public:
    FakeTools();
    ~FakeTools();

    void Add(const std::string& name, int exitStatus = 0);

    /// Waits for the tool's next run and returns what it recorded; empty when it never ran.
    std::string TakeRun(const std::string& name);

private:
    std::string m_folder;
    std::string m_oldPath;
};
