#pragma once

#include "translators/vcard/ContentLine.h"

#include <memory_resource>
#include <string>

/// Takes the lines of a vCard or vCalendar text one by one, in a single pass.
class ContentLineReader {
public:
    /// The text, whose bytes may be of any character set, must outlive the reader.
    explicit ContentLineReader(std::string_view text);

    /// The bytes of a file; empty when it cannot be read. Converting them any earlier than
    /// `ContentLine` does would spoil a character that a fold has cut in two. Text in UTF-16 is
    /// turned into UTF-8. The bytes come from `memory`, so that a scratch resource can give the
    /// memory of a large file back to the system, where the heap would keep it for good.
    static std::pmr::string Load(const char* path, std::pmr::memory_resource& memory);

    /// Skips lines without a colon. Null at the end; the line lasts until the next call.
    const ContentLine* Next();

    bool AtEnd() const { return m_rest.empty(); }
    std::string_view Rest() const { return m_rest; }

private:
    bool ReadHead();
    void SplitHead(std::string_view head);
    void ReadValue();
    bool IsFolded() const;
    std::string_view TakeFolded();

    std::string_view m_rest;
    ContentLine m_line;
};
