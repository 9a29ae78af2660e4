/*
 * Turns path text into one absolute, normalised form and keeps it as a string, where empty means
 * unset. Constructors, overloads and Append all lead to SetTo with a path and leaf, which calls
 * Normalised and enforces the length limit. The disk is consulted just where ".." may follow a
 * link; GetParent works on the text alone.
 */
#include "platform/storage/BPath.h"

#include "platform/storage/BEntry.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// ".." behind a link leads to the parent of the link's target.
fs::path ParentOnDisk(const fs::path& path) {
    std::error_code error;
    if (fs::is_symlink(path, error)) {
        // If /a/link points to /x/y, then /a/link/.. becomes /x, not /a. A link that cannot be
        // resolved falls back to the parent in the text.
        const fs::path target = fs::canonical(path, error);
        if (!error) {
            return target.parent_path();
        }
    }
    return path.parent_path();
}

std::string Normalised(const std::string& path) {
    // Needs a non-empty path, which SetTo ensures. The test may be too strict but not too loose:
    // "/a/.hidden" takes the long way and comes out unchanged.
    const bool isPlain = path.front() == '/' && path.back() != '/' &&
                         path.find("/.") == std::string::npos &&
                         path.find("//") == std::string::npos;
    if (isPlain) {
        return path;
    }
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) {
        return {};
    }
    fs::path result = "/";
    // A trailing slash shows up as an empty component, so "/a//b/./c/" becomes "/a/b/c". At the
    // root, ".." stays at the root.
    for (const fs::path& component : absolute.relative_path()) {
        if (component == "..") {
            result = ParentOnDisk(result);
        } else if (!component.empty() && component != ".") {
            result /= component;
        }
    }
    return result;
}

} // namespace

BPath::BPath(const char* path, const char* leaf) {
    SetTo(path, leaf);
}

BPath::BPath(const BEntry* entry) {
    SetTo(entry);
}

BPath::BPath(const entry_ref* ref) {
    SetTo(ref);
}

status_t BPath::SetTo(const char* path, const char* leaf) {
    if (!path || !*path || (leaf && *leaf == '/')) {
        Unset();
        return B_BAD_VALUE;
    }
    // The text is copied before m_path is assigned, which lets Append pass this object's own
    // Path().
    m_path = Normalised(leaf ? std::string(path) + "/" + leaf : path);
    if (m_path.size() >= B_PATH_NAME_LENGTH) {
        Unset();
        return B_NAME_TOO_LONG;
    }
    return InitCheck();
}

status_t BPath::SetTo(const BEntry* entry) {
    return SetTo(entry ? entry->Path() : nullptr);
}

status_t BPath::SetTo(const entry_ref* ref) {
    return SetTo(ref ? ref->Path() : nullptr);
}

status_t BPath::Append(const char* leaf) {
    return SetTo(Path(), leaf);
}

status_t BPath::GetParent(BPath* parent) const {
    if (m_path.size() <= 1) {
        return m_path.empty() ? B_NO_INIT : B_ENTRY_NOT_FOUND;
    }
    // Keeping at least one character preserves the root: "/a/b" gives "/a", and "/a" gives "/"
    // instead of an empty path.
    parent->m_path = m_path.substr(0, std::max<size_t>(m_path.rfind('/'), 1));
    return B_OK;
}
