#pragma once

#include "platform/support/Types.h"

#include <bit>
#include <compare>
#include <concepts>
#include <cstdarg>
#include <string>
#include <string_view>
#include <type_traits>

class BFont;
class BRect;

/// UTF-8 text that ends at its first NUL and converts to `const char*` (never null).
///
/// A plain value of two words: records hold many, so it has no virtual members, and a derived
/// class must never be deleted through a pointer to it.
///
/// Indexes count bytes from 0 and ranges include both ends, unless a method says otherwise. Case
/// and character classes are those of ASCII. An argument may point into the string itself. An
/// empty string allocates nothing, and neither does a text of up to 14 bytes: it is kept in the
/// object itself, so that its address changes when the string is moved.
class LibString {
public:
    LibString() noexcept {}
    /// Null gives the empty text.
    LibString(const char* text);
    LibString(std::string_view text);
    LibString(const std::string& text) : LibString(std::string_view(text)) {}
    LibString(const LibString& other);
    LibString(LibString&& other) noexcept;
    /// Empty, with room for `size` bytes.
    explicit LibString(int32 size);
    ~LibString();

    /// Null leaves the string unchanged.
    LibString& operator=(const char* text);
    LibString& operator=(const LibString& other);
    LibString& operator=(LibString&& other) noexcept;
    LibString& SetTo(std::string_view text);

    operator const char*() const { return String(); }
    /// The buffer, to be written within Capacity(). Until the next change made through a method
    /// the length is counted anew each time it is needed.
    explicit operator char*();
    /// Would always be true; ask IsEmpty().
    explicit operator bool() const = delete;

    const char* String() const { return IsLocal() ? m_local : m_buffer ? m_buffer : ""; }
    std::string_view View() const { return {String(), static_cast<size_t>(Length())}; }
    int32 Length() const { return IsLocal() || m_length == kUncounted ? CountBytes() : m_length; }
    bool IsEmpty() const { return *String() == '\0'; }
    /// The terminating NUL included.
    int32 Capacity() const { return IsLocal() ? kLocalCapacity : m_buffer ? m_capacity : 1; }

    /// Discards the text and makes room for `size` bytes, all zero.
    void SetBuffer(int32 size);
    /// Releases the buffer; the string is empty afterwards.
    void Clear();

    // Appending and inserting

    const char* Concat(const char* text);
    void Concat(char c);
    LibString& Append(std::string_view text);
    LibString& operator+=(const char* text);
    LibString& operator+=(const LibString& text) { return Append(text.View()); }
    LibString& operator+=(char c) { return Append({&c, 1}); }
    void PrePend(const char* text);
    /// Inserts *after* the byte at `position`: -1 is the front, anything else outside the end.
    void Insert(int32 position, const char* text);
    /// Replaces the text by printf-style output of any length.
    [[gnu::format(printf, 2, 3)]] LibString& Formatted(const char* format, ...);
    [[gnu::format(printf, 2, 0)]] LibString& FormattedList(const char* format, va_list arguments);

    // Comparing

    /// -1, 0 or 1, with bytes from 0x80 up ordered before ASCII. A null text gives 1.
    int Compare(const char* text, bool ignoreCase = false) const;
    /// Compares at most `count` bytes (-1: all) from `from` on. Only the sign counts.
    int CompareSub(const char* text, bool ignoreCase, int32 count = -1, int32 from = 0) const;
    bool operator==(const LibString& other) const { return View() == other.View(); }
    bool operator==(const char* text) const { return Compare(text) == 0; }
    std::strong_ordering operator<=>(const LibString& other) const { return Compare(other) <=> 0; }
    std::strong_ordering operator<=>(const char* text) const { return Compare(text) <=> 0; }
    /// Without these, `std::less<>` and the range algorithms would compare the buffers' addresses.
    bool operator<(const LibString& other) const { return Compare(other) < 0; }
    bool operator>(const LibString& other) const { return Compare(other) > 0; }
    /// False for an empty prefix.
    bool BeginsWith(const char* prefix, bool ignoreCase = false) const;
    /// True for an empty suffix.
    bool EndsWith(const char* suffix, bool ignoreCase = false) const;
    bool Contain(const char* text, bool ignoreCase = false) const;
    bool Contain(char c) const;
    bool IsBlank() const;
    /// Whether the whole text fits a pattern where '*' is any run of bytes and '?' one byte.
    bool IsWildCard(const char* pattern) const { return CompareWildCard(String(), pattern); }
    static bool CompareWildCard(const char* text, const char* pattern);

    // Searching; -1 means not found

    int32 Index(const char* text) const;
    /// `occurrence` counts matches from 0. It is not a position to start from.
    int32 Index(char c, int32 occurrence = 0) const;
    int32 IndexOfAny(const char* set) const;
    int32 Count(char c) const;
    int32 Words() const;
    /// Words count from 1. To visit them all use LibStringIterator::GetNextWord.
    bool Word(int32 number, LibString& word) const;

    // Cutting

