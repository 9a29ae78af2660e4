#pragma once

#include "foundation/text/LibParsePoint.h"
#include "foundation/text/LibString.h"

/// Holds a whole document and reads from it at the places that LibParsePoints name.
class LibDataParser {
public:
    LibDataParser() = default;
    virtual ~LibDataParser() = default;

    /// A hook for derived parsers.
    virtual void Init() {}
    virtual bool Initialize(const LibString& text);
    /// Null leaves the text unchanged.
    void SetTo(const char* text) { m_text = text; }
    void MakeEmpty() { m_text.Clear(); }
    /// Appends a text file, read in pieces of `bufferSize`.
    bool Read(const char* path, int32 bufferSize) { return m_text.Read(path, bufferSize); }

    const LibString& Text() const { return m_text; }
    /// The text from a place on; empty when the place lies outside it.
    std::string_view Rest(const LibParsePoint& from) const;

    /// Reads `count` bytes and steps over them. The text's last byte cannot be read this way.
    bool Get(LibParsePoint& position, int32 count, LibString& out) const;
    /// On failure `out` holds what was read, and `position` has moved over that.
    bool GetUntilAndIncluding(LibParsePoint& position, char end, LibString& out) const;
    /// A delimiter that starts at `position` itself does not count.
    bool GetUntilAndIncluding(LibParsePoint& position, const char* delimiter, LibString& out) const;

    /// A failed search resets `found`. A text is not found where it ends the document.
    bool Find(const LibParsePoint& from, char sought, LibParsePoint& found) const;
    bool Find(const LibParsePoint& from, const char* sought, LibParsePoint& found) const;
    bool FindNoCase(const LibParsePoint& from, const char* sought, LibParsePoint& found) const;

    virtual void PrintToStream() const;

private:
    std::string_view RestButLast(const LibParsePoint& from) const;
    void Take(LibParsePoint& position, size_t count, LibString& out) const;
    bool Locate(const LibParsePoint& from, size_t offset, LibParsePoint& found) const;

    LibString m_text;
};
