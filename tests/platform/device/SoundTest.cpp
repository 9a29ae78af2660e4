/*
 * Writes a short sound to a file, reads it back, plays it with the "none" driver and then tries
 * the file cut short.
 */
#include "platform/device/BSoundPlayer.h"
#include "platform/storage/entry_ref.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(Sound, SamplesSurviveAFileAndPlayWithoutADevice) {
    setenv("CANBERRA_DRIVER", "none", 1);
    const media_raw_audio_format format = {8000, 1, media_raw_audio_format::kUnsigned8};
    const std::string wave = BSound("\x80\xFF\x00", 3, format).FileContents();
    const entry_ref file(HomePath("sound.wav"));
    WriteFile(file.Path(), wave);

    const BSound sound(&file);
    ASSERT_EQ(sound.InitCheck(), B_OK);
    EXPECT_EQ(sound.Format().frame_rate, 8000);
    // Unsigned 8-bit samples rest at 0x80 and come back as signed 16-bit, low byte first: 0x80
    // becomes 0, 0xFF becomes 0x7F00 and 0x00 becomes 0x8000.
    EXPECT_EQ(std::string(static_cast<const char*>(sound.Data()), sound.Size()),
              "\x00\x00\x00\x7F\x00\x80"s);

    BSoundPlayer player("test");
    // The sound system is loaded only now, and a player without it would stay silent.
    EXPECT_NE(ReadFile("/proc/self/maps").find("/libcanberra.so"), std::string::npos);
    EXPECT_GT(player.StartPlaying(&sound), 0);
    EXPECT_FALSE(player.HasData());

    // Sound.Size() is 6 here, so the file is tried at each length from nothing up to 6 bytes short
    // of whole.
    for (size_t size = 0; size <= wave.size() - sound.Size(); ++size) {
        WriteFile(file.Path(), wave.substr(0, size));
        EXPECT_NE(BSound(&file).InitCheck(), B_OK) << size;
    }
}
