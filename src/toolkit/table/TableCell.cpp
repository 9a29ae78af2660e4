/*
 * Holds one table cell as a typed value together with the text that shows it. A setter hands its
 * text to Assign, which drops the earlier state, and stores the number or the extras afterwards;
 * the other order would lose them. Rarer state, such as a string's unformatted value, a shortened
 * text or a bitmap, lives in a block made on demand. SetWidth prepares the shortened text that
 * DisplayText returns until the value or the width changes.
 */
#include "toolkit/table/TableCell.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "foundation/text/LibString.h"
#include "foundation/time/LibDate.h"
#include "foundation/time/LibLocaleDate.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/BFont.h"

struct TableCell::Extras {
    /// A string's value, where a format made the text differ from it.
    std::optional<LibString> value;
    // Counts only while truncationWidth is 0 or more; a later width that fits the whole text
    // leaves it here unused.
    LibString cutText;
    int32 truncationWidth = -1;
    std::unique_ptr<BBitmap> bitmap;
};

namespace {

/// The format without its length modifier, if it holds exactly one of the conversions, and else
/// the first conversion alone. Formats come from data files, so none reaches printf unchecked.
std::string SafeFormat(const char* format, std::string_view conversions) {
    // Also limits the run of flags. A longer run of digits leaves a digit where the conversion
    // should be, so "%1234d" ends in the fallback.
    constexpr size_t kMostDigits = 3;
    std::string fallback{'%', conversions.front()};
    std::string safe;
    int found = 0;
    for (const char* next = format ? format : ""; *next;) {
        safe += *next;
        if (*next++ != '%')
            continue;
        // A doubled percent sign is copied whole and not counted, so "%d%%" passes unchanged.
        if (*next != '%') {
            const auto take = [&](const char* set, size_t most) {
                const size_t length = std::min(std::strspn(next, set), most);
                safe.append(next, length);
                next += length;
            };
            take("-+ #0", kMostDigits);
            take("0123456789", kMostDigits);
            if (*next == '.') {
                take(".", 1);
                take("0123456789", kMostDigits);
            }
            // Skips a single 'l', so "%5.2lf" becomes "%5.2f". With "%lld" the second 'l' is no
            // conversion and the fallback is used.
            next += *next == 'l';
            // This also catches a '%' at the end of the format and a '*', which would make printf
            // read an argument that isn't passed.
            if (conversions.find(*next) == std::string_view::npos)
                return fallback;
            ++found;
        }
        safe += *next++;
    }
    // Two conversions, as in "%d of %d", would read a second argument, and none would leave out
    // the value; both give the fallback.
    return found == 1 ? safe : fallback;
}

template <typename Value>
LibString Print(const char* format, std::string_view conversions, Value value) {
    LibString text;
    text.Formatted(SafeFormat(format, conversions).c_str(), value);
    return text;
}

} // namespace

TableCell::TableCell() = default;
TableCell::~TableCell() = default;

TableCell::TableCell(const TableCell& other) {
    *this = other;
}

TableCell& TableCell::operator=(const TableCell& other) {
    if (this == &other)
        return *this;
    // A copied date becomes an integer that keeps the formatted text and the day number. A copied
    // bitmap cell has no type, since the bitmap belongs to the source.
    const TableCellType type = other.m_type == TABLE_CELL_DATE     ? TABLE_CELL_INT32
                               : other.m_type == TABLE_CELL_BITMAP ? TABLE_CELL_NONE
                                                                   : other.m_type;
    Assign(type, other.Text());
    if (type == TABLE_CELL_FLOAT)
        m_real = other.m_real;
    else
        m_number = other.m_number;
    m_blank = other.m_blank;
    // Comes after Assign, which resets the extras. The bitmap is left null.
    if (const Extras* extras = other.m_extras.get())
        MakeExtras() = {extras->value, extras->cutText, extras->truncationWidth};
    return *this;
}

void TableCell::SetString(const char* text, const char* format) {
    if (!text)
        text = "";
    if (!format || std::string_view(format) == "%s") {
        Assign(TABLE_CELL_STRING, text);
        return;
    }
    // Copied first, because the text may lie in this cell's own storage, which Assign releases.
    LibString value = text;
    Assign(TABLE_CELL_STRING, Print(format, "s", text).View());
    MakeExtras().value = std::move(value);
}

