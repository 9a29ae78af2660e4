#pragma once

#include "model/events/pimRepeat.h"

/// A named preset of the repeat menu. Its rule is only a cycle part. Presets compare by name.
class pimRepeatContext : public pimRepeat {
public:
    static constexpr char kSeparatorName[] = "-";

    pimRepeatContext() = default;
    pimRepeatContext(const char* name, const char* rule) : m_name(name) { SetRule(rule); }

    const LibString& Name() const { return m_name; }
    void SetName(const char* name) { m_name = name; }
    bool IsSeparator() const { return m_name == kSeparatorName; }

    bool operator==(const pimRepeatContext& other) const { return m_name == other.m_name; }
    bool operator>(const pimRepeatContext& other) const { return m_name > other.m_name; }

    void PrintToStream() const override;

private:
    LibString m_name;
};
