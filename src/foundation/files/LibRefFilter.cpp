#include "foundation/files/LibRefFilter.h"

#include "platform/storage/BEntry.h"
#include "platform/storage/BNode.h"
#include "platform/storage/FileTypes.h"

bool LibRefFilter::Filter(const entry_ref* ref, BNode* node, struct stat*, const char* type) {
    if (m_allFiles && node && node->IsFile()) {
        return true;
    }
    if (!m_allFiles && m_followLinks && node && node->IsSymLink()) {
        return m_types.InList(FileTypeOf(BEntry(ref, true).Path()).c_str());
    }
    return type && m_types.InList(type);
}
