#pragma once

#include <string>

/// A path in the repository, such as "tests/foundation/xml/data/entities.xml".
std::string SourcePath(const std::string& relative);

/// A path in the build folder, such as "bin/Quarry".
std::string BuildPath(const std::string& relative);

/// A path in this process's private home, which is removed when the process ends.
std::string HomePath(const std::string& relative);

/// The whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

/// Replaces the file, making its folders first.
void WriteFile(const std::string& path, const std::string& content);
