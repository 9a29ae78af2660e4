#pragma once

#include "foundation/text/LibString.h"

class BMessage;

/// A place that the user dials from.
class pimPhoneRegion {
public:
    pimPhoneRegion() { Init(); }
    explicit pimPhoneRegion(const char* name) : m_name(name) { Init(); }
    virtual ~pimPhoneRegion() = default;

    /// Resets only `DialAreaCode()` and `LongDistance()`.
    void Init();

    const LibString& Name() const { return m_name; }
    void SetName(const char* text) { m_name = text; }
    /// Whether the area code is dialled for numbers of this area too.
    bool DialAreaCode() const { return m_dialAreaCode; }
    void SetDialAreaCode(bool dial) { m_dialAreaCode = dial; }
    const LibString& AreaCode() const { return m_areaCode; }
    void SetAreaCode(const char* text) { m_areaCode = text; }
    /// Dialled first, to reach an outside line.
    const LibString& OutsideLine() const { return m_outsideLine; }
    void SetOutsideLine(const char* text) { m_outsideLine = text; }
    /// Dialled before a number of another area.
    const LibString& LongDistance() const { return m_longDistance; }
    void SetLongDistance(const char* text) { m_longDistance = text; }

    void Restore(const BMessage& archive, int32 index = 0);
    void Archive(BMessage& archive) const;
    void PrintToStream() const;

    bool operator==(const pimPhoneRegion& other) const { return m_name == other.m_name; }
    bool operator>(const pimPhoneRegion& other) const { return m_name > other.m_name; }

private:
    LibString m_name;
    bool m_dialAreaCode = false;
    LibString m_areaCode;
    LibString m_outsideLine;
    LibString m_longDistance;
};
