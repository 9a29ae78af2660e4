#pragma once

#include "platform/support/Types.h"

#include <string>
#include <string_view>

struct entry_ref;

struct media_raw_audio_format {
    /// Sample formats; the low four bits are the size of a sample.
    static constexpr uint32 kUnsigned8 = 0x11;
    static constexpr uint32 kSigned16 = 0x02;
    static constexpr uint32 kSigned24 = 0x03;
    static constexpr uint32 kSigned32 = 0x04;
    static constexpr uint32 kFloat = 0x24;

    static constexpr uint32 kLittleEndian = 1;
    static constexpr uint32 kBigEndian = 2;

    float frame_rate = 0;
    uint32 channel_count = 0;

    /// 0 when the data is not samples but a whole compressed sound file.
    uint32 format = 0;
    uint32 byte_order = kLittleEndian;
    uint32 buffer_size = 0;
};

/// A sound in memory: a plain value, which a player does not keep.
class BSound {
public:
    /// Loads a WAV or Ogg file.
    explicit BSound(const entry_ref* file);

    /// Copies what `Data` and `Format` of another sound gave.
    BSound(const void* data, size_t size, const media_raw_audio_format& format);

    status_t InitCheck() const { return m_data.empty() ? B_BAD_VALUE : B_OK; }
    const media_raw_audio_format& Format() const { return m_format; }
    const void* Data() const { return m_data.data(); }
    size_t Size() const { return m_data.size(); }

    /// The sound as the contents of a sound file.
    std::string FileContents() const;

private:
    void LoadWave(std::string_view chunks);

    media_raw_audio_format m_format;
    std::string m_data;
};