    /// Keeps 0..index, that is index + 1 bytes; -1 empties the string.
    void ToIndex(int32 index);
    /// Keeps the bytes from `index` on; an index outside the text empties the string.
    void FromIndex(int32 index);
    /// Keeps what stands before that occurrence of `c`, and `offset` bytes more.
    bool ToChar(char c, int32 occurrence = 0, int32 offset = 0);
    /// Keeps the text from `offset` bytes after that occurrence of `c` on.
    bool FromChar(char c, int32 occurrence = 0, int32 offset = 0);
    /// ToIndex and FromIndex at the last `c` plus `offset`. A missing `c` counts as standing at 0.
    void ToLast(char c, int32 offset = 0);
    void FromLast(char c, int32 offset = 0);
    void Remove(int32 from, int32 to);
    /// Removes from..to - 1.
    void ShiftFrom(int32 from, int32 to);
    void RemoveChar(int32 index);
    [[nodiscard]] LibString Extract(int32 from, int32 to) const;
    /// From the first `open` to the next `close` or the end; `strip` leaves those two out.
    [[nodiscard]] LibString Extract(char open, char close, bool strip) const;

    // Replacing and removing

    /// Replaces the first occurrence and returns its index.
    int32 Replace(const char* find, const char* with);
    /// Also replaces occurrences that a replacement forms with its neighbours, unless that would
    /// never end. Returns -1.
    int32 ReplaceAll(const char* find, const char* with);
    void ReplaceAll(char find, char with);
    void SwapChar(char find, char with) { ReplaceAll(find, with); }
    void RemoveAllChar(char c);
    void RemoveRepeatingChar(char c);
    /// Removes the first such word along with one separating byte.
    bool RemoveWord(const char* word);
    /// Returns false.
    bool RemoveAllWords(const char* word);
    /// Keeps underscores.
    void StripPunct();
    void StripAllSpaces();
    void StripLeadingSpaces();
    void StripTrailingSpaces();
    void StripLeadingChar(char c);
    void StripTrailingChar(char c);

    void ToLowerCase();
    void ToUpperCase();
    void ToProperCase();

    // Numbers, always with '.' as the decimal point

    LibString& operator=(char c) { return SetTo({&c, 1}); }
    LibString& operator=(std::integral auto value) { return *this = Decimal(value); }
    LibString& operator+=(std::integral auto value) { return *this += Decimal(value); }
    /// Six decimals.
    LibString& operator=(double value);
    LibString& operator+=(double value);
    void SetFloat32(float value, int32 places) { SetFloat64(value, places); }
    void SetFloat64(double value, int32 places);

    /// Digits with at most one '.' and a leading sign. The empty text is numeric.
    bool IsNumeric() const;
    /// False, with the value 0, unless IsNumeric(). The integer forms drop a fraction.
    bool GetInt8(int8& value) const;
    bool GetUint8(uint8& value) const;
    bool GetInt16(int16& value) const;
    bool GetUint16(uint16& value) const;
    bool GetInt32(int32& value) const;
    bool GetUint32(uint32& value) const;
    bool GetFloat32(float& value) const;
    bool GetFloat64(double& value) const;

    /// The value of exactly two hexadecimal digits, else 0.
    uint8 GetHex() const;
    static uint8 HexValue(char c);
    void SetHex(uint8 value);

    // UTF-8 characters

    int32 CharCount() const;
    /// Keeps characters 0..index, that is index + 1 of them.
    void CharToIndex(int32 index);
    void CharFromIndex(int32 index);
    /// Measures the character at text[index] and steps over it, but never over the final NUL.
    static void NextCharacter(const char* text, int64& index, uint32& size);

    /// Shortens the text with "..." until it is narrower than `width` pixels, and sets the left
    /// and right of `kept` to the extent of what remains of it. Returns the bytes *removed*, or the
    /// length (with `kept` untouched) when the text already fits.
    int32 Truncate(const BFont& font, int32 width, BRect& kept);

    /// Appends a text file, read in pieces of `bufferSize`. False when it cannot be read.
    bool Read(const char* path, int32 bufferSize = 4096);
    int32 PackSize() const { return Length() + static_cast<int32>(sizeof(int32)); }
    void PrintToStream() const;
    void PrintDecimalToStream() const;

private:
    static constexpr int32 kUncounted = -1;
    /// A text kept in the object, its NUL included. The byte after it marks such a text, and
    /// stands where the capacity of a buffer keeps its highest byte, which is never that mark.
    static constexpr int32 kLocalCapacity = 15;
    static constexpr char kLocalMark = static_cast<char>(0x80);

    bool IsLocal() const { return m_local[kLocalCapacity] == kLocalMark; }
    /// Where the text is written; null for an empty string without a buffer.
    char* Bytes() { return IsLocal() ? m_local : m_buffer; }
    /// Gives up any buffer, and keeps the empty text in the object.
    void MakeLocal();
    /// Like `SetTo`, for a text that holds no zero.
    LibString& Assign(std::string_view text);

    static LibString Decimal(int64 value);

    int32 CountBytes() const;
    int32 LastIndex(char c) const;
    void SetLength(size_t length);
    void Splice(size_t from, size_t count, std::string_view text);
    bool RemoveWords(std::string_view word, bool all);
    template <typename Predicate>
    void RemoveBytes(Predicate unwanted);

    union {
        struct {
            char* m_buffer;
            int32 m_length;
            int32 m_capacity;
        };
        char m_local[kLocalCapacity + 1] = {};
    };
};

static_assert(std::endian::native == std::endian::little, "a local text's mark needs it");
static_assert(sizeof(LibString) == 16 && !std::is_polymorphic_v<LibString>);

template <>
struct std::hash<LibString> {
    size_t operator()(const LibString& text) const noexcept {
        return std::hash<std::string_view>()(text.View());
    }
};
