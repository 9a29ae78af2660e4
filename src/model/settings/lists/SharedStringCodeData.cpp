/*
 * Keeps names paired with codes, looks up either from the other, and archives the pairs as two
 * parallel fields. Each look-up walks the list in order, asking `CodeOf` which texts carry a code.
 */
#include "model/settings/lists/SharedStringCodeData.h"

#include "platform/app/BMessage.h"

void SharedStringCodeData::Add(const char* name, const char* code) {
    AddCoded(name, code);
}

const LibString* SharedStringCodeData::CodeOf(const LibString& text) const {
    const StringCode* entry = Coded(text);
    return entry ? &entry->Code() : nullptr;
}

void SharedStringCodeData::SetTo(std::span<const Entry> entries) {
    Strings().Clear();
    for (const Entry& entry : entries)
        Add(entry.name, entry.code);
}

bool SharedStringCodeData::FindName(const LibString& code, LibString& name) const {
    for (const LibString* text : Strings()) {
        const LibString* known = CodeOf(*text);
        if (known && *known == code) {
            // Written after the last comparison, since `name` may be the same object as `code`.
            name = *text;
            return true;
        }
    }
    return false;
}

bool SharedStringCodeData::FindCode(const char* name, LibString& code) const {
    for (const LibString* text : Strings()) {
        if (text->Compare(name, true) != 0)
            continue;
        const LibString* known = CodeOf(*text);
        if (known)
            code = *known;
        return known != nullptr;
    }
    return false;
}

void SharedStringCodeData::Archive(BMessage& archive) const {
    // The pairs take the place of the plain list of strings.
    SharedData::Archive(archive); // NOLINT(bugprone-parent-virtual-call)
    // Name and code are added together, so one index in both fields is one pair: with a plain text
    // between two coded ones, the coded ones still get 0 and 1.
    for (const LibString* text : Strings()) {
        if (const LibString* code = CodeOf(*text)) {
            archive.AddString("name", text->String());
            archive.AddString("code", code->String());
        }
    }
}

void SharedStringCodeData::Restore(const BMessage& archive) {
    Strings().Clear();
    // The first index without a name ends the loop, so an archive without names leaves the list
    // empty.
    for (int32 index = 0; archive.HasString("name", index); ++index)
        Add(archive.FindString("name", index), archive.FindString("code", index));
}
