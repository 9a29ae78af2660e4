#pragma once

#include <chrono>
#include <thread>

/// Waits until the condition holds; false when it still does not after a generous time.
template <typename Condition>
[[nodiscard]] bool Eventually(Condition condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 30s;
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}
