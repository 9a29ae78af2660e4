#pragma once

#include "foundation/LinkList.h"
#include "foundation/text/LibString.h"

class BMessage;

/// An owning list of strings, which searches and sorts with regard to case.
class LibStringList : public LinkList<LibString> {
public:
    using LinkList::InList;
    using LinkList::Remove;

    bool Add(const char* text);
    bool InList(const char* text);
    /// The first string that equals `text` in its first `count` bytes (-1: all), or null.
    LibString* Find(const char* text, bool ignoreCase = false, int32 count = -1);
    /// Deletes the first equal string.
    void Remove(const char* text);
    /// Keeps the first of each text, in linear time: use it in place of InList before every Add.
    void RemoveDuplicates();

    /// Appends the strings of the message's field.
    void Append(const BMessage& message, const char* name);
    /// Replaces the list by them, but keeps it when the field is missing.
    void SetTo(const BMessage& message, const char* name);
    /// Adds the list's strings *to* the message's field.
    void GetFrom(BMessage& message, const char* name) const;

    void PrintToStream() const;
};
