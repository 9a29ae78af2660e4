#pragma once

#include "foundation/LinkList.h"
#include "foundation/xml/xmlAttribute.h"

/// A document's entity table, whose names are whole references such as "&amp;". Elements keep
/// their attributes in the same kind of list.
class xmlEntities : public LinkList<xmlAttribute> {
public:
    /// Replaces & < > and both quotes by the predefined entities.
    [[nodiscard]] static LibString Escape(const char* text);
    static bool IsPredefined(const char* name);

    void AddPredefined();
    /// The first definition of a name wins.
    void Add(const char* name, const char* value);
    /// The text of one entity or character reference. A code that is no character gives U+FFFD.
    bool Resolve(const char* reference, LibString& value) const;

    void PrintToStream(int32 level, FILE* stream) const;

private:
    const xmlAttribute* Find(const char* name) const;
};
