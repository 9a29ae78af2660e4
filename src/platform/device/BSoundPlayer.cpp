/*
 * Plays a sound by writing it to a file in memory and giving the sound system that file's path.
 * StartPlaying notes the id and descriptor in the output's list, IsPlaying asks the sound system
 * about an id, HasData asks about the whole list, and Stop cancels and closes what is in it.
 * Descriptors of finished sounds stay open until Stop runs, which StartPlaying also calls when
 * nothing is playing any more. Without a sound system the list stays empty, yet usable sounds
 * still get ids.
 */
#include "platform/device/BSoundPlayer.h"

#include "platform/storage/FileContents.h"

#include <algorithm>
#include <canberra.h>
#include <cmath>
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// The logarithm of 0 is minus infinity, so silence is taken as this instead: 20 * log10(1e-5) =
// -100 decibels.
constexpr float kQuietestVolume = 1e-5f;

/// The sound system, loaded at the first player: most runs play nothing, and every start would
/// otherwise load it and the libraries it needs.
struct SoundSystem {
    int (*create)(ca_context**) = nullptr;
    int (*changeProps)(ca_context*, ...) = nullptr;
    int (*destroy)(ca_context*) = nullptr;
    int (*play)(ca_context*, uint32_t, ...) = nullptr;
    int (*playing)(ca_context*, uint32_t, int*) = nullptr;
    int (*cancel)(ca_context*, uint32_t) = nullptr;

    /// Null when the library or one of its functions is missing, and then nothing is played.
    static const SoundSystem* Get() {
        // Loaded once, even when several threads ask at the same time; a failure is remembered too
        // and not tried again.
        static const SoundSystem* const loaded = Load();
        return loaded;
    }

private:
    template <typename Function>
    static bool Find(void* library, const char* name, Function& function) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    }

    static const SoundSystem* Load() {
        void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            return nullptr;
        }
        static SoundSystem system;
        const bool complete = Find(library, "ca_context_create", system.create) &&
                              Find(library, "ca_context_change_props", system.changeProps) &&
                              Find(library, "ca_context_destroy", system.destroy) &&
                              Find(library, "ca_context_play", system.play) &&
                              Find(library, "ca_context_playing", system.playing) &&
                              Find(library, "ca_context_cancel", system.cancel);
        return complete ? &system : nullptr;
    }
};

// A volume of 1 gives "0" and 0.5 gives "-6", from -6.02. Anything above 1 is cut to 1, so sounds
// are not amplified.
std::string Decibels(float volume) {
    return std::to_string(std::lround(20 * std::log10(std::clamp(volume, kQuietestVolume, 1.f))));
}

} // namespace

struct BSoundPlayer::Output {
    // The sound system only plays files, so each sound is a file in memory while it plays.
    struct Play {
        play_id id;
        int file;
    };

    const SoundSystem* system = SoundSystem::Get();
    // Set only when there is a system too, so a test of the context covers both pointers.
    ca_context* context = nullptr;
    std::vector<Play> plays;
};

BSoundPlayer::BSoundPlayer(const char* name) : m_output(std::make_unique<Output>()) {
    const SoundSystem* system = m_output->system;
    if (system && system->create(&m_output->context) == CA_SUCCESS) {
        system->changeProps(m_output->context, CA_PROP_APPLICATION_NAME, name ? name : "", nullptr);
    }
}

BSoundPlayer::~BSoundPlayer() {
    // Must come before the context is destroyed, since cancelling needs it.
    Stop();
    if (m_output->context) {
        m_output->system->destroy(m_output->context);
    }
}

BSoundPlayer::play_id BSoundPlayer::StartPlaying(const BSound* sound) {
    if (!sound || sound->InitCheck() != B_OK) {
        return B_BAD_VALUE;
    }
    // With nothing playing, this closes the files of sounds that have ended. While sounds overlap,
    // ended ones keep their files a little longer.
    if (!HasData()) {
        Stop();
    }
    // Counted up first, so ids start at 1 and differ from the negative error.
    const play_id id = ++m_lastId;
    const int file = m_output->context ? memfd_create("sound", MFD_CLOEXEC) : -1;
    if (file < 0) {
        return id;
    }
    // Listed before the writing, so that Stop closes the file even when the writing or playing
    // fails.
    m_output->plays.push_back({id, file});
    if (WriteFully(file, sound->FileContents()) == B_OK) {
        // The path leads to the file only while the descriptor is open, which is why it is not
        // closed here.
        const std::string path = "/proc/self/fd/" + std::to_string(file);
        m_output->system->play(m_output->context, id, CA_PROP_MEDIA_FILENAME, path.c_str(),
                               CA_PROP_MEDIA_ROLE, "alarm", CA_PROP_CANBERRA_VOLUME,
                               Decibels(m_volume).c_str(), nullptr);
    }
    return id;
}

bool BSoundPlayer::IsPlaying(play_id id) const {
    int playing = 0;
    return m_output->context &&
           m_output->system->playing(m_output->context, id, &playing) == CA_SUCCESS && playing != 0;
}

bool BSoundPlayer::HasData() const {
    return std::ranges::any_of(m_output->plays,
                               [&](const Output::Play& play) { return IsPlaying(play.id); });
}

// Entries exist only when there is a context, so the loop needs no test. The sound is cancelled
// before its file is closed.
void BSoundPlayer::Stop() {
    for (const Output::Play& play : m_output->plays) {
        m_output->system->cancel(m_output->context, play.id);
        close(play.file);
    }
    m_output->plays.clear();
}
