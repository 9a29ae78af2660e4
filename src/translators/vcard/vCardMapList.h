#pragma once

#include "foundation/LinkList.h"
#include "translators/vcard/vCardMap.h"

#include <vector>

class BMessage;

/// The types of one vCard property, in the order in which they are exported.
class vCardMapList : public LinkList<vCardMap> {
public:
    void Add(const char* name, const char* label, uint32 uid, bool isDefault,
             int32 specificity = 0);

    /// These give a row's uid, and 0 when there is no such row.
    uint32 FindByName(const char* name) const;
    uint32 FindDefault() const;
    /// The row that converts a line of these types: of those that convert and whose types the
    /// line has, the most specific, and the first of equals. Null when none does.
    const vCardMap* FindBest(const std::vector<LibString>& types) const;
    /// The row of this name, converting or not; null when there is none.
    const vCardMap* FindFirst(const LibString& name) const;
    /// The first row that converts to the kind; null when none does.
    const vCardMap* FindByUid(uint32 uid) const;

    vCardMap* FindByLabel(const char* label) const;
    /// Takes the flag from all other rows.
    void SetDefault(const char* label);

    /// The prefix tells the maps of one archive apart. Missing keys leave a row as it is.
    void Archive(const char* prefix, BMessage& archive) const;
    void Restore(const char* prefix, const BMessage& archive);
    void PrintToStream() const;
};
