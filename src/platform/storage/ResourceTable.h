#pragma once

#include "platform/support/Types.h"

#include <string>
#include <string_view>
#include <vector>

struct Resource {
    type_code type = 0;
    int32 id = 0;
    std::string name;
    std::string data;

    /// In an overlay: hides the packed resource of this type and id.
    bool removed = false;
};

/// The contents of a resource container, sorted by type and id.
class ResourceTable {
public:
    /// False, and an empty table, for damaged input.
    [[nodiscard]] bool Unflatten(std::string_view bytes);
    std::string Flatten() const;

    const std::vector<Resource>& Items() const { return m_items; }
    const Resource* Find(type_code type, int32 id) const;
    const Resource* Find(type_code type, const char* name) const;

    /// Replaces an item of the same type and id.
    void Put(Resource resource);
    void Apply(const ResourceTable& overlay);

private:
    std::vector<Resource> m_items;
};
