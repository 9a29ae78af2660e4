/*
 * Holds a sound either as raw samples with their format or as the bytes of an encoded file, and
 * gives it back as file contents. Loading keeps Ogg files whole and takes WAVE files apart into
 * format and samples. FileContents goes the other way: samples in a playable format become a
 * 16-bit WAVE file, and other data is returned as it is. Input that is not accepted leaves m_data
 * untouched.
 */
#include "platform/device/BSound.h"

#include "platform/storage/ByteOrder.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/entry_ref.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

using AudioFormat = media_raw_audio_format;

constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFormatChunkSize = 16;
constexpr size_t kExtendedTagOffset = 24;
constexpr uint32 kIntegerTag = 1;
constexpr uint32 kFloatTag = 3;
constexpr uint32 kExtendedTag = 0xFFFE;
constexpr uint32 kBufferSize = 4096;
constexpr uint32 kMaxChannels = 32;
constexpr float kMaxFrameRate = 1e6;

// A frame rate that is not a number fails both comparisons and is refused too.
bool IsPlayable(const AudioFormat& format) {
    constexpr uint32 kFormats[] = {AudioFormat::kUnsigned8, AudioFormat::kSigned16,
                                   AudioFormat::kSigned24, AudioFormat::kSigned32,
                                   AudioFormat::kFloat};
    return std::ranges::count(kFormats, format.format) > 0 && format.channel_count > 0 &&
           format.channel_count <= kMaxChannels && format.frame_rate >= 1 &&
           format.frame_rate <= kMaxFrameRate;
}

AudioFormat ParseFormatChunk(std::string_view chunk) {
    uint32 tag = LittleEndianAt(chunk, 0, 2);
    // The extended form stores the real tag in the first two bytes of a longer identifier at
    // offset 24, so a chunk too short for that keeps the extended tag and matches neither branch
    // below.
    if (tag == kExtendedTag && chunk.size() >= kExtendedTagOffset + 2) {
        tag = LittleEndianAt(chunk, kExtendedTagOffset, 2);
    }
    const uint32 sampleSize = LittleEndianAt(chunk, 14, 2) / 8;
    AudioFormat format;
    format.channel_count = LittleEndianAt(chunk, 2, 2);
    format.frame_rate = static_cast<float>(LittleEndianAt(chunk, 4));
    format.buffer_size = kBufferSize;
    if (tag == kIntegerTag && sampleSize <= 4) {
        // WAVE stores 8-bit samples unsigned, hence the separate value. For wider samples the
        // width in bytes serves as the format value: 24 bits give 3.
        format.format = sampleSize == 1 ? AudioFormat::kUnsigned8 : sampleSize;
    } else if (tag == kFloatTag && sampleSize == sizeof(float)) {
        format.format = AudioFormat::kFloat;
    }
    return format;
}

int32 ToSigned16(std::string sample, const AudioFormat& format) {
    if (format.byte_order == AudioFormat::kBigEndian) {
        std::ranges::reverse(sample);
    }
    if (format.format == AudioFormat::kUnsigned8) {
        // Moves the middle from 128 to 0 and widens: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        return (static_cast<uint8>(sample[0]) - 128) * 256;
    }
    if (format.format == AudioFormat::kFloat) {
        const float value = std::bit_cast<float>(LittleEndianAt(sample, 0));
        // Converting NaN or an out-of-range value to an integer is undefined, hence the check and
        // the clamp. 0.5 becomes 16383.
        return std::isnan(value) ? 0 : static_cast<int32>(std::clamp(value, -1.f, 1.f) * INT16_MAX);
    }
    // Keeps the two highest bytes, which come last in little-endian order. The 24-bit sample
    // 0x123456 gives 0x1234.
    return static_cast<int16>(LittleEndianAt(sample, sample.size() - 2, 2));
}

std::string Chunk(const char* name, const std::string& contents) {
    std::string chunk = name;
    AppendLittleEndian(chunk, contents.size());
    return chunk + contents;
}

} // namespace

BSound::BSound(const entry_ref* file) {
    std::string contents;
    if (!file || LoadFile(file->Path(), &contents) != B_OK) {
        return;
    }
    if (contents.starts_with("OggS")) {
        m_data = std::move(contents);
    } else if (contents.starts_with("RIFF") && contents.find("WAVE") == kChunkHeaderSize) {
        // Skips 12 bytes: "RIFF", the size and "WAVE".
        LoadWave(std::string_view(contents).substr(kChunkHeaderSize + 4));
    }
}

BSound::BSound(const void* data, size_t size, const media_raw_audio_format& format)
    : m_format(format) {
    // Format 0 is accepted without further checks; any other format must be playable, or the sound
    // stays empty.
    if (data && (format.format == 0 || IsPlayable(format))) {
        m_data.assign(static_cast<const char*>(data), size);
    }
}

void BSound::LoadWave(std::string_view chunks) {
    while (chunks.size() >= kChunkHeaderSize) {
        // substr stops at the end of the data, so a chunk that claims more than the file holds
        // yields what is there.
        const std::string_view contents =
            chunks.substr(kChunkHeaderSize, LittleEndianAt(chunks, 4));
        if (chunks.starts_with("fmt ") && contents.size() >= kFormatChunkSize) {
            m_format = ParseFormatChunk(contents);
        } else if (chunks.starts_with("data") && IsPlayable(m_format)) {
            // Samples count only after a playable format chunk; a data chunk that comes earlier is
            // skipped.
            m_data = contents;
            return;
        }
        // Chunks start at even offsets: 5 bytes of contents take 8 + 5 + 1 = 14. The last padding
        // byte may be absent, and removing more than is left would be undefined, hence the
        // minimum.
        const size_t padded = kChunkHeaderSize + contents.size() + contents.size() % 2;
        chunks.remove_prefix(std::min(padded, chunks.size()));
    }
}

// Samples become 16 bits wide, which every sound system plays.
std::string BSound::FileContents() const {
    if (!IsPlayable(m_format)) {
        return m_data;
    }
    // The low four bits of the format value give the sample's width in bytes.
    const size_t sampleSize = m_format.format & 0xF;
    std::string samples;
    // An incomplete sample at the end is dropped.
    for (size_t at = 0; at + sampleSize <= m_data.size(); at += sampleSize) {
        AppendLittleEndian(samples, ToSigned16(m_data.substr(at, sampleSize), m_format), 2);
    }
    const auto frameRate = static_cast<uint32>(m_format.frame_rate);
    const uint32 frameSize = m_format.channel_count * 2;
    std::string format;
    AppendLittleEndian(format, kIntegerTag, 2);
    AppendLittleEndian(format, m_format.channel_count, 2);
    AppendLittleEndian(format, frameRate);
    // Bytes per second: stereo at 44100 frames gives 4 * 44100 = 176400.
    AppendLittleEndian(format, frameRate * frameSize);
    AppendLittleEndian(format, frameSize, 2);
    AppendLittleEndian(format, 16, 2);
    // The outer size covers the inner chunks, so these are built first. Two-byte samples make the
    // data's length even, so no padding is needed.
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}
