#pragma once

#include <string>
#include <utility>

/// Names a file or folder by its absolute path, which is also its flattened form.
/// The entry need not exist.
struct entry_ref {
    entry_ref() = default;

    /// Takes the path as it is. `BEntry::GetRef` makes a reference from any other path.
    explicit entry_ref(std::string absolutePath) : m_path(std::move(absolutePath)) {}

    bool IsSet() const { return !m_path.empty(); }

    /// Empty when unset.
    const char* Path() const { return m_path.c_str(); }

    /// The leaf name, also after the file is gone. Empty when unset.
    const char* Name() const { return m_path.c_str() + (m_path.rfind('/') + 1); }

    bool operator==(const entry_ref&) const = default;

private:
    std::string m_path;
};
