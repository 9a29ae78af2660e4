#pragma once

#include <span>
#include <vector>

class BMessage;

/// Which optional parts of a record an export writes; at first all. A part is its key's position.
class XmlExportParts {
public:
    /// The keys must outlive the object.
    explicit XmlExportParts(std::span<const char* const> keys)
        : m_keys(keys), m_written(keys.size(), true) {}

    const char* Key(size_t part) const { return m_keys[part]; }
    bool Has(size_t part) const { return m_written[part]; }
    void Set(size_t part, bool written) { m_written[part] = written; }

    void Archive(BMessage& archive) const;
    /// A part whose key is missing is not written.
    void Restore(const BMessage& archive);

private:
    std::span<const char* const> m_keys;
    std::vector<bool> m_written;
};
