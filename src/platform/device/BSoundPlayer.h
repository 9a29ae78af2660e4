#pragma once

#include "platform/device/BSound.h"

#include <memory>

/// Plays sounds through the desktop's sound system. Without an audio device every play
/// succeeds and is over at once. Destroying the player stops its sounds.
class BSoundPlayer {
public:
    using play_id = int32;

    explicit BSoundPlayer(const char* name);
    ~BSoundPlayer();

    /// From 0 to 1, for the sounds started afterwards.
    void SetVolume(float volume) { m_volume = volume; }

    /// Negative when the sound is not usable. Sounds may overlap.
    play_id StartPlaying(const BSound* sound);
    bool IsPlaying(play_id id) const;

    /// Whether any sound is playing.
    bool HasData() const;

    /// Ends all sounds; the player stays ready for the next.
    void Stop();

private:
    struct Output;

    std::unique_ptr<Output> m_output;
    float m_volume = 1;
    play_id m_lastId = 0;
};