void TableCell::SetString(const LibString& text, const char* format) {
    SetString(text.String(), format);
}

void TableCell::SetInt32(int32 value, const char* format) {
    Assign(TABLE_CELL_INT32, Print(format, "diuxXo", value).View());
    m_number = value;
}

void TableCell::SetFloat(float value, const char* format) {
    Assign(TABLE_CELL_FLOAT, Print(format, "fFeEgG", static_cast<double>(value)).View());
    m_real = value;
}

void TableCell::SetBool(bool value) {
    Assign(TABLE_CELL_BOOL, "");
    m_number = value;
}

void TableCell::SetDate(const LibDate& date, const LibLocaleDate& format) {
    Assign(TABLE_CELL_DATE, format.Format(date).View());
    m_number = date.GetJulian();
}

void TableCell::SetBitmap(const void*, int width, int height, color_space space) {
    if (m_type == TABLE_CELL_BITMAP)
        return;
    Assign(TABLE_CELL_BITMAP, "");
    MakeExtras().bitmap = std::make_unique<BBitmap>(BRect(0, 0, width, height), space);
}

const char* TableCell::FindString() const {
    if (m_type != TABLE_CELL_STRING)
        return "";
    // The unformatted value where there is one, so a caller reads what was set and not what is
    // shown.
    return m_extras && m_extras->value ? m_extras->value->String() : Text();
}

const char* TableCell::DisplayText() const {
    if (m_blank)
        return "";
    // A width of 0 or more implies that the extras exist.
    return TruncationWidth() >= 0 ? m_extras->cutText.String() : Text();
}

int32 TableCell::TruncationWidth() const {
    return m_extras ? m_extras->truncationWidth : -1;
}

float TableCell::SetWidth(float width, const BFont& font) {
    if (!m_text)
        return -1;
    const int32 before = TruncationWidth();
    // Starts from the full text each time, so a column that widens again gets its letters back.
    LibString shown = Text();
    BRect kept(0, 0, -1, -1);
    shown.Truncate(font, static_cast<int32>(std::lround(width)), kept);
    // The right side was set to -1 above; if it is still negative, the text counts as uncut.
    if (kept.right < 0) {
        if (m_extras)
            m_extras->truncationWidth = -1;
        return static_cast<float>(before);
    }
    const auto now = static_cast<int32>(std::lround(kept.right));
    MakeExtras().cutText = std::move(shown);
    m_extras->truncationWidth = now;
    // The smaller of the cut widths before and after: 60 then 40 gives 40, and so does 40 then 60.
    // With no earlier cut it is the new one.
    return static_cast<float>(before >= 0 ? std::min(before, now) : now);
}

void TableCell::MakeEmpty() {
    switch (m_type) {
    case TABLE_CELL_STRING:
        return SetString("");
    case TABLE_CELL_FLOAT:
        return SetFloat(0);
    case TABLE_CELL_INT32:
        return SetInt32(0);
    case TABLE_CELL_BOOL:
        return SetBool(false);
    default:
        // Other types, such as dates, keep their type and value and merely show nothing until the
        // next Assign.
        m_blank = true;
    }
}

void TableCell::Clear() {
    Assign(TABLE_CELL_NONE, "");
}

void TableCell::Assign(TableCellType type, std::string_view text) {
    // The text may be the cell's own, so it is copied before anything is released.
    std::unique_ptr<char[]> copy;
    if (!text.empty()) {
        // The array starts zeroed, so the extra byte ends the text, which copy() does not do. An
        // empty text allocates nothing.
        copy = std::make_unique<char[]>(text.size() + 1);
        text.copy(copy.get(), text.size());
    }
    m_text = std::move(copy);
    m_extras.reset();
    m_number = 0;
    m_type = type;
    m_blank = false;
}

TableCell::Extras& TableCell::MakeExtras() {
    // Existing extras are kept, so shortening a formatted string does not lose its value.
    if (!m_extras)
        m_extras = std::make_unique<Extras>();
    return *m_extras;
}
