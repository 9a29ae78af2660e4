#pragma once

#include "platform/storage/BPath.h"

#include <map>
#include <optional>
#include <string>

struct Attribute {
    type_code type = 0;
    std::string value;
};

using AttributeMap = std::map<std::string, Attribute>;

/// Where the attributes of one file are kept: in extended attributes while they fit, else in a
/// table file (docs/storage.md).
class AttributeStore {
public:
    /// Holds the tables of a folder's files on a file system without extended attributes.
    static constexpr char kTableFolder[] = ".tidewater-attributes";

    explicit AttributeStore(const char* path);

    std::optional<Attribute> Get(const std::string& name) const;
    AttributeMap GetAll() const;
    status_t Set(const std::string& name, const Attribute& attribute);
    status_t Remove(const std::string& name);

    /// Gives a copied file, or every entry of a copied tree, the attributes of its source.
    static status_t Copy(const char* from, const char* to);

    /// A table beside a file goes by the file's name, so it must be told what became of that.
    static void NoteMoved(const char* from, const char* to);
    static void NoteRemoved(const char* path);

private:
    status_t WriteTable(const AttributeMap& attributes);

    std::string m_path;
    bool m_tableIsBeside = false;

    // Unset while the extended attributes hold everything.
    BPath m_table;
};
