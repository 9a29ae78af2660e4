#include "StoredSettings.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

// Data files written by earlier versions hold exactly these records. A new file's settings must
// archive to them, and each must come back whole when read into an empty object.
TEST(StoredSettings, KeepTheBytesOfStoredFiles) {
    for (const StoredSettingsKind& kind : StoredSettingsKinds()) {
        const std::unique_ptr<SharedData> settings = kind.withDefaults();
        const std::string path = StoredSettingsPath(*settings);
        const std::string stored = ReadFile(SourcePath(path));
        ASSERT_FALSE(stored.empty()) << path;
        EXPECT_TRUE(StoredBytes(*settings) == stored) << path;

        BMessage archive;
        ASSERT_EQ(archive.Unflatten(stored.data(), std::ssize(stored)), B_OK) << path;
        const std::unique_ptr<SharedData> read = kind.scratch();
        read->Restore(archive);
        EXPECT_TRUE(StoredBytes(*read) == stored) << path;
    }
}
