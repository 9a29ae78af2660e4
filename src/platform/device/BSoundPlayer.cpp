#include "platform/device/BSoundPlayer.h"

#include "platform/storage/FileContents.h"

#include <algorithm>
#include <canberra.h>
#include <cmath>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr float kQuietestVolume = 1e-5f;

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

    ca_context* context = nullptr;
    std::vector<Play> plays;
};

BSoundPlayer::BSoundPlayer(const char* name) : m_output(std::make_unique<Output>()) {
    if (ca_context_create(&m_output->context) == CA_SUCCESS) {
        ca_context_change_props(m_output->context, CA_PROP_APPLICATION_NAME, name ? name : "",
                                nullptr);
    }
}

BSoundPlayer::~BSoundPlayer() {
    Stop();
    if (m_output->context) {
        ca_context_destroy(m_output->context);
    }
}

BSoundPlayer::play_id BSoundPlayer::StartPlaying(const BSound* sound) {
    if (!sound || sound->InitCheck() != B_OK) {
        return B_BAD_VALUE;
    }
    if (!HasData()) {
        Stop();
    }
    const play_id id = ++m_lastId;
    const int file = m_output->context ? memfd_create("sound", MFD_CLOEXEC) : -1;
    if (file < 0) {
        return id;
    }
    m_output->plays.push_back({id, file});
    if (WriteFully(file, sound->FileContents()) == B_OK) {
        const std::string path = "/proc/self/fd/" + std::to_string(file);
        ca_context_play(m_output->context, id, CA_PROP_MEDIA_FILENAME, path.c_str(),
                        CA_PROP_MEDIA_ROLE, "alarm", CA_PROP_CANBERRA_VOLUME,
                        Decibels(m_volume).c_str(), nullptr);
    }
    return id;
}

bool BSoundPlayer::IsPlaying(play_id id) const {
    int playing = 0;
    return m_output->context && ca_context_playing(m_output->context, id, &playing) == CA_SUCCESS &&
           playing != 0;
}

bool BSoundPlayer::HasData() const {
    return std::ranges::any_of(m_output->plays,
                               [&](const Output::Play& play) { return IsPlaying(play.id); });
}

void BSoundPlayer::Stop() {
    for (const Output::Play& play : m_output->plays) {
        ca_context_cancel(m_output->context, play.id);
        close(play.file);
    }
    m_output->plays.clear();
}
