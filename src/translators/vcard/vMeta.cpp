#include "translators/vcard/vMeta.h"

#include "foundation/text/LibStringIterator.h"

#include <algorithm>
#include <cstdio>

std::vector<LibString> vMeta::Types() const {
    constexpr std::string_view kTypeKey = "type=";
    std::vector<LibString> types;
    for (const LibString& parameter : m_parameters) {
        // Some programs write the later versions' lists bare, "FAX,WORK".
        const bool isBare = !parameter.Contain('=');
        if (!isBare && !parameter.View().starts_with(kTypeKey))
            continue;
        LibStringIterator list(parameter.String() + (isBare ? 0 : kTypeKey.size()));
        list.RemoveAllChar('"');
        for (LibString type; list.GetNextField(',', type);)
            types.push_back(type);
    }
    return types;
}

void vMeta::Add(const LibString& name, const LibString& value) {
    m_parts.Insert(new vMeta(name, value));
}

const vMeta* vMeta::FindContent(std::string_view name) const {
    for (const vMeta* part : m_parts) {
        if (part->m_name.View() == name)
            return part;
    }
    return nullptr;
}

std::vector<LibString> vMeta::FindValues(std::string_view name) const {
    std::vector<LibString> values;
    for (const vMeta* part : m_parts) {
        if (part->m_name.View() == name)
            values.push_back(part->m_value);
    }
    return values;
}

LibString vMeta::FindValue(std::string_view name) const {
    const vMeta* part = FindContent(name);
    return part ? part->m_value : LibString();
}

bool vMeta::HasName(const char* name) const {
    return FindContent(name) || std::ranges::count(m_parameters, LibString(name)) > 0;
}

void vMeta::PrintToStream(int depth) const {
    std::fprintf(stderr, "%s(%s)", std::string(depth, '\t').c_str(), m_name.String());
    if (m_value.IsEmpty())
        std::fputs("\n", stderr);
    else
        std::fprintf(stderr, "=(%s)\n", m_value.String());
    for (const LibString& parameter : m_parameters)
        vMeta(parameter, m_value).PrintToStream(depth + 1);
    for (const vMeta* part : m_parts)
        part->PrintToStream(depth + 1);
}
