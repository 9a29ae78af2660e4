#pragma once

#include "platform/storage/BNode.h"

/// A folder; links to folders are followed. The entries come sorted by name, as they were
/// when the walk began, so an index means the same entry in every walk.
class BDirectory : public BNode {
public:
    BDirectory() = default;
    explicit BDirectory(const char* path);
    explicit BDirectory(const entry_ref* ref);
    explicit BDirectory(const BEntry* entry);

    status_t SetTo(const char* path);
    status_t SetTo(const entry_ref* ref);
    status_t SetTo(const BEntry* entry);
    void Unset() override;

    /// B_ENTRY_NOT_FOUND after the last entry. A link that leads nowhere stands for itself.
    status_t GetNextEntry(BEntry* entry, bool traverse = false);
    status_t GetNextRef(entry_ref* ref);
    status_t Rewind();
    int32 CountEntries() const;
    std::vector<std::string> EntryNames() const;

    status_t GetEntry(BEntry* entry) const;
    bool Contains(const char* name) const;
    status_t FindEntry(const char* name, BEntry* entry, bool traverse = false) const;
    status_t CreateDirectory(const char* name, BDirectory* created = nullptr);
    status_t CreateSymLink(const char* name, const char* target);

private:
    std::vector<std::string> m_walk;
    size_t m_next = 0;
};

/// Creates the folder with its missing parents. An existing folder is no error.
status_t create_directory(const char* path, mode_t mode);
