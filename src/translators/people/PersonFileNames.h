#pragma once

#include "platform/storage/BPath.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

/// Gives each contact of one export a file of its own, directly in the folder. A person file of an
/// earlier export is used again; nothing else that lies there is.
class PersonFileNames {
public:
    explicit PersonFileNames(const char* folder) : m_folder(folder) {}

    /// "Ann Lee", then "Ann Lee 2" and so on.
    BPath Take(std::string_view fullName);

private:
    BPath m_folder;
    // Both in lower case, since the folder may be on a volume that ignores case.
    std::unordered_map<std::string, int32> m_lastNumbers;
    std::unordered_set<std::string> m_taken;
};
