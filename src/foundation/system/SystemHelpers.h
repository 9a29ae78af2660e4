#pragma once

#include "foundation/text/LibString.h"
#include "platform/support/Threads.h"

/// The name and version of the operating system. `out` stays as it is when they are unknown.
void LibGetOSVersion(LibString& out);

/// Starts the system's "shutdown" program without waiting for it.
void LibShutdown(bool restart);

/// Empty when the user has no name.
[[nodiscard]] LibString LibGetLogin();

/// Writes "2.50 MB", "1.50 KB" or "1024.00 bytes"; a unit is used above one of it.
void LibBytesToString(uint64 bytes, LibString& out, int decimals);
/// Reads a number, a blank, and "KB" or "MB". Any other text gives 0.
[[nodiscard]] uint64 LibStringToBytes(const char* text);

/// The user time of all threads of a program, in seconds.
[[nodiscard]] double lib_team_cpu_time(team_id team);
/// Both return 0.
int32 lib_suspend_team(team_id team);
int32 lib_resume_team(team_id team);
