/*
 * Shows a double with the decimal places and separator held in m_numeric. CheckChar limits where a
 * sign or separator can be typed, ToNumber turns the separator into a point for the base class's
 * parser, and SetValue writes the text without touching the base class's stored number.
 */
#include "toolkit/entry/LibEditReal.h"

#include <algorithm>

LibEditReal::LibEditReal(BRect frame, const char* name, int32 digits, int32 decimalPlaces,
                         uint32 resizingMode)
    : LibEditNumber(frame, name, digits, resizingMode) {
    m_numeric.SetDecimalPlaces(decimalPlaces);
    UpdateFormat();
}

LibEditReal::LibEditReal(BPoint leftTop, const char* name, int32 digits, int32 decimalPlaces,
                         uint32 resizingMode)
    : LibEditNumber(leftTop, name, digits, resizingMode) {
    m_numeric.SetDecimalPlaces(decimalPlaces);
    UpdateFormat();
}

void LibEditReal::SetDecimalSeparator(char separator) {
    // Read before the separator changes, because the current text can only be parsed with the old
    // one.
    const double value = Value();
    DisallowChar(static_cast<uint8>(m_numeric.GetDecimal()));
    m_numeric.SetDecimal(separator);
    UpdateFormat();
    SetValue(value);
}

void LibEditReal::UpdateFormat() {
    if (m_numeric.GetDecimalPlaces() > 0)
        AllowChar(static_cast<uint8>(m_numeric.GetDecimal()));
}

bool LibEditReal::CheckChar(char& key) {
    if (key != '-' && key != m_numeric.GetDecimal())
        return true;
    // The key replaces the selection, so a sign or separator in there does not count.
    int32 start = 0;
    int32 end = 0;
    GetSelection(&start, &end);
    std::string kept = Text();
    kept.erase(static_cast<size_t>(start), static_cast<size_t>(end - start));
    // In "-12" a second '-' is refused at every position, but accepted when the whole text is
    // selected. A first '-' is accepted only at the start.
    return kept.find(key) == std::string::npos && (key != '-' || start == 0);
}

// The number format reads in single precision, which would turn 1234567.89 into 1234567.88.
double LibEditReal::ToNumber(const char* text) {
    std::string plain = text;
    std::ranges::replace(plain, m_numeric.GetDecimal(), '.');
    return LibEditNumber::ToNumber(plain.c_str());
}

void LibEditReal::SetValue(double value) {
    SetText(m_numeric.Format(value));
}
