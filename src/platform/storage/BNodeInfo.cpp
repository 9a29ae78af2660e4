/*
 * Reads and changes the type and preferred application of a borrowed node, which must outlive its
 * use here. Both setters share Store, which writes string attributes; GetType asks FileTypeOf,
 * while GetPreferredApp reads just the stored attribute.
 */
#include "platform/storage/BNodeInfo.h"

#include "platform/storage/BNode.h"
#include "platform/storage/FileTypes.h"

#include <cstring>

namespace {

constexpr char kPreferredAppAttribute[] = "preferred_app";

} // namespace

status_t BNodeInfo::SetTo(BNode* node) {
    m_node = node;
    return InitCheck();
}

status_t BNodeInfo::InitCheck() const {
    return m_node ? m_node->InitCheck() : B_NO_INIT;
}

status_t BNodeInfo::GetType(char* type) const {
    // A missing node yields empty text, which the next line reports as not found.
    CopyToBuffer(type, B_MIME_TYPE_LENGTH, m_node ? FileTypeOf(m_node->Path()).c_str() : "");
    return *type ? B_OK : B_ENTRY_NOT_FOUND;
}

status_t BNodeInfo::SetType(const char* type) {
    return Store(kFileTypeAttribute, type);
}

status_t BNodeInfo::GetPreferredApp(char* signature) const {
    std::string value;
    const status_t status =
        m_node ? m_node->ReadAttrString(kPreferredAppAttribute, &value) : B_NO_INIT;
    // Copied after a failed read too: the value is then empty and clears the caller's buffer.
    CopyToBuffer(signature, B_MIME_TYPE_LENGTH, value.c_str());
    return status;
}

status_t BNodeInfo::SetPreferredApp(const char* signature) {
    return Store(kPreferredAppAttribute, signature);
}

status_t BNodeInfo::Store(const char* attribute, const char* value) {
    if (InitCheck() != B_OK) {
        return B_NO_INIT;
    }
    // Null has to be caught here, since WriteAttrString would store it as empty text.
    if (!value) {
        return m_node->RemoveAttr(attribute);
    }
    // The strict comparison leaves room for the terminating zero in a getter's buffer.
    return std::strlen(value) < B_MIME_TYPE_LENGTH ? m_node->WriteAttrString(attribute, value)
                                                   : B_BAD_VALUE;
}
