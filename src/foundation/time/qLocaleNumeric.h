/*
 * Holds the separators, the grouping switch and the number of decimal places, and offers Format
 * overloads that go both ways: a number gives text, and a text gives a number. The defaults are a
 * decimal point, two places and no grouping.
 */
#pragma once

#include "foundation/text/LibString.h"
#include "platform/support/Types.h"

class BMessage;

/// The user's way of writing decimal numbers.
class qLocaleNumeric {
public:
    qLocaleNumeric() = default;
    qLocaleNumeric(const qLocaleNumeric&) = default;
    qLocaleNumeric& operator=(const qLocaleNumeric&) = default;
    virtual ~qLocaleNumeric() = default;

    // Assigns a new object, so the defaults are stated once, in the member initialisers below.
    void SetDefault() { *this = qLocaleNumeric(); }
    void SetShowThousands(bool show) { m_showThousands = show; }
    void SetThousands(char separator) { m_thousands = separator; }
    void SetDecimal(char separator) { m_decimal = separator; }
    void SetDecimalPlaces(int32 places) { m_places = places; }

    [[nodiscard]] bool ShowsThousands() const { return m_showThousands; }
    [[nodiscard]] char GetThousands() const { return m_thousands; }
    [[nodiscard]] char GetDecimal() const { return m_decimal; }
    [[nodiscard]] int32 GetDecimalPlaces() const { return m_places; }

    [[nodiscard]] LibString Format(double value) const;
    [[nodiscard]] LibString Format(int32 value) const { return Format(static_cast<double>(value)); }
    /// Reads a number back. A part that is not numeric counts as 0.
    [[nodiscard]] float Format(const char* text) const;
    [[nodiscard]] float Format(const LibString& text) const { return Format(text.String()); }

    void Archive(BMessage& message) const;
    /// Missing fields become false or 0.
    void Restore(const BMessage& message);

    void PrintToStream() const;

private:
    bool m_showThousands = false;
    // Stays out of written text while grouping is off or when it is '\0'.
    char m_thousands = ',';
    // With '\0', writing leaves the plain point in place.
    char m_decimal = '.';
    int32 m_places = 2;
};
