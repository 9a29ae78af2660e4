/*
 * Checks a message class with setters that replace a value, and its storage in binary and XML
 * files. A shared template runs the same steps for several value types. The file tests write a
 * message, change or damage the file, and check both the returned result and what the message or
 * file holds afterwards. The failure cases differ: a missing file leaves the message alone, while
 * a truncated one empties it.
 */
#include "toolkit/shell/LibMessage.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

template <typename T>
void ExpectToReplaceTheFirstValue(status_t (LibMessage::*set)(const char*, T), type_code type,
                                  T first, T second) {
    LibMessage message;
    EXPECT_EQ((message.*set)("field", first), B_OK);
    // A second value is added so that the next set can be seen to replace the first one only,
    // leaving two values in the order second, first.
    ASSERT_EQ(message.AddData("field", type, &first, sizeof(T)), B_OK);
    EXPECT_EQ((message.*set)("field", second), B_OK);
    int32 count = 0;
    type_code found = 0;
    ASSERT_EQ(message.GetInfo("field", &found, &count), B_OK);
    EXPECT_EQ(found, type);
    EXPECT_EQ(count, 2);
    for (const auto& [index, expected] : {std::pair{0, second}, std::pair{1, first}}) {
        const void* data = nullptr;
        ssize_t size = 0;
        ASSERT_EQ(message.FindData("field", type, index, &data, &size), B_OK);
        T value{};
        // Copied out because the message's buffer need not be aligned for T.
        std::memcpy(&value, data, sizeof(T));
        EXPECT_EQ(value, expected) << index;
    }

    message.AddString("text", "kept");
    // The field holds a string, so a setter of another type must fail and leave it alone.
    EXPECT_NE((message.*set)("text", first), B_OK);
    ASSERT_EQ(message.GetInfo("text", &found, &count), B_OK);
    EXPECT_EQ(count, 1);
    EXPECT_STREQ(message.FindString("text"), "kept");
}

TEST(LibMessage, SettersReplaceTheFirstValueAndLeaveAFieldOfAnotherType) {
    ExpectToReplaceTheFirstValue<int8>(&LibMessage::SetInt8, B_INT8_TYPE, -3, 4);
    ExpectToReplaceTheFirstValue<int16>(&LibMessage::SetInt16, B_INT16_TYPE, -300, 400);
    // This value needs more than 32 bits. Cut to 32 it would become 0, so a narrower store would
    // show up.
    ExpectToReplaceTheFirstValue<int64>(&LibMessage::SetInt64, B_INT64_TYPE, -1LL << 40, 5);
    ExpectToReplaceTheFirstValue<double>(&LibMessage::SetDouble, B_DOUBLE_TYPE, 0.5, -2.25);
    ExpectToReplaceTheFirstValue<BPoint>(&LibMessage::SetPoint, B_POINT_TYPE, {1, 2}, {-3, 4});
}

TEST(LibMessage, SurvivesItsFileAndKeepsDefaultsWithoutOne) {
    const std::string path = HomePath("settings");
    LibMessage restored;
    restored.SetInt32("default", 7);
    EXPECT_FALSE(restored.Restore(path.c_str()));
    EXPECT_EQ(restored.FindInt32("default"), 7);

    // Longer than the archive to come, so that leftover bytes would show in the file size below.
    WriteFile(path, std::string(5000, 'x'));
    LibMessage saved('wnds');
    saved.SetRect("frame", BRect(1, 2, 3, 4));
    saved.SetString("name", "first");
    saved.SetString("name", "second");
    EXPECT_NE(saved.SetInt32("name", 1), B_OK);
    ASSERT_TRUE(saved.Archive(path.c_str()));
    EXPECT_EQ(std::ssize(ReadFile(path)), saved.FlattenedSize());

    ASSERT_TRUE(restored.Restore(path.c_str()));
    EXPECT_EQ(restored.what, uint32{'wnds'});
    EXPECT_EQ(restored.FindRect("frame"), BRect(1, 2, 3, 4));
    EXPECT_STREQ(restored.FindString("name"), "second");
    EXPECT_EQ(restored.CountItems("name"), 1);
    // Restoring replaces the whole message, so the default set before is gone.
    EXPECT_FALSE(restored.HasInt32("default"));

    const std::string whole = ReadFile(path);
    // Three missing bytes are enough to make Restore fail, and nothing of the earlier contents
    // stays behind.
    WriteFile(path, whole.substr(0, whole.size() - 3));
    EXPECT_FALSE(restored.Restore(path.c_str()));
    EXPECT_TRUE(restored.IsEmpty());
}

TEST(LibMessage, AFailedWriteLeavesTheOldFile) {
    const std::string path = HomePath("template");
    WriteFile(path, "old");
    LibMessage message;
    message.SetString("text", std::string(2'000'000, 'x').c_str());

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{1'000'000, usual.rlim_max};
    // Going over the size limit raises this signal, which would end the process. Ignored, it lets
    // the write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool archived = message.Archive(path.c_str());
    // Only the soft limit was lowered, so it can be raised again. This comes before the checks so
    // that nothing else runs under the small limit.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(archived);
    EXPECT_EQ(ReadFile(path), "old");
}

TEST(LibMessage, AWriteThatFailsNamesItsFile) {
    const std::string path = HomePath("no folder/message");
    LibMessage message;
    message.SetBool("on", true);
    for (const LibResult& written :
         {message.Archive(path.c_str()), message.ArchiveXml(path.c_str())}) {
        // The folder does not exist, so both formats fail on opening, and the reason has to carry
        // the full path.
        EXPECT_FALSE(written);
        EXPECT_EQ(std::string(written.Reason()), "open failed to " + path);
    }
}

TEST(LibMessage, XmlKeepsBoolsNumbersAndTexts) {
    const std::string path = HomePath("message.xml");
    LibMessage saved;
    saved.AddBool("on", true);
    saved.AddBool("on", false);
    saved.AddInt32("count", -12);
    saved.AddString("text", "a <b> & \"c\"");
    saved.AddString("text", "");
    // XML does not keep floats, so three names are expected after reading back.
    saved.AddFloat("lost", 1);
    ASSERT_TRUE(saved.ArchiveXml(path.c_str()));

    LibMessage restored;
    ASSERT_TRUE(restored.RestoreXml(path.c_str()));
    EXPECT_TRUE(restored.FindBool("on", 0));
    // FindBool alone could not tell a stored false from a missing value.
    EXPECT_TRUE(restored.HasBool("on", 1) && !restored.FindBool("on", 1));
    EXPECT_EQ(restored.FindInt32("count"), -12);
    EXPECT_STREQ(restored.FindString("text", 0), "a <b> & \"c\"");
    EXPECT_STREQ(restored.FindString("text", 1), "");
    EXPECT_EQ(restored.CountNames(), 3);

    WriteFile(path, "");
    EXPECT_FALSE(restored.RestoreXml(path.c_str()));
}

} // namespace
