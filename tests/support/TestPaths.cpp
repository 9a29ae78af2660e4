/*
 * Builds paths from two folders fixed at compile time and from HOME, and reads and writes whole
 * files.
 */
#include "support/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

std::string SourcePath(const std::string& relative) {
    return SOURCE_FOLDER "/" + relative;
}

std::string BuildPath(const std::string& relative) {
    return BUILD_FOLDER "/" + relative;
}

std::string HomePath(const std::string& relative) {
    // HOME is read at each call, so a path asked for before PrivateHome is made points into the
    // user's own home.
    return std::string(std::getenv("HOME")) + "/" + relative;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& content) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // The temporary stream closes at the end of this statement, so the content can be read back
    // once the function returns.
    std::ofstream(path, std::ios::binary) << content;
}
