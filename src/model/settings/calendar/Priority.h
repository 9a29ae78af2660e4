#pragma once

#include "foundation/text/LibString.h"

class BMessage;

/// An entry of the priority menu. Priorities compare by label.
class Priority {
public:
    Priority() = default;
    Priority(const char* label, bool isDefault) : m_label(label), m_isDefault(isDefault) {}

    const LibString& Label() const { return m_label; }
    void SetLabel(const char* label) { m_label = label; }
    bool IsDefault() const { return m_isDefault; }
    void SetDefault(bool isDefault) { m_isDefault = isDefault; }

    bool operator==(const Priority& other) const { return m_label == other.m_label; }
    bool operator>(const Priority& other) const { return m_label > other.m_label; }

    void Archive(BMessage& archive) const;
    void PrintToStream() const;

private:
    LibString m_label;
    bool m_isDefault = false;
};
