#pragma once

#include <memory>
#include <string_view>

#include "platform/interface/GraphicsDefs.h"

class BBitmap;
class BFont;
class LibDate;
class LibLocaleDate;
class LibString;

enum TableCellType : uint8 {
    TABLE_CELL_NONE = 0,
    TABLE_CELL_STRING = 1,
    TABLE_CELL_FLOAT = 2,
    TABLE_CELL_INT32 = 3,
    TABLE_CELL_BOOL = 4,
    TABLE_CELL_DATE = 5,
    TABLE_CELL_BITMAP = 6,
};

/// A typed value and the text that shows it. A format must hold one conversion that suits the
/// value; any other is replaced by the default.
class TableCell final {
public:
    TableCell();
    TableCell(const TableCell& other);
    ~TableCell();
    /// The copy shows the same texts, but holds a date as its day number and no bitmap.
    TableCell& operator=(const TableCell& other);

    void SetString(const char* text, const char* format = "%s");
    void SetString(const LibString& text, const char* format = "%s");
    void SetInt32(int32 value, const char* format = "%ld");
    void SetFloat(float value, const char* format = "%f");
    void SetBool(bool value);
    void SetDate(const LibDate& date, const LibLocaleDate& format);
    /// Makes a blank bitmap unless the cell has one. The bits are not read.
    void SetBitmap(const void* bits, int width, int height, color_space space);

    TableCellType Type() const { return m_type; }
    // A cell of another type answers with the empty text, 0 or false.
    const char* FindString() const;
    float FindFloat() const { return m_type == TABLE_CELL_FLOAT ? m_real : 0; }
    int32 FindInt32() const { return m_type == TABLE_CELL_INT32 ? m_number : 0; }
    bool FindBool() const { return m_type == TABLE_CELL_BOOL && m_number != 0; }
    /// The day number.
    int32 FindDate() const { return m_type == TABLE_CELL_DATE ? m_number : 0; }

    const char* Text() const { return m_text ? m_text.get() : ""; }
    /// The text as `SetWidth` last cut it. A table calls that only for the cells that it draws.
    const char* DisplayText() const;
    /// The width of what stands before the "...", or -1 when the text is whole.
    int32 TruncationWidth() const;
    /// Returns the x from which the display text changed, or -1.
    float SetWidth(float width, const BFont& font);

    /// Resets the value and keeps the type. A date is kept but no longer shown.
    void MakeEmpty();
    void Clear();

    bool operator==(const TableCell& other) const { return m_type == other.m_type; }
    bool operator>(const TableCell& other) const { return m_type > other.m_type; }

private:
    /// What few cells need, kept apart because a table holds a million of them.
    struct Extras;

    void Assign(TableCellType type, std::string_view text);
    Extras& MakeExtras();

    std::unique_ptr<char[]> m_text;
    std::unique_ptr<Extras> m_extras;
    union {
        int32 m_number = 0;
        float m_real;
    };
    TableCellType m_type = TABLE_CELL_NONE;
    bool m_blank = false;
};
