#include "translators/vcard/vCardMapList.h"

#include "model/records/ListSearch.h"
#include "model/settings/OptionalFields.h"

#include <algorithm>

namespace {

LibString UidKey(const char* prefix, const vCardMap& row) {
    return LibString().Formatted("%s_%s_uid", prefix, row.name.String());
}

LibString DefaultKey(const char* prefix, const vCardMap& row) {
    return LibString().Formatted("%s_%s_def", prefix, row.name.String());
}

uint32 UidOf(const vCardMap* row) {
    return row ? row->uid : 0;
}

bool HasAll(const std::vector<LibString>& types, std::string_view names) {
    while (!names.empty()) {
        const std::string_view name = names.substr(0, names.find(';'));
        if (std::ranges::find(types, LibString(name)) == types.end())
            return false;
        names.remove_prefix(std::min(name.size() + 1, names.size()));
    }
    return true;
}

} // namespace

void vCardMapList::Add(const char* name, const char* label, uint32 uid, bool isDefault,
                       int32 specificity) {
    auto* row = new vCardMap(name);
    row->label = label;
    row->uid = uid;
    row->isDefault = isDefault;
    row->specificity = specificity;
    Insert(row);
}

const vCardMap* vCardMapList::FindBest(const std::vector<LibString>& types) const {
    const vCardMap* best = nullptr;
    for (const vCardMap* row : *this) {
        if (row->uid != 0 && (!best || row->specificity > best->specificity) &&
            HasAll(types, row->name.View()))
            best = row;
    }
    return best;
}

const vCardMap* vCardMapList::FindFirst(const LibString& name) const {
    return FirstMatch(*this, [&name](const vCardMap& row) { return row.name == name; });
}

const vCardMap* vCardMapList::FindByUid(uint32 uid) const {
    return FirstMatch(*this, [uid](const vCardMap& row) { return row.uid == uid; });
}

uint32 vCardMapList::FindByName(const char* name) const {
    return UidOf(FirstMatch(*this, [name](const vCardMap& row) { return row.name == name; }));
}

uint32 vCardMapList::FindDefault() const {
    return UidOf(FirstMatch(*this, [](const vCardMap& row) { return row.isDefault; }));
}

vCardMap* vCardMapList::FindByLabel(const char* label) const {
    return FirstMatch(*this, [label](const vCardMap& row) { return row.label == label; });
}

void vCardMapList::SetDefault(const char* label) {
    for (vCardMap* row : *this)
        row->isDefault = row->label == label;
}

void vCardMapList::Archive(const char* prefix, BMessage& archive) const {
    for (const vCardMap* row : *this) {
        archive.AddInt32(UidKey(prefix, *row).String(), static_cast<int32>(row->uid));
        archive.AddBool(DefaultKey(prefix, *row).String(), row->isDefault);
    }
}

void vCardMapList::Restore(const char* prefix, const BMessage& archive) {
    for (vCardMap* row : *this) {
        RestoreIfPresent(archive, UidKey(prefix, *row), row->uid);
        RestoreIfPresent(archive, DefaultKey(prefix, *row), row->isDefault);
    }
}

void vCardMapList::PrintToStream() const {
    for (const vCardMap* row : *this)
        row->PrintToStream();
}
