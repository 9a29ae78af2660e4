#pragma once

#include "platform/support/Types.h"

#include <compare>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct RecordKey {
    uint32 kind = 0;
    uint32 uid = 0;

    auto operator<=>(const RecordKey&) const = default;
};

/// Flattened records to write, and records to remove, each key once. The first few megabytes of
/// records are held in memory; the rest wait in a file without a name in the given folder, which
/// the system drops with this object or with the process, so that a large batch does not stay in
/// memory beside what SQLite keeps of it. Where no such file can be made they are held in memory.
class Changes {
public:
    using Visitor = std::function<status_t(RecordKey, std::optional<std::string_view> record)>;

    /// Holds every record in memory.
    Changes();
    explicit Changes(std::string folder);
    ~Changes();
    Changes(Changes&&) noexcept;
    Changes& operator=(Changes&&) noexcept;

    void Store(RecordKey key, std::string_view record);
    void Remove(RecordKey key);

    bool IsEmpty() const { return m_changes.empty(); }
    void Clear();
    /// Takes over the other's changes to keys that this one has not changed.
    void Merge(Changes& other);

    bool Contains(RecordKey key) const { return m_changes.contains(key); }
    /// `DB_NOT_HELD` for a record that is to be removed, or that has no change. The record stays
    /// valid until the next call.
    [[nodiscard]] status_t Read(RecordKey key, std::string_view& record) const;
    /// In the order of the keys, until the first failure, which it returns.
    [[nodiscard]] status_t ForEach(const Visitor& visit) const;
    void ForEachKey(const std::function<void(RecordKey, bool stored)>& visit) const;

private:
    class SideFile;
    struct Removed {};
    struct Aside {
        std::shared_ptr<SideFile> file;
        int64 offset = 0;
        size_t size = 0;
    };
    using Change = std::variant<Removed, std::string, Aside>;

    [[nodiscard]] status_t View(const Change& change, std::string_view& record) const;
    void Replace(RecordKey key, Change change);
    static size_t HeldBytes(const Change& change);

    std::string m_folder;
    std::map<RecordKey, Change> m_changes;
    size_t m_heldBytes = 0;
    std::shared_ptr<SideFile> m_sideFile;
    mutable std::string m_read;
};
