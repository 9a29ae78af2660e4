#pragma once

#include "foundation/text/LibString.h"
#include "model/records/EditWatch.h"

class BMessage;

/// A person's name. It archives its parts as plain keys of the contact that holds it.
class pimName {
public:
    static constexpr int kFirstMiddleLast = 0;
    static constexpr int kLastFirstMiddle = 1;

    pimName() = default;
    explicit pimName(const LibString& fullName, int order = kFirstMiddleLast);
    virtual ~pimName() = default;

    /// Only stored: neither it nor the title is part of the full name.
    const LibString& Formatted() const { return m_formatted; }
    void SetFormatted(const char* text) { m_formatted = text; }
    const LibString& Title() const { return m_title; }
    void SetTitle(const char* text) { m_title = text; }
    const LibString& Prefix() const { return m_prefix; }
    void SetPrefix(const char* text) { m_prefix = text; }
    const LibString& First() const { return m_first; }
    void SetFirst(const char* text);
    const LibString& Middle() const { return m_middle; }
    void SetMiddle(const char* text) { m_middle = text; }
    const LibString& Last() const { return m_last; }
    void SetLast(const char* text);
    const LibString& Suffix() const { return m_suffix; }
    void SetSuffix(const char* text) { m_suffix = text; }

    /// Splits the text into first, middle and last name. Parts that it does not supply stay, and
    /// middle names are added to those already there.
    void SetName(const char* fullName, int order = kFirstMiddleLast);
    /// "Dr. Zoe Anne Berg" or "Berg, Dr. Zoe Anne".
    LibString GetFullName(int order = kFirstMiddleLast) const;
    /// The separator stands only between two texts that are not empty.
    static void AppendName(LibString& text, const LibString& part, const char* separator);

    void MakeEmpty();
    void Restore(const BMessage& archive, int32 index = 0);
    void Archive(BMessage& archive) const;
    void PrintToStream() const;

    /// The same person: first and last name are equal, whatever the other parts hold.
    bool operator==(const pimName& other) const;
    /// Compares the full names, prefix first and with regard to case.
    bool operator>(const pimName& other) const;

private:
    friend class DuplicateIndex;

    struct Part {
        const char* key;
        LibString pimName::*text;
    };
    static const Part kParts[7];

    LibString m_formatted;
    LibString m_title;
    LibString m_prefix;
    LibString m_first;
    LibString m_middle;
    LibString m_last;
    LibString m_suffix;
    EditWatch m_watch;
};
