/*
 * Keeps typed attributes in extended attributes of the file itself, and moves the whole set to one
 * table file when they run out of room or the file system does not support them. The constructor
 * decides which place applies, and from then on a set `m_table` sends reads and changes to the
 * table. A table lies either beside the file, found by folder and name, or in the user's data
 * folder, found by a mark on the file. Changes to a table read the full map, alter it and hand it
 * to `WriteTable`. Several steps pass their failure on through errno, so it has to be read before
 * the next system call.
 */
#include "platform/storage/AttributeStore.h"

#include "platform/storage/BDirectory.h"
#include "platform/storage/ByteOrder.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/FindDirectory.h"
#include "platform/storage/ResourceTable.h"

#include <cerrno>
#include <cstring>
#include <linux/limits.h>
#include <random>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr std::string_view kPrefix = "user.tidewater.";
// Has a dash where `kPrefix` has a dot, so `ExtendedNames` does not take the mark for an
// attribute.
constexpr char kTableMark[] = "user.tidewater-table";
constexpr size_t kTypeSize = 4;

std::string KeyFor(const std::string& name) {
    return std::string(kPrefix) + name;
}

// The table of /a/b.txt is /a/.tidewater-attributes/b.txt.
BPath TableBeside(const char* path) {
    const BPath file(path);
    BPath table;
    file.GetParent(&table);
    table.Append(AttributeStore::kTableFolder);
    table.Append(file.Leaf());
    return table;
}

BPath UserTable(const std::string& name) {
    return UserDataPath(("attributes/" + name).c_str());
}

// The first call only asks for the length. A value whose length changes before the second call
// reads as missing. On failure errno tells the constructor whether the file system has extended
// attributes at all.
std::optional<std::string> GetExtended(const std::string& path, const char* key) {
    const ssize_t size = lgetxattr(path.c_str(), key, nullptr, 0);
    if (size < 0) {
        return std::nullopt;
    }
    std::string value(size, '\0');
    if (lgetxattr(path.c_str(), key, value.data(), value.size()) != size) {
        return std::nullopt;
    }
    return value;
}

// Creates or replaces the value, on a link itself rather than on its target. `Set` and
// `MarkWithTable` read errno after a failure.
bool SetExtended(const std::string& path, const char* key, const std::string& value) {
    return lsetxattr(path.c_str(), key, value.data(), value.size(), 0) == 0;
}

// Stores the type in front of the value, lowest byte first, so a value of 3 bytes takes up 7.
// `Get` takes the two apart again.
bool SetAttribute(const std::string& path, const std::string& name, const Attribute& attribute) {
    std::string bytes;
    AppendLittleEndian(bytes, attribute.type);
    return SetExtended(path, KeyFor(name).c_str(), bytes + attribute.value);
}

// The errors that a move to a table can cure. File systems differ in which of them they report for
// a value that does not fit.
bool IsOutOfRoom(int error) {
    return error == ENOSPC || error == E2BIG || error == ERANGE || error == EDQUOT;
}

std::vector<std::string> ExtendedNames(const std::string& path) {
    // The kernel's own limit for such a list, so one call is enough.
    std::string keys(XATTR_LIST_MAX, '\0');
    const ssize_t size = llistxattr(path.c_str(), keys.data(), keys.size());
    std::vector<std::string> names;
    // The names follow one another, each closed by a zero byte, which the added 1 steps over. A
    // failed call gives -1, so the loop does not run and the list stays empty.
    for (ssize_t at = 0; at < size; at += std::strlen(&keys[at]) + 1) {
        const std::string_view key = &keys[at];
        if (key.starts_with(kPrefix)) {
            names.emplace_back(key.substr(kPrefix.size()));
        }
    }
    return names;
}

// A table that cannot be loaded or parsed reads as an empty map, just like a file without
// attributes.
AttributeMap ReadTable(const BPath& path) {
    std::string bytes;
    ResourceTable table;
    AttributeMap attributes;
    if (LoadFile(path.Path(), &bytes) == B_OK && table.Unflatten(bytes)) {
        for (const Resource& item : table.Items()) {
            attributes[item.name] = {item.type, item.data};
        }
    }
    return attributes;
}

