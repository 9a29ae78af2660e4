#pragma once

#include "foundation/text/LibString.h"

class BMessage;

/// The saved state of one column, which is matched to its column by name.
class TableColumnLayout {
public:
    virtual ~TableColumnLayout() = default;

    /// Appends one value to each of the message's nine parallel arrays.
    void Archive(BMessage& message) const;
    /// A value that is missing at this position leaves its field as it is.
    void Restore(const BMessage& message, int32 position);

    /// The place in the display order.
    int32 Index() const { return m_index; }
    void SetIndex(int32 index) { m_index = index; }
    /// A `TableSortMode`, unless the file was damaged.
    int32 Sort() const { return m_sort; }
    void SetSort(int32 sort) { m_sort = sort; }
    const char* Name() const { return m_name; }
    void SetName(const char* name) { m_name = name; }
    const char* Label() const { return m_label; }
    void SetLabel(const char* label) { m_label = label; }
    const char* Format() const { return m_format; }
    void SetFormat(const char* format) { m_format = format; }
    bool HasFocus() const { return m_focus; }
    void SetFocus(bool focus) { m_focus = focus; }
    float Width() const { return m_width; }
    void SetWidth(float width) { m_width = width; }
    int32 Flags() const { return m_flags; }
    void SetFlags(int32 flags) { m_flags = flags; }
    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }

    bool operator==(const TableColumnLayout& other) const { return m_name == other.m_name; }
    bool operator>(const TableColumnLayout& other) const { return m_name > other.m_name; }

    void PrintToStream() const;

private:
    int32 m_index = 0;
    int32 m_sort = 0;
    LibString m_name;
    LibString m_label;
    LibString m_format;
    bool m_focus = false;
    float m_width = 100;
    int32 m_flags = 0;
    bool m_shown = true;
};
