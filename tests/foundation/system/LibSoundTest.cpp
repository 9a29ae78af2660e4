/*
 * Builds sounds from wave files and from archived messages, and checks what they hold and whether
 * they count as proceeding. The samples pass from a file into a LibSound, into a message, into a
 * second LibSound and out again. The last test lists the user's sounds folder.
 */
#include "foundation/system/LibSound.h"

#include "foundation/text/LibStringList.h"
#include "platform/app/BMessage.h"
#include "platform/device/BSound.h"
#include "platform/storage/FindDirectory.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

constexpr std::string_view kSamples = "abcdefgh";

std::string WaveFile() {
    // Eight bytes make four 16-bit samples on one channel.
    const media_raw_audio_format format{8000, 1, media_raw_audio_format::kSigned16};
    return BSound(kSamples.data(), kSamples.size(), format).FileContents();
}

TEST(Sound, SurvivesItsArchive) {
    WriteFile(HomePath("bell.wav"), WaveFile());
    BMessage first;
    LibSound(HomePath("bell.wav").c_str(), "bell").Archive(first);
    const LibSound restored(first, "bell");
    ASSERT_TRUE(restored.IsProceeding());

    BMessage second;
    restored.Archive(second);
    const void* data = nullptr;
    ssize_t size = 0;
    ASSERT_EQ(second.FindData("data", B_ANY_TYPE, &data, &size), B_OK);
    // The archive holds the bare samples, without the header of the wave file.
    EXPECT_EQ(std::string_view(static_cast<const char*>(data), size), kSamples);
    EXPECT_EQ(second.FindFloat("frame_rate"), 8000);
}

TEST(Sound, PlaysNothingWithoutASource) {
    LibSound sound(HomePath("missing.wav").c_str(), "missing");
    sound.Play();
    EXPECT_FALSE(sound.IsProceeding());
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_FALSE(LibSound(BMessage(), "empty").IsProceeding());
}

TEST(Sound, ListsTheAudioFilesOfTheSoundsFolder) {
    BPath path;
    ASSERT_EQ(find_directory(B_USER_SOUNDS_DIRECTORY, &path, true), B_OK);
    const std::string folder = path.Path();
    WriteFile(folder + "/bell.wav", WaveFile());
    WriteFile(folder + "/notes.txt", "notes");
    WriteFile(folder + "/more.wav/gong.wav", WaveFile());
    ASSERT_EQ(symlink("more.wav/gong.wav", (folder + "/link").c_str()), 0);

    LibStringList names;
    // Counted are bell.wav and the link, whose own name has no extension. The text file is left
    // out, and the folder more.wav is neither listed nor entered.
    EXPECT_EQ(lib_media_sound_files(names), 2);
    EXPECT_TRUE(names.InList("bell.wav"));
    EXPECT_TRUE(names.InList("link"));
}

} // namespace