std::string Flattened(const AttributeMap& attributes) {
    ResourceTable table;
    int32 id = 0;
    for (const auto& [name, attribute] : attributes) {
        // The running number gives attributes of the same type different ids. `ReadTable` goes by
        // the name and ignores the id.
        table.Put({attribute.type, id++, name, attribute.value});
    }
    return table.Flatten();
}

// Table names begin with their owner's inode, so that a copy, which carries the same mark,
// does not write into the table of its source.
std::string OwnerPrefix(const std::string& path) {
    struct stat info = {};
    lstat(path.c_str(), &info);
    // The dash ends the number: without it, inode 12 would also claim the table 123-7.
    return std::to_string(info.st_ino) + "-";
}

// Expects the table to be written already, since it takes the attributes off the file. If the mark
// finds no room, attributes are dropped one at a time until it fits. If it never fits, or fails
// for another reason, the dropped ones are put back.
status_t MarkWithTable(const std::string& path, const char* tableName) {
    const std::vector<std::string> names = ExtendedNames(path);
    AttributeMap evicted;
    for (auto next = names.begin(); !SetExtended(path, kTableMark, tableName); ++next) {
        if (!IsOutOfRoom(errno) || next == names.end()) {
            // Taken before the attributes are restored, because those calls may overwrite errno.
            const status_t status = LastSystemError();
            for (const auto& [name, attribute] : evicted) {
                SetAttribute(path, name, attribute);
            }
            return status;
        }
        // Remembers the value before removing it, for the way back.
        evicted[*next] = AttributeStore(path.c_str()).Get(*next).value_or(Attribute());
        lremovexattr(path.c_str(), KeyFor(*next).c_str());
    }
    // With the mark in place the table answers for the file, and the values left here would only
    // take up room. Removing a name a second time does no harm.
    for (const std::string& name : names) {
        lremovexattr(path.c_str(), KeyFor(name).c_str());
    }
    return B_OK;
}

} // namespace

AttributeStore::AttributeStore(const char* path) : m_path(path) {
    // A mark goes before a table beside the file. One with other characters than digits and
    // dashes, such as ../x, is ignored, and the extended attributes are used.
    if (const auto mark = GetExtended(m_path, kTableMark)) {
        // The mark may have come with a foreign file, and must not lead out of the folder.
        if (!mark->empty() && mark->find_first_not_of("0123456789-") == std::string::npos) {
            m_table = UserTable(*mark);
        }
    } else if (errno == ENOTSUP || access(TableBeside(path).Path(), F_OK) == 0) {
        // Such a table also arrives with a folder that was copied from a memory stick.
        m_tableIsBeside = true;
        m_table = TableBeside(path);
    }
}

std::optional<Attribute> AttributeStore::Get(const std::string& name) const {
    if (m_table.InitCheck() == B_OK) {
        const AttributeMap attributes = ReadTable(m_table);
        const auto found = attributes.find(name);
        return found != attributes.end() ? std::optional(found->second) : std::nullopt;
    }
    const auto bytes = GetExtended(m_path, KeyFor(name).c_str());
    // Anything shorter than the type cannot have come from `SetAttribute` and counts as missing.
    if (!bytes || bytes->size() < kTypeSize) {
        return std::nullopt;
    }
    return Attribute{LittleEndianAt(*bytes, 0), bytes->substr(kTypeSize)};
}

AttributeMap AttributeStore::GetAll() const {
    if (m_table.InitCheck() == B_OK) {
        return ReadTable(m_table);
    }
    AttributeMap attributes;
    for (const std::string& name : ExtendedNames(m_path)) {
        // A name whose value has gone since the listing, or is too short, is left out.
        if (auto attribute = Get(name)) {
            attributes[name] = std::move(*attribute);
        }
    }
    return attributes;
}

// Tries the extended attribute first unless a table is in use. Lack of support leads to a table
// beside the file, lack of room to one in the user's folder, and any other error is returned.
status_t AttributeStore::Set(const std::string& name, const Attribute& attribute) {
    if (m_table.InitCheck() != B_OK) {
        if (SetAttribute(m_path, name, attribute)) {
            return B_OK;
        }
        if (errno == ENOTSUP) {
            m_tableIsBeside = true;
            m_table = TableBeside(m_path.c_str());
        } else if (!IsOutOfRoom(errno)) {
            return LastSystemError();
        }
    }
    // While `m_table` is unset this still reads the extended attributes, so they all move into the
    // table together with the new one.
    AttributeMap attributes = GetAll();
    attributes[name] = attribute;
    return WriteTable(attributes);
}

