/*
 * Checks how a settings object tells its subscribers of a change and how it reads and writes its
 * settings file. A small class with one number stands for the real settings, so that file, default
 * and memory can be told apart by value.
 */
#include "model/settings/SharedData.h"

#include "platform/app/BLooper.h"
#include "platform/app/BMessage.h"
#include "platform/app/BMessageQueue.h"
#include "support/TestPaths.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct Volume : SharedData {
    using SharedData::SharedData;

    void Archive(BMessage& archive) const override { archive.AddInt32("level", level); }
    void Restore(const BMessage& archive) override { archive.FindInt32("level", &level); }
    void SetDefault() override { level = 5; }

    int32 level = 0;
};

} // namespace

TEST(SharedData, NotifiesEverySubscriberButTheSender) {
    // The loopers are never run, so that messages stay in their queues and can be counted.
    auto* sender = new BLooper;
    auto* listener = new BLooper;
    auto* ended = new BLooper;
    Volume volume("volume", 'nvol');
    Volume scratch("volume", 0);
    for (const BLooper* looper : {sender, listener, ended, listener})
        volume.Subscribe(looper);
    scratch.Subscribe(sender);
    ended->Quit();

    // Made with code 0, scratch sends nothing. The first notice of volume skips the sender and
    // reaches the listener twice, once per subscription. UnSubscribe takes one of the two away, so
    // the last notice adds one each: 1 and 3. The looper that has quit is passed over.
    scratch.Notify();
    volume.Notify(sender);
    volume.UnSubscribe(listener);
    volume.Notify();
    EXPECT_EQ(sender->MessageQueue()->CountMessages(), 1);
    EXPECT_EQ(listener->MessageQueue()->CountMessages(), 3);
    sender->Quit();
    listener->Quit();
}

TEST(SharedData, TakesItsSettingsFileOrElseTheDefaults) {
    const std::string path = HomePath(".config/Quillforge/TidewaterPlanner/alarm_volume");
    // The name loses its path part and its space on the way to the file name alarm_volume.
    Volume volume("../alarm_ volume", 0);
    volume.SetFromSystem();
    EXPECT_EQ(volume.level, 5);

    volume.level = 11;
    ASSERT_TRUE(volume.SetToSystem());
    // Clears the value in memory, so that 11 can only come from the file.
    volume.level = 0;
    volume.SetFromSystem();
    EXPECT_EQ(volume.level, 11);

    const std::string whole = ReadFile(path);
    // One missing byte makes the file unusable, and the defaults return instead of the old 11.
    WriteFile(path, whole.substr(0, whole.size() - 1));
    volume.SetFromSystem();
    EXPECT_EQ(volume.level, 5);
}

TEST(SharedData, AFileThatCannotBeWrittenIsNamedInTheReason) {
    const std::string path = HomePath(".config/Quillforge/TidewaterPlanner/blocked");
    // A directory in the file's place makes the open fail, and it must still be there afterwards.
    std::filesystem::create_directories(path);
    const LibResult written = Volume("blocked", 0).SetToSystem();
    EXPECT_FALSE(written);
    EXPECT_EQ(std::string(written.Reason()), "open failed to " + path);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}
