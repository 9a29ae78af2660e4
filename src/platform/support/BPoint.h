/*
 * Provides a pair of float coordinates with arithmetic by component, usable in constant
 * expressions. Set and the compound operators assign a whole new point, so each formula exists
 * once.
 */
#pragma once

class BPoint {
public:
    constexpr BPoint() = default;
    constexpr BPoint(float newX, float newY) : x(newX), y(newY) {}

    constexpr void Set(float newX, float newY) { *this = BPoint(newX, newY); }

    constexpr BPoint operator-() const { return {-x, -y}; }
    constexpr BPoint operator+(BPoint other) const { return {x + other.x, y + other.y}; }
    constexpr BPoint operator-(BPoint other) const { return {x - other.x, y - other.y}; }
    constexpr BPoint& operator+=(BPoint other) { return *this = *this + other; }
    constexpr BPoint& operator-=(BPoint other) { return *this = *this - other; }
    /* Compares exactly, without a tolerance for rounding. */
    constexpr bool operator==(const BPoint&) const = default;

    float x = 0;
    float y = 0;
};

inline constexpr BPoint B_ORIGIN;
