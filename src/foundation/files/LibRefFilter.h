#pragma once

#include "foundation/text/LibStringList.h"
#include "platform/storage/BRefFilter.h"

/// Accepts entries by their exact file type. Fill it before its panel is shown.
class LibRefFilter : public BRefFilter {
public:
    void AddType(const char* type) { m_types.Add(type); }

    /// Accepts every plain file; folders still need their type in the list.
    void AllowAllFiles(bool allow) { m_allFiles = allow; }

    /// Judges a link by the type of its target, as a new filter does.
    void AllowSoftLinks(bool allow) { m_followLinks = allow; }

    bool Filter(const entry_ref* ref, BNode* node, struct stat* info, const char* type) override;

private:
    LibStringList m_types;
    bool m_allFiles = false;
    bool m_followLinks = true;
};