status_t AttributeStore::Remove(const std::string& name) {
    // Asking first spares a table from being rewritten when there is nothing to remove.
    if (!Get(name)) {
        return B_ENTRY_NOT_FOUND;
    }
    if (m_table.InitCheck() != B_OK) {
        return lremovexattr(m_path.c_str(), KeyFor(name).c_str()) == 0 ? B_OK : LastSystemError();
    }
    AttributeMap attributes = GetAll();
    attributes.erase(name);
    return WriteTable(attributes);
}

status_t AttributeStore::WriteTable(const AttributeMap& attributes) {
    // The table is a separate file with permissions of its own, so the right to write the
    // attributed file has to be checked here.
    if (access(m_path.c_str(), W_OK) != 0) {
        return LastSystemError();
    }
    const std::string owner = OwnerPrefix(m_path);
    // Only a table that belongs to this file is replaced in place. A copy with inode 812 that
    // carries the mark 77-5 fails this test and gets a new table whose name starts with 812-.
    if (m_tableIsBeside || std::string_view(m_table.Leaf()).starts_with(owner)) {
        return ReplaceFileWithFolders(m_table.Path(), Flattened(attributes));
    }
    const BPath table = UserTable(owner + std::to_string(std::random_device()()));
    // The table is written before the mark, so the mark does not name a table that is still to
    // come. `m_table` changes only when both have succeeded.
    status_t status = ReplaceFileWithFolders(table.Path(), Flattened(attributes));
    if (status == B_OK) {
        status = MarkWithTable(m_path, table.Leaf());
    }
    if (status == B_OK) {
        m_table = table;
    }
    return status;
}

status_t AttributeStore::Copy(const char* from, const char* to) {
    status_t result = B_OK;
    // Keeps the first error while the copying goes on, so one refused attribute does not stop the
    // rest.
    const auto note = [&](status_t status) { result = result == B_OK ? status : result; };
    if (const AttributeMap attributes = AttributeStore(from).GetAll(); !attributes.empty()) {
        // The copy of a read-only file is read-only too, and would refuse its attributes.
        struct stat info = {};
        const bool wasReadOnly = stat(to, &info) == 0 && (info.st_mode & S_IWUSR) == 0 &&
                                 chmod(to, info.st_mode | S_IWUSR) == 0;
        // One store serves all the attributes, so once one of them forces a move to a table, the
        // following ones go there directly.
        AttributeStore target(to);
        for (const auto& [name, attribute] : attributes) {
            note(target.Set(name, attribute));
        }
        if (wasReadOnly) {
            chmod(to, info.st_mode);
        }
    }
    if (BNode(from).IsDirectory()) {
        // `EntryNames` leaves out the table folder, whose contents reach the copy through the
        // entries they belong to.
        for (const std::string& name : BDirectory(from).EntryNames()) {
            note(Copy(BPath(from, name.c_str()).Path(), BPath(to, name.c_str()).Path()));
        }
    }
    return result;
}

// Call it after the move. A table in the user's folder needs nothing here, as its mark travels
// with the file.
void AttributeStore::NoteMoved(const char* from, const char* to) {
    const BPath source = TableBeside(from);
    const BPath target = TableBeside(to);
    std::string table;
    // Without this test, the table just written would be removed again as the source's.
    if (source == target) {
        return;
    }
    if (LoadFile(source.Path(), &table) != B_OK) {
        // The moved file has no table beside it, so one found at the target belonged to a file
        // that was replaced.
        NoteRemoved(to);
    } else if (ReplaceFileWithFolders(target.Path(), table) == B_OK) {
        // The old table goes only after the new one is written.
        NoteRemoved(from);
    }
}

void AttributeStore::NoteRemoved(const char* path) {
    BPath table = TableBeside(path);
    if (unlink(table.Path()) == 0 && table.GetParent(&table) == B_OK) {
        // Succeeds only for an empty folder, so the table folder disappears with its last table.
        rmdir(table.Path());
    }
}
