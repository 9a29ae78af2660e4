#include "foundation/system/netConnection.h"
#include "foundation/text/LibString.h"
#include "support/TestPaths.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Each input of a folder is imported into a new data file and written in each format of its
/// kind; the bytes must be those of the file "INPUT-STEM.FORMAT.expected" beside it.
struct Folder {
    const char* name;
    std::vector<const char*> formats;
};

const Folder kFolders[] = {
    {"contacts", {"vcard", "ldif", "xml_contact", "deliminated_contact", "beos_people"}},
    {"events", {"vcalendar", "xml_event", "deliminated_event"}},
};

// Times of creation and change are written, so the clock is held at one moment.
std::string HeldClock() {
    return SourcePath("scripts/held-clock") + " ";
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

/// What the export wrote: a file's bytes, or for a folder each file's name, attributes and bytes.
std::string Written(const fs::path& path) {
    if (!fs::is_directory(path))
        return ReadFile(path);
    std::vector<fs::path> files{fs::directory_iterator(path), fs::directory_iterator()};
    std::ranges::sort(files);
    std::string written;
    for (const fs::path& file : files) {
        written += "== " + file.filename().string() + "\n";
        std::array<char, 4096> names{};
        const ssize_t size = listxattr(file.c_str(), names.data(), names.size());
        std::vector<std::string> keys;
        for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(keys.back().size()) + 1)
            keys.emplace_back(&names[at]);
        std::ranges::sort(keys);
        for (const std::string& key : keys) {
            std::array<char, 4096> value{};
            const ssize_t length = getxattr(file.c_str(), key.c_str(), value.data(), value.size());
            written += key + " = ";
            for (ssize_t at = 0; at < length; ++at) {
                const auto byte = static_cast<unsigned char>(value[at]);
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
                written += byte >= 0x20 && byte != '\\' ? std::string(1, value[at]) : escaped;
            }
            written += "\n";
        }
        written += ReadFile(file);
    }
    return written;
}

/// The machine's own name stands in a calendar entry's identifier.
std::string WithSteadyHost(std::string text) {
    LibString host;
    netConnection::GetCurrentHostName(host, true);
    const std::string name = "@" + std::string(host.View());
    for (size_t at = text.find(name); name.size() > 1 && at != std::string::npos;
         at = text.find(name, at))
        text.replace(at, name.size(), "@HOST");
    return text;
}

std::string Export(const fs::path& input, const std::string& format) {
    const std::string output = HomePath("exported." + format);
    fs::remove_all(output);
    const std::string command = HeldClock() + BuildPath("bin/translate") + " import " +
                                Quoted(input) + " --export " + format + " " + output +
                                " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << format << " of " << input;
    return WithSteadyHost(Written(output));
}

/// With TIDEWATER_WRITE_EXPECTED set, as `scripts/describe` runs it, the expected files are
/// written anew from what the exports write now, to be reviewed like code.
TEST(FormatExports, WriteTheBytesExpectedBesideTheirInput) {
    const bool writing = std::getenv("TIDEWATER_WRITE_EXPECTED") != nullptr;
    int exports = 0;
    for (const auto& [name, formats] : kFolders) {
        const fs::path folder = SourcePath(std::string("tests/translators/exports/data/") + name);
        for (const auto& entry : fs::directory_iterator(folder)) {
            const fs::path input = entry.path();
            if (input.extension() == ".expected")
                continue;
            for (const std::string format : formats) {
                fs::path expected = input;
                expected.replace_extension("." + format + ".expected");
                const std::string written = Export(input, format);
                if (writing)
                    WriteFile(expected, written);
                else
                    EXPECT_EQ(written, ReadFile(expected)) << expected;
                ++exports;
            }
        }
    }
    EXPECT_GT(exports, 0);
}

} // namespace
