#pragma once

#include "foundation/LinkList.h"
#include "toolkit/table/TableColumnLayout.h"

/// How the user arranged a table: its columns in display order, under a name.
/// The uid and the colours are copied with a layout but not archived.
class TableLayout : public LinkList<TableColumnLayout> {
public:
    TableLayout() = default;
    explicit TableLayout(const char* name) : m_name(name) {}

    /// Empties the message first.
    void Archive(BMessage& message) const;
    /// Appends to the entries that the layout has.
    void Restore(const BMessage& message);
    /// Resets the uid and the colours.
    void Init();

    const char* Name() const { return m_name; }
    void SetName(const char* name) { m_name = name; }
    int32 Uid() const { return m_uid; }
    void SetUid(int32 uid) { m_uid = uid; }
    /// The colours are packed as 0xRRGGBBAA.
    int32 SelectColor() const { return m_selectColor; }
    void SetSelectColor(int32 packed) { m_selectColor = packed; }
    int32 HorzGridColor() const { return m_horzGridColor; }
    void SetHorzGridColor(int32 packed) { m_horzGridColor = packed; }

    bool operator==(const TableLayout& other) const { return m_name == other.m_name; }
    bool operator!=(const TableLayout& other) const { return !(*this == other); }
    bool operator>(const TableLayout& other) const { return m_name > other.m_name; }

    /// A `depth` above 0 prints the entries too.
    void PrintToStream(int depth = 0) const;

private:
    static constexpr int32 kPackedGrey = static_cast<int32>(0xD8D8D8FF);

    LibString m_name;
    int32 m_uid = 0;
    int32 m_selectColor = kPackedGrey;
    int32 m_horzGridColor = kPackedGrey;
};
