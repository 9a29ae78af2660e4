/*
 * Drives a translator through real files in the home folder and compares the outcome as plain
 * text. ExpectSamples feeds each sample input to ImportText, which describes the records through
 * the caller's function, and compares that with the neighbouring ".txt" file. ExportText goes the
 * other way, from records to the file's bytes.
 */
#pragma once

#include "model/records/pimObjects.h"
#include "support/TestPaths.h"
#include "translators/pimTranslator.h"

#include <filesystem>
#include <gtest/gtest.h>

/// Fields between bars on one line, with a pilcrow for each line feed.
inline std::string Line(const std::string& label, std::initializer_list<LibString> fields) {
    // Fields "a\nb" and "c" under the label "N" give "N: a¶b|c". The closing line feed is added
    // after the replacement, so it stays a real one.
    LibString line = label + ": ";
    for (const LibString& field : fields)
        line.Append(&field == fields.begin() ? "" : "|").Append(field.View());
    line.ReplaceAll("\n", "¶");
    return std::string(line.View()) + '\n';
}

template <typename Record>
using Describer = std::string (*)(const Record&);

template <typename Record>
std::string ImportText(pimTranslator& translator, const std::string& text,
                       Describer<Record> describe) {
    const std::string path = HomePath("import");
    WriteFile(path, text);
    pimObjects records;
    const int32 count = translator.Import(path.c_str(), records);
    EXPECT_EQ(count, records.Size());
    std::string description;
    // The cast is unchecked, so Record must be the type that this translator makes for the text.
    for (const pimObject* record : records)
        description += describe(static_cast<const Record&>(*record)) + '\n';
    return description;
}

/// Each input of the folder, with either kind of line end, gives what its ".txt" file says.
template <typename Record>
void ExpectSamples(pimTranslator& translator, const std::string& folder,
                   Describer<Record> describe) {
    const std::string path = SourcePath("tests/translators/" + folder);
    for (std::filesystem::path input : std::filesystem::directory_iterator(path)) {
        if (input.extension() == ".txt")
            continue;
        const std::string text = ReadFile(input);
        // "a\nb" becomes "a\r\nb", and both forms must import alike.
        std::string withReturns;
        for (const char byte : text)
            withReturns += byte == '\n' ? "\r\n" : std::string(1, byte);
        // This changes the path itself, so the input must be read before it, and a failed check
        // names the ".txt" file.
        const std::string expected = ReadFile(input.replace_extension(".txt"));
        EXPECT_EQ(ImportText(translator, text, describe), expected) << input;
        EXPECT_EQ(ImportText(translator, withReturns, describe), expected) << input;
    }
}

inline std::string ExportText(pimTranslator& translator, pimObjects& records) {
    const std::string path = HomePath("export");
    EXPECT_EQ(translator.Export(records, path.c_str(), nullptr), B_OK);
    // The translator must also recognise the file that it has just written.
    EXPECT_EQ(translator.Supported(path.c_str()), 1);
    return ReadFile(path);
}

// Texts with separators, quotes, backslashes, line feeds, encoded line ends, a trailing blank and
// letters beyond ASCII, which a format has to escape or encode to keep whole.
inline constexpr const char* kAwkwardTexts[] = {
    "Zoë 東京", "a;b, \"c\": d", "back\\", "a\\;b\\n", "two\nend:vcard\n end:vevent",
    "=0D=0A=",  "blank ",
};
