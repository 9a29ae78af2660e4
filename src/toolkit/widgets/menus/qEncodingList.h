#pragma once

#include "foundation/LinkList.h"
#include "foundation/text/LibString.h"

/// A text encoding: its conversion code and the name that the user sees. Compares by the code.
class qEncodingItem {
public:
    explicit qEncodingItem(int32 number = 0, const char* name = nullptr)
        : m_number(number), m_name(name) {}

    int32 Number() const { return m_number; }
    const char* Name() const { return m_name; }

    bool operator==(const qEncodingItem& other) const { return m_number == other.m_number; }
    bool operator>(const qEncodingItem& other) const { return m_number > other.m_number; }

private:
    int32 m_number;
    LibString m_name;
};

/// The encodings that are offered to the user, in the order of the menu.
class qEncodingList : public LinkList<qEncodingItem> {
public:
    /// Appends them all. The names are English whatever the language.
    void Build(const char* language);

    qEncodingItem* Find(int32 number);
    qEncodingItem* Find(const char* name);
};
