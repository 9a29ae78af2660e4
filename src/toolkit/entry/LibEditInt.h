/*
 * Fixes the numeric entry to int and sets the matching format, with which the base class prints
 * its value.
 */
#pragma once

#include "toolkit/entry/LibEditNumber.h"

/// A whole number.
class LibEditInt : public LibEditNumber<int> {
public:
    LibEditInt(BPoint leftTop, const char* name, int32 digits,
               uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP)
        : LibEditNumber(leftTop, name, digits, resizingMode) {
        SetFormat("%d");
    }
};
