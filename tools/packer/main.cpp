// Packs a resource manifest into a container; both are described in docs/storage.md.

#include "platform/storage/ApplicationResources.h"
#include "platform/storage/ByteOrder.h"
#include "platform/storage/FileTypes.h"
#include "platform/storage/ResourceTable.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

using Words = std::vector<std::string>;

Words SplitLine(std::string_view line) {
    Words words;
    size_t at = 0;
    // A # starts a comment only where a word would begin, so a#b stays one word.
    while ((at = line.find_first_not_of(" \t", at)) != line.npos && line[at] != '#') {
        const bool isQuoted = line[at] == '"';
        const std::string_view ends = isQuoted ? "\"" : " \t";
        std::string& word = words.emplace_back();
        // Adding isQuoted steps over the opening quote. A quoted word may hold blanks or be empty,
        // since only the next quote ends it.
        for (at += isQuoted; at < line.size() && ends.find(line[at]) == ends.npos; ++at) {
            // A backslash keeps the next character as it is, except that n becomes a newline. One
            // at the very end of the line stands for itself.
            if (line[at] == '\\' && at + 1 < line.size()) {
                ++at;
                word += line[at] == 'n' ? '\n' : line[at];
            } else {
                word += line[at];
            }
        }
        // Steps over the closing quote or the blank. Past the end of the line this gives size + 1,
        // for which find_first_not_of returns npos and the loop ends.
        ++at;
    }
    return words;
}

// The whole word must be a decimal number that fits the type, so 12x, an empty word and an
// overflow all fail.
template <typename Number>
bool ParseNumber(const std::string& word, Number* number) {
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, *number);
    return result.ec == std::errc() && result.ptr == end;
}

template <typename Value>
std::string BytesOf(const Value& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

class Packer {
public:
    explicit Packer(std::string folder) : m_folder(std::move(folder)) {}

    const ResourceTable& Table() const { return m_table; }

    // The words must not be empty, which main checks first. False stands for a wrong word count, a
    // bad number, an unreadable file or a repeated entry, and main then gives up without writing a
    // container.
    bool Add(const Words& words) {
        const std::string& keyword = words[0];
        if (keyword == "signature") {
            // The added zero becomes part of the data, so the stored size counts it.
            return words.size() == 2 && Put(kSignatureResource, words[1] + '\0') &&
                   Put(kProgramTypeResource, std::string(kProgramType) + '\0');
        }
        if (keyword == "flags") {
            uint32 flags = 0;
            return words.size() == 2 && ParseNumber(words[1], &flags) &&
                   Put(kLaunchFlagsResource, BytesOf(flags));
        }
        if (keyword == "version") {
            return words.size() == 8 && AddVersion(words);
        }
        if (keyword == "types") {
            return AddTypes(words);
        }
        // Any other keyword is itself the type code, followed by the id, the name, the word text
        // or file, and the text or path.
        return words.size() == 5 && keyword.size() == sizeof(type_code) && AddResource(words);
    }

private:
    bool AddVersion(const Words& words) {
        version_info version;
        words[6].copy(version.short_info, sizeof version.short_info - 1);
        words[7].copy(version.long_info, sizeof version.long_info - 1);
        // Put stands last in the chain, so a bad number stores nothing.
        return ParseNumber(words[1], &version.major) && ParseNumber(words[2], &version.middle) &&
               ParseNumber(words[3], &version.minor) && ParseNumber(words[4], &version.variety) &&
               ParseNumber(words[5], &version.internal) && Put(kVersionResource, BytesOf(version));
    }

    bool AddTypes(const Words& words) {
        std::string lines;
        for (size_t index = 1; index < words.size(); ++index) {
            lines += words[index] + "\n";
        }
        return Put(kSupportedTypesResource, lines);
    }

    bool AddResource(const Words& words) {
        // The name is borrowed from words, which outlives place.
        ApplicationResource place = {BigEndianAt(words[0], 0), 0, words[2].c_str()};
        if (!ParseNumber(words[1], &place.id)) {
            return false;
        }
        if (words[3] == "text") {
            return Put(place, words[4] + '\0');
        }
        // A relative path starts at the folder: icons/a.bin in folder res is read from
        // res/icons/a.bin.
        const std::string path = words[4].starts_with('/') ? words[4] : m_folder + "/" + words[4];
        std::ifstream file(path, std::ios::binary);
        return words[3] == "file" && file &&
               Put(place, std::string(std::istreambuf_iterator<char>(file), {}));
    }

    bool Put(const ApplicationResource& place, std::string data) {
        // Type and id alone make an entry a repeat; a different name does not help.
        if (m_table.Find(place.type, place.id)) {
            return false;
        }
        m_table.Put({place.type, place.id, place.name, std::move(data)});
        return true;
    }

    std::string m_folder;
    ResourceTable m_table;
};

} // namespace

int main(int argc, char** argv) {
    std::ifstream manifest(argc == 4 ? argv[1] : "");
    if (!manifest) {
        std::fprintf(stderr, "usage: resource_packer MANIFEST FOLDER CONTAINER\n");
        return EXIT_FAILURE;
    }
    Packer packer(argv[2]);
    int lineNumber = 1;
    for (std::string line; std::getline(manifest, line); ++lineNumber) {
        const Words words = SplitLine(line);
        if (!words.empty() && !packer.Add(words)) {
            std::fprintf(stderr, "%s:%d: malformed or repeated entry, or missing file: %s\n",
                         argv[1], lineNumber, line.c_str());
            return EXIT_FAILURE;
        }
    }
    // Opened only after the whole manifest went in, so a bad line leaves an existing container
    // untouched.
    std::ofstream container(argv[3], std::ios::binary);
    // The flush comes before the stream is tested, so that a failed write shows in the exit
    // status.
    container << packer.Table().Flatten() << std::flush;
    return container ? EXIT_SUCCESS : EXIT_FAILURE;
}
