#include "support/TestPaths.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

constexpr std::string_view kExpected = ".expected.jsonl";

struct Outcome {
    std::string output;
    int status = -1;
};

Outcome Translate(const std::string& arguments) {
    const std::string command =
        "timeout 120 " + BuildPath("bin/translate") + ' ' + arguments + " 2>/dev/null";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return outcome;
    std::array<char, 4096> buffer;
    while (const size_t size = std::fread(buffer.data(), 1, buffer.size(), pipe))
        outcome.output.append(buffer.data(), size);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

/// Each file of a format's folder, read as the import window reads it into a new data file,
/// gives the records of the ".expected.jsonl" beside it, one a line; an empty one means that
/// nothing can be read from the file.
TEST(FormatSamples, EachFileGivesTheRecordsExpectedBesideIt) {
    int files = 0;
    const auto data = std::filesystem::path(SourcePath("tests/translators/samples/data"));
    for (const auto& folder : std::filesystem::directory_iterator(data)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::filesystem::path input = entry.path();
            if (input.string().ends_with(kExpected))
                continue;
            std::filesystem::path expectedPath = input;
            expectedPath.replace_extension(kExpected.substr(1));
            const std::string expected = ReadFile(expectedPath);
            const Outcome outcome = Translate("import " + Quoted(input));
            EXPECT_EQ(outcome.output, expected) << input;
            EXPECT_EQ(outcome.status, expected.empty() ? 1 : 0) << input;
            ++files;
        }
    }
    EXPECT_GT(files, 0);
}

} // namespace
