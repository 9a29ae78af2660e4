#include "model/settings/lists/SharedStringCodeData.h"

#include "platform/app/BMessage.h"

void SharedStringCodeData::Add(const char* name, const char* code) {
    Strings().Insert(new StringCode(name, code));
}

void SharedStringCodeData::SetTo(std::span<const Entry> entries) {
    Strings().Clear();
    for (const Entry& entry : entries)
        Add(entry.name, entry.code);
}

bool SharedStringCodeData::FindName(const LibString& code, LibString& name) const {
    for (const LibString* text : Strings()) {
        const auto* entry = dynamic_cast<const StringCode*>(text);
        if (entry && entry->Code() == code) {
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
        const auto* entry = dynamic_cast<const StringCode*>(text);
        if (entry)
            code = entry->Code();
        return entry != nullptr;
    }
    return false;
}

void SharedStringCodeData::Archive(BMessage& archive) const {
    // The pairs take the place of the plain list of strings.
    SharedData::Archive(archive); // NOLINT(bugprone-parent-virtual-call)
    for (const LibString* text : Strings()) {
        if (const auto* entry = dynamic_cast<const StringCode*>(text)) {
            archive.AddString("name", entry->String());
            archive.AddString("code", entry->Code().String());
        }
    }
}

void SharedStringCodeData::Restore(const BMessage& archive) {
    Strings().Clear();
    for (int32 index = 0; archive.HasString("name", index); ++index)
        Add(archive.FindString("name", index), archive.FindString("code", index));
}
