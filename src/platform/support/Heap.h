#pragma once

/// Asks the system to back the heap of this process with large pages, where it offers them. Opening
/// a big data file otherwise spends more time on page faults than on its records. In exchange, the
/// process keeps what it frees for its own reuse. `BApplication` calls this; later calls do
/// nothing.
void UseLargePagesForHeap();
