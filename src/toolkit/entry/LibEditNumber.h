#pragma once

#include "toolkit/entry/LibEditFormattedEntry.h"

/// A right-aligned `int` or `double`. It is empty until a value is set, and accepts 0 to 100 until
/// it is given other limits.
template <typename T>
class LibEditNumber : public LibEditFormattedEntry {
public:
    /// Takes at most `digits` characters.
    LibEditNumber(BRect frame, const char* name, int32 digits,
                  uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);
    /// As wide as the digits need.
    LibEditNumber(BPoint leftTop, const char* name, int32 digits,
                  uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);

    /// A negative minimum also lets the user type '-'.
    void SetMinMax(T minimum, T maximum);

    /// 0 for text that is no number.
    virtual T ToNumber(const char* text);
    /// Neither of these holds the value to the limits.
    virtual void SetValue(T value);
    virtual T Value();
    /// Rewrites the text, and tells whether the value lies within the limits.
    bool Validate() override;

private:
    LibString ValueText() const;

    T m_value = 0;
    T m_minimum = 0;
    T m_maximum = 100;
};

extern template class LibEditNumber<int>;
extern template class LibEditNumber<double>;
