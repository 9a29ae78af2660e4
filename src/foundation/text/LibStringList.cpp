/*
 * Fills, searches and prunes the list by way of its current item: a search or a step selects one,
 * and Remove() without arguments deletes it.
 */
#include "foundation/text/LibStringList.h"

#include "platform/app/BMessage.h"

#include <unordered_set>

bool LibStringList::Add(const char* text) {
    return Insert(new LibString(text));
}

bool LibStringList::InList(const char* text) {
    return Find(text) != nullptr;
}

LibString* LibStringList::Find(const char* text, bool ignoreCase, int32 count) {
    return FindIf(
        [&](const LibString& item) { return item.CompareSub(text, ignoreCase, count) == 0; });
}

void LibStringList::Remove(const char* text) {
    if (InList(text))
        Remove();
}

void LibStringList::RemoveDuplicates() {
    // The views point into the items themselves. They stay valid because only later duplicates are
    // deleted, never the item whose view was stored.
    std::unordered_set<std::string_view> seen;
    for (const LibString* item = First(); item; item = Next()) {
        if (!seen.insert(item->View()).second)
            Remove();
    }
}

void LibStringList::Append(const BMessage& message, const char* name) {
    for (int32 index = 0; const char* text = message.FindString(name, index); ++index)
        Add(text);
}

void LibStringList::SetTo(const BMessage& message, const char* name) {
    // Tested before Clear, or a missing field would empty the list.
    if (!message.HasString(name))
        return;
    Clear();
    Append(message, name);
}

void LibStringList::GetFrom(BMessage& message, const char* name) const {
    for (const LibString* item : *this)
        message.AddString(name, item->String());
}

void LibStringList::PrintToStream() const {
    for (const LibString* item : *this)
        item->PrintToStream();
}
