#pragma once

// Boxes with a printf-style text of any length and an "OK" button. Any thread may show them. All
// but LibInfoNoWait return when the box is closed, so don't hold the store lock meanwhile.

[[gnu::format(printf, 1, 2)]] void LibError(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void LibWarning(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void LibInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void LibInfoNoWait(const char* format, ...);
