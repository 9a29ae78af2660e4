#pragma once

#include "platform/storage/StorageDefs.h"

class BNode;

/// The file type and preferred application of a node, which it borrows.
/// Buffers hold B_MIME_TYPE_LENGTH bytes and are empty after a failure.
class BNodeInfo {
public:
    explicit BNodeInfo(BNode* node = nullptr) : m_node(node) {}

    status_t SetTo(BNode* node);
    status_t InitCheck() const;

    /// The stored type, else the one that name and content suggest.
    status_t GetType(char* type) const;

    /// Null removes the stored value.
    status_t SetType(const char* type);
    status_t GetPreferredApp(char* signature) const;
    status_t SetPreferredApp(const char* signature);

private:
    status_t Store(const char* attribute, const char* value);

    BNode* m_node;
};
