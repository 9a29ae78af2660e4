#pragma once

#include "foundation/text/LibString.h"
#include "platform/support/Types.h"

#include <memory>

class BMessage;
class BSound;
class BSoundPlayer;
class LibStringList;

/// A sound with a player of its own. One that could not be loaded plays nothing. Destroying the
/// object stops the sound.
class LibSound {
public:
    LibSound(const char* path, const char* name);
    LibSound(const BMessage& archive, const char* name);
    virtual ~LibSound();

    /// Both keep the present sound when they fail.
    bool LoadSound(const char* path);
    bool LoadSound(const BMessage& archive);
    /// Adds the samples and their format.
    void Archive(BMessage& archive) const;

    /// Returns at once. While the sound is playing it does nothing, unless AllowMultiple is set.
    void Play();
    [[nodiscard]] bool IsPlaying() const;
    void AllowMultiple(bool allow) { m_allowMultiple = allow; }
    /// Whether the constructor could load the sound.
    [[nodiscard]] bool IsProceeding() const { return m_player != nullptr; }

private:
    bool Adopt(std::unique_ptr<BSound> sound, const char* path);
    void CreatePlayer(const char* name);

    std::unique_ptr<BSound> m_sound;
    std::unique_ptr<BSoundPlayer> m_player;
    int32 m_playId = -1;
    /// Empty for a sound that came from an archive.
    LibString m_path;
    bool m_allowMultiple = false;
};

/// Appends the names of the audio files in the user's sounds folder. Returns the size of the list,
/// or 0 when the folder cannot be opened.
int32 lib_media_sound_files(LibStringList& list);
