/*
 * Reads pictures and strings from the planner's resources, then stores strings, rectangles and
 * whole files in fresh programs and reads them back. Resource objects opened without a path serve
 * the planner's own pictures and are only read. Tests that store something call NewProgram first
 * and open its path for reading and writing. Later steps rely on what earlier ones stored under
 * the same id.
 */
#include "foundation/files/LibAppResource.h"
#include "foundation/files/TypedResources.h"
#include "foundation/files/qResources.h"
#include "platform/app/BMessage.h"
#include "platform/interface/BBitmap.h"
#include "platform/storage/FindDirectory.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace {

constexpr int32 kEntryId = 2002;

std::string TemporaryPath(const char* leaf) {
    BPath folder;
    find_directory(B_COMMON_TEMP_DIRECTORY, &folder);
    return BPath(folder.Path(), leaf).Path();
}

/// A program without resources, so that no test sees what another stored.
std::string NewProgram() {
    // The running test gives the file its name, so this must be called from inside a test.
    std::string path = HomePath(testing::UnitTest::GetInstance()->current_test_info()->name());
    WriteFile(path, "");
    return path;
}

TEST(Resources, EveryPictureOfThePlannerShowsSomething) {
    const qResources resources;
    int count = 0;
    type_code type = 0;
    const char* name = nullptr;
    // The index runs over resources of every type; the call returns false behind the last one and
    // ends the loop.
    for (int32 index = 0; resources.GetResourceInfo(index, &type, nullptr, &name, nullptr);
         ++index) {
        if (type != 'BBMP')
            continue;
        // The caller owns the bitmap and must delete it.
        const std::unique_ptr<const BBitmap> bitmap(resources.GetBitmap(name));
        ASSERT_TRUE(bitmap) << name;
        // A picture whose bytes are all zero counts as showing nothing.
        const std::string_view bits(static_cast<const char*>(bitmap->Bits()), bitmap->BitsLength());
        EXPECT_NE(bits.find_first_not_of('\0'), bits.npos) << name;
        ++count;
    }
    EXPECT_EQ(count, 76);
    // An unknown picture gives null, while a string that cannot be found gives an empty string.
    EXPECT_EQ(resources.GetBitmap("QF:NO_SUCH_IMAGE"), nullptr);
    EXPECT_STREQ(resources.GetString("QF:MQ_WIDTH"), "width");
    EXPECT_STREQ(qResources(B_READ_ONLY, "/no/such/program").GetString("QF:MQ_WIDTH"), "");
}

TEST(Resources, ChangingABitmapDoesNotChangeTheNextOne) {
    const std::unique_ptr<BBitmap> first(qResources().GetBitmap("QF:STOP"));
    const rgb_color middle = first->ColorAt(8, 8);
    // If both calls shared pixel memory, the second bitmap would show these zeros.
    memset(first->Bits(), 0, first->BitsLength());
    const std::unique_ptr<BBitmap> second(qResources().GetBitmap("QF:STOP"));
    EXPECT_EQ(second->ColorAt(8, 8), middle);
}

TEST(Resources, StringsTakeTheLowestFreeIdAndValuesNeedTheirSize) {
    const std::string program = NewProgram();
    qResources resources(B_READ_WRITE, program.c_str());
    // With 0, 1 and 3 taken, the greeting must go to id 2, where it is looked up below.
    for (const int32 id : {0, 1, 3})
        resources.AddResource(B_STRING_TYPE, id, "", 1);
    ASSERT_EQ(resources.SetString("greeting", "hello"), B_OK);
    // A second object reads the program while the first is still open, so the string must already
    // have been written.
    EXPECT_STREQ(qResources(B_READ_ONLY, program.c_str()).GetString("greeting"), "hello");

    // "hello" needs six bytes with its ending zero. The five-byte buffer is refused; the text is
    // not cut.
    char fits[6];
    char tooShort[5];
    EXPECT_TRUE(LibFindStringResource(resources, 2, fits));
    EXPECT_STREQ(fits, "hello");
    EXPECT_FALSE(LibFindStringResource(resources, 2, tooShort));

    const BRect stored(1, 2, 3, 4);
    // A BRect is four floats, 16 bytes. With 12 stored the lookup fails and the rectangle stays
    // invalid.
    resources.AddResource(B_RECT_TYPE, 1, &stored, 12);
    resources.AddResource(B_RECT_TYPE, 2, &stored, 16);
    BRect rect;
    EXPECT_FALSE(LibFindRectResource(resources, 1, rect));
    EXPECT_FALSE(rect.IsValid());
    EXPECT_TRUE(LibFindRectResource(resources, 2, rect));
    EXPECT_EQ(rect, stored);
}

TEST(Resources, AStoredFileComesBack) {
    const std::string source = HomePath("planner.help");
    WriteFile(source, "help text");
    LibAppResource resources(NewProgram().c_str(), B_READ_WRITE);

    ASSERT_TRUE(resources.AddEntry(source.c_str(), kEntryId, "qf:help", 9));
    EXPECT_TRUE(resources.ExtractEntry(kEntryId, TemporaryPath("planner.help").c_str(), true));
    EXPECT_EQ(ReadFile(TemporaryPath("planner.help")), "help text");
    WriteFile(HomePath("elsewhere"), "an older file");
    // Stored as "qf:help", the file comes back as planner.help in the temporary folder but not
    // under this other name. Stored again as "planner.help", it also gets here and replaces the
    // older text.
    EXPECT_FALSE(resources.ExtractEntry(kEntryId, HomePath("elsewhere").c_str(), true));

    ASSERT_TRUE(resources.AddEntry(source.c_str(), kEntryId, "planner.help", 9));
    EXPECT_TRUE(resources.ExtractEntry(kEntryId, HomePath("elsewhere").c_str(), true));
    EXPECT_EQ(ReadFile(HomePath("elsewhere")), "help text");
    // With false the stored bytes are written as they are, still packed; "PK" is how a zip archive
    // begins.
    EXPECT_TRUE(resources.ExtractEntry(kEntryId, HomePath("zipped").c_str(), false));
    EXPECT_TRUE(ReadFile(HomePath("zipped")).starts_with("PK"));
}

TEST(Resources, FailuresAreReportedAndKeepTheStoredFile) {
    const std::string program = NewProgram();
    LibAppResource resources(program.c_str(), B_READ_WRITE);
    EXPECT_FALSE(resources.ExtractEntry(kEntryId, HomePath("out").c_str(), false));
    ASSERT_TRUE(resources.AddEntry(program.c_str(), kEntryId, "entry", 9));

    // The source is missing, so the entry already stored under this id must survive the attempt.
    EXPECT_FALSE(resources.AddEntry(HomePath("missing").c_str(), kEntryId, "other", 9));
    EXPECT_TRUE(resources.HasResource(B_RAW_TYPE, "entry"));
    EXPECT_FALSE(resources.ExtractEntry(kEntryId, HomePath("no/folder").c_str(), false));

    LibAppResource readOnly(B_READ_ONLY);
    EXPECT_FALSE(readOnly.AddEntry(program.c_str(), kEntryId, "entry", 9));
    // The target was opened read-only, so copying into it fails too.
    EXPECT_FALSE(resources.CopyResource(kEntryId, B_RAW_TYPE, readOnly));
}

} // namespace
