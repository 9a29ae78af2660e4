#pragma once

#include "foundation/text/LibString.h"
#include "model/records/EditWatch.h"
#include "model/records/RareTexts.h"

class BMessage;

/// A person's name. It archives its parts as plain keys of the contact that holds it.
class pimName {
public:
    static constexpr int kFirstMiddleLast = 0;
    static constexpr int kLastFirstMiddle = 1;

    pimName() = default;
    explicit pimName(const LibString& fullName, int order = kFirstMiddleLast);

    /// Only stored: neither it nor the title is part of the full name.
    const LibString& Formatted() const { return m_rare.Get(&RareParts::formatted); }
    void SetFormatted(const char* text) { m_rare.Set(&RareParts::formatted, text); }
    const LibString& Title() const { return m_rare.Get(&RareParts::title); }
    void SetTitle(const char* text) { m_rare.Set(&RareParts::title, text); }
    const LibString& Prefix() const { return m_rare.Get(&RareParts::prefix); }
    void SetPrefix(const char* text) { m_rare.Set(&RareParts::prefix, text); }
    const LibString& First() const { return m_first; }
    void SetFirst(const char* text);
    const LibString& Middle() const { return m_rare.Get(&RareParts::middle); }
    void SetMiddle(const char* text) { m_rare.Set(&RareParts::middle, text); }
    const LibString& Last() const { return m_last; }
    void SetLast(const char* text);
    const LibString& Suffix() const { return m_rare.Get(&RareParts::suffix); }
    void SetSuffix(const char* text) { m_rare.Set(&RareParts::suffix, text); }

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

    struct RareParts {
        LibString formatted;
        LibString title;
        LibString prefix;
        LibString middle;
        LibString suffix;
    };

    using Part = TextField<pimName, RareParts>;
    static const Part kParts[7];

    LibString m_first;
    LibString m_last;
    RareTexts<RareParts> m_rare;
    EditWatch m_watch;
};
