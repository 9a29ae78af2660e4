#pragma once

/// For a thread that runs until the process ends: from now on `exit` only flushes the streams,
/// as it does while a looper runs.
void SkipCleanupAtExit();
