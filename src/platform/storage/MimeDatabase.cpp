/*
 * Finds the type of a file name by its ending, from the "mime/globs2" files of the shared data
 * folders. The first lookup loads them all into one map, and later ones just read it. The first
 * entry for an ending stays, so an earlier folder wins over a later one, and within a file the
 * heavier pattern wins.
 */
#include "platform/storage/MimeDatabase.h"

#include "platform/storage/FileContents.h"
#include "platform/support/Encoding.h"

#include <cstdlib>
#include <sstream>
#include <unordered_map>

namespace {

using TypesByEnding = std::unordered_map<std::string, std::string>;

// Lines are "weight:type:pattern[:flags]", the heaviest first.
void AddPatterns(const std::string& dataFolder, TypesByEnding& types) {
    std::string text;
    if (LoadFile((dataFolder + "/mime/globs2").c_str(), &text) != B_OK) {
        return;
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // In "50:text/html:*.html" the type starts at 3 and the pattern's colon is at 12, so the
        // ending ".html" starts at 14. Patterns of any other form than "*." are skipped.
        const size_t type = line.find(':') + 1;
        const size_t pattern = line.find(":*.", type);
        if (pattern != std::string::npos && !line.starts_with('#')) {
            const std::string ending = line.substr(pattern + 2);
            types.try_emplace(AsciiLower(ending.substr(0, ending.find(':'))),
                              line.substr(type, pattern - type));
        }
    }
}

TypesByEnding LoadPatterns() {
    const char* setting = std::getenv("XDG_DATA_DIRS");
    // An empty setting counts as unset.
    std::istringstream folders(setting && *setting ? setting : "/usr/local/share:/usr/share");
    TypesByEnding types;
    for (std::string folder; std::getline(folders, folder, ':');) {
        AddPatterns(folder, types);
    }
    return types;
}

} // namespace

std::string SharedTypeForName(std::string_view name) {
    // Never destroyed, since other threads may still ask while the program exits.
    static const auto& types = *new TypesByEnding(LoadPatterns());
    const std::string lower = AsciiLower(name);
    // Goes from the first dot to the last, so the longest ending wins: "a.tar.gz" is looked up as
    // ".tar.gz" before ".gz".
    for (size_t dot = lower.find('.'); dot != std::string::npos; dot = lower.find('.', dot + 1)) {
        if (const auto found = types.find(lower.substr(dot)); found != types.end()) {
            return found->second;
        }
    }
    return {};
}
