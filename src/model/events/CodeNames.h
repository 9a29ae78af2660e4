#pragma once

// Look-ups in a table of codes and the names under which users and files know them.

#include <cstddef>
#include <optional>
#include <string_view>

template <typename Code>
struct CodeName {
    Code code;
    const char* name;
};

template <typename Code, size_t Count>
const char* NameOfCode(const CodeName<Code> (&table)[Count], Code code,
                       const char* otherwise = "") {
    for (const auto& entry : table) {
        if (entry.code == code)
            return entry.name;
    }
    return otherwise;
}

/// The name must be spelt exactly.
template <typename Code, size_t Count>
std::optional<Code> CodeOfName(const CodeName<Code> (&table)[Count], const char* name) {
    for (const auto& entry : table) {
        if (name && std::string_view(name) == entry.name)
            return entry.code;
    }
    return std::nullopt;
}
