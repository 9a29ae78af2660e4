#pragma once

#include "platform/storage/BPath.h"

#include <string>
#include <string_view>
#include <vector>

/// Starts programs by argument vector; no shell takes part. The first element is a path, or a
/// name that is looked up along $PATH.
namespace ChildProcess {

using Arguments = std::vector<std::string>;

/// Unset when no folder of $PATH holds such a program.
BPath Find(const char* name);

/// Waits for the program. True when it ran and exited with status 0.
[[nodiscard]] bool Run(const Arguments& arguments, const char* workingFolder = nullptr);

/// The same, with `input` as the program's standard input.
[[nodiscard]] bool RunWithInput(const Arguments& arguments, std::string_view input);

/// Lets the program run on by itself, in a process group of its own.
status_t Start(const Arguments& arguments, pid_t* started = nullptr);

} // namespace ChildProcess
