#pragma once

#include "foundation/text/LibString.h"

/// A string with a read position, for splitting text into fields.
class LibStringIterator : public LibString {
public:
    LibStringIterator() = default;
    LibStringIterator(const char* text) : LibString(text) {}
    LibStringIterator(const LibString& text) : LibString(text) {}
    LibStringIterator(const LibStringIterator& other) = default;
    explicit LibStringIterator(int32 size) : LibString(size) {}

    LibStringIterator& operator=(const char* text);
    LibStringIterator& operator=(const LibString& text);
    LibStringIterator& operator=(const LibStringIterator& other) = default;

    int32 Position() const { return m_position; }
    void Reset(int32 position = 0) { m_position = position; }

    /// Fields may be empty, but nothing follows a separator at the very end.
    bool GetNextField(char separator, LibString& field);
    /// Any byte of the set ends a field. The rest after the last one is delivered with *false*,
    /// and the position stays.
    bool GetNextField(const char* separators, LibString& field);
    /// Starts over from the beginning; fields count from 0.
    bool GetIndexField(char separator, int32 index, LibString& field);
    /// The next run of bytes that are not spaces.
    bool GetNextWord(LibString& word);

    /// Hides the string's own, adding the read position.
    void PrintToStream() const;

private:
    std::string_view Rest() const;
    std::string_view TakeField(char separator);

    int32 m_position = 0;
};
