#pragma once

#include "foundation/text/LibString.h"

/// A telephone number as the user typed it.
class TelephoneNumber : public LibString {
public:
    TelephoneNumber() = default;
    TelephoneNumber(const char* text) : LibString(text) {}
    using LibString::operator=;

    /// Gives the digits to dial, with letters replaced by those of their keys.
    void StripNumber(LibString& digits) const;
    /// Lays the number out by masks in which '#' stands for one character. A local number gets the
    /// area code in front; one that fits neither mask is given as typed. The number itself loses
    /// its blanks and punctuation.
    void Reformat(const LibString& areaCode, const LibString& numberMask,
                  const LibString& areaCodeMask, LibString& result);
};
