#pragma once

#include "foundation/LinkList.h"
#include "foundation/text/LibString.h"

#include <vector>

/// One property line of a vCard or vCalendar file, or one named part of such a line's value.
/// Names and parameters are in lower case; values are decoded UTF-8.
class vMeta {
public:
    vMeta() = default;
    explicit vMeta(LibString name, LibString value = {})
        : m_name(std::move(name)), m_value(std::move(value)) {}

    const LibString& Name() const { return m_name; }
    /// The whole value, also when it has been split into parts.
    const LibString& Value() const { return m_value; }

    /// As they stand between the semicolons: "home", "charset=iso-8859-1".
    const std::vector<LibString>& Parameters() const { return m_parameters; }
    void AddParameter(std::string_view parameter) { m_parameters.emplace_back(parameter); }
    /// The words of the bare parameters and of the "type=" lists.
    std::vector<LibString> Types() const;

    /// Appends a part.
    void Add(const LibString& name, const LibString& value);
    /// These two find parts only: "postal" is both a part and a type of an address.
    const vMeta* FindContent(std::string_view name) const;
    LibString FindValue(std::string_view name) const;
    /// Of every part with this name, in their order.
    std::vector<LibString> FindValues(std::string_view name) const;
    /// Whether a part or a parameter has this name.
    bool HasName(const char* name) const;

    void PrintToStream(int depth) const;

    bool operator==(const vMeta& other) const { return m_name == other.m_name; }
    bool operator>(const vMeta& other) const { return m_name > other.m_name; }

private:
    LibString m_name;
    LibString m_value;
    std::vector<LibString> m_parameters;
    LinkList<vMeta> m_parts;
};
