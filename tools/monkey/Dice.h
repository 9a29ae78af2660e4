/*
 * Draws its random choices from one engine by remainders and plain arithmetic, since the results
 * of the standard distributions differ between libraries.
 */
#pragma once

#include "platform/support/BRect.h"

#include <cmath>
#include <random>

/// The same seed gives the same throws, whatever the standard library.
class Dice {
public:
    explicit Dice(uint32 seed) : m_engine(seed) {}

    size_t Below(size_t limit) { return m_engine() % limit; }
    bool Chance(size_t percent) { return Below(100) < percent; }
    float Between(float low, float high) {
        return std::floor(low + (high - low) * static_cast<float>(Below(1001)) / 1000);
    }
    BPoint Within(BRect area) {
        // Braces fix the order of the two throws, x before y; function arguments would not.
        return {Between(area.left, area.right), Between(area.top, area.bottom)};
    }

    const auto& Among(const auto& choices) { return choices[Below(std::size(choices))]; }
    /// Each choice has a `weight`.
    const auto& Weighted(const auto& choices) {
        size_t total = 0;
        for (const auto& choice : choices)
            total += choice.weight;
        auto choice = std::begin(choices);
        // With weights 300, 25 and 50, a throw of 310 passes the first, leaves 10 and stops at the
        // second. The total must be above zero.
        for (size_t left = Below(total); left >= choice->weight; ++choice)
            left -= choice->weight;
        return *choice;
    }

private:
    std::mt19937 m_engine;
};
