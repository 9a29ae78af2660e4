#pragma once

#include "foundation/time/qLocaleNumeric.h"
#include "toolkit/entry/LibEditNumber.h"

/// A number with a fixed count of decimal places. When emptied it stands for the value that was
/// last read from it, not the one last set.
class LibEditReal : public LibEditNumber<double> {
public:
    LibEditReal(BRect frame, const char* name, int32 digits, int32 decimalPlaces,
                uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);
    LibEditReal(BPoint leftTop, const char* name, int32 digits, int32 decimalPlaces,
                uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);

    /// Shows the value again with it.
    void SetDecimalSeparator(char separator);
    /// Lets the user type the decimal separator, if there are decimal places.
    void UpdateFormat();

    bool CheckChar(char& key) override;
    double ToNumber(const char* text) override;
    void SetValue(double value) override;

private:
    qLocaleNumeric m_numeric;
};
