/*
 * Reads small facts from text files and folders of the system; what cannot be opened gives an
 * empty result, not an error.
 */
#include "platform/support/KernelFiles.h"

#include <dirent.h>
#include <fstream>

std::string ReadKernelValue(const std::string& path, std::string_view key) {
    constexpr const char* kBlanks = " \t";
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(key))
            continue;
        // Only blanks may stand between the key and the colon, so "cpu" does not match a line "cpu
        // MHz: 2400".
        const size_t colon = line.find_first_not_of(kBlanks, key.size());
        if (colon == std::string::npos || line[colon] != ':')
            continue;
        const size_t start = line.find_first_not_of(kBlanks, colon + 1);
        // A matching line without a value ends the search too.
        return start == std::string::npos ? "" : line.substr(start);
    }
    return "";
}

std::vector<std::string> ListNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* directory = opendir(folder.c_str());
    if (!directory)
        return names;
    while (const dirent* entry = readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    closedir(directory);
    return names;
}
