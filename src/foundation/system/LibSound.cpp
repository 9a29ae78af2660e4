/*
 * Loads a sound from a file or a message and plays it through a player of its own. Both loaders
 * build a BSound and hand it to Adopt, which replaces the present sound after the new one has
 * passed its check. The constructors create the player once loading has worked, and Play and
 * IsPlaying take its presence as leave to act. The listing function at the end is independent of
 * the class.
 */
#include "foundation/system/LibSound.h"

#include "foundation/text/LibStringList.h"
#include "platform/app/BMessage.h"
#include "platform/device/BSoundPlayer.h"
#include "platform/storage/BDirectory.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/BMimeType.h"
#include "platform/storage/BNodeInfo.h"
#include "platform/storage/FindDirectory.h"

#include <cstdio>

LibSound::LibSound(const char* path, const char* name) {
    if (LoadSound(path))
        CreatePlayer(name);
}

LibSound::LibSound(const BMessage& archive, const char* name) {
    if (LoadSound(archive))
        CreatePlayer(name);
}

// Defined here, where the types behind the unique_ptr members are complete. Members are destroyed
// in reverse order of declaration, so the player goes before the sound that it may be playing.
LibSound::~LibSound() = default;

bool LibSound::LoadSound(const char* path) {
    entry_ref ref;
    // The true makes BEntry follow a symbolic link to the sound itself.
    return BEntry(path, true).GetRef(&ref) == B_OK && Adopt(std::make_unique<BSound>(&ref), path);
}

bool LibSound::LoadSound(const BMessage& archive) {
    const void* data = nullptr;
    ssize_t size = 0;
    if (archive.FindData("data", B_ANY_TYPE, &data, &size) != B_OK)
        return false;

    const media_raw_audio_format format{
        .frame_rate = archive.FindFloat("frame_rate"),
        .channel_count = static_cast<uint32>(archive.FindInt32("channel_count")),
        .format = static_cast<uint32>(archive.FindInt32("format")),
        .byte_order = static_cast<uint32>(archive.FindInt32("byte_order")),
        .buffer_size = static_cast<uint32>(archive.FindInt32("buffer_size")),
    };
    return Adopt(std::make_unique<BSound>(data, static_cast<size_t>(size), format), "");
}

void LibSound::Archive(BMessage& archive) const {
    if (!m_sound)
        return;
    // The field names and integer types must stay in step with LoadSound, which rebuilds the
    // format from them.
    const media_raw_audio_format& format = m_sound->Format();
    archive.AddData("data", B_RAW_TYPE, m_sound->Data(), static_cast<ssize_t>(m_sound->Size()));
    archive.AddFloat("frame_rate", format.frame_rate);
    archive.AddInt32("channel_count", static_cast<int32>(format.channel_count));
    archive.AddInt32("format", static_cast<int32>(format.format));
    archive.AddInt32("byte_order", static_cast<int32>(format.byte_order));
    archive.AddInt32("buffer_size", static_cast<int32>(format.buffer_size));
}

void LibSound::Play() {
    if (!IsProceeding())
        return;
    // An idle player is stopped before it starts again. If plays may overlap, a sound from a file
    // is loaded afresh first; should that fail, the present one is used.
    if (!IsPlaying())
        m_player->Stop();
    else if (!m_allowMultiple)
        return;
    else if (m_path != "")
        LoadSound(m_path.String());
    m_playId = m_player->StartPlaying(m_sound.get());
}

bool LibSound::IsPlaying() const {
    return IsProceeding() && (m_player->HasData() || m_player->IsPlaying(m_playId));
}

bool LibSound::Adopt(std::unique_ptr<BSound> sound, const char* path) {
    // Checked before either member changes, so a bad sound leaves the old one and its path in
    // place.
    if (sound->InitCheck() != B_OK)
        return false;
    m_sound = std::move(sound);
    m_path = path;
    return true;
}

void LibSound::CreatePlayer(const char* name) {
    m_player = std::make_unique<BSoundPlayer>(name);
    m_player->SetVolume(1.0F);
}

int32 lib_media_sound_files(LibStringList& list) {
    BPath path;
    BDirectory folder;
    // The true asks for the folder to be created if it does not exist.
    if (find_directory(B_USER_SOUNDS_DIRECTORY, &path, true) != B_OK ||
        folder.SetTo(path.Path()) != B_OK)
        return 0;

    // A link is listed under its own name, by which the folder finds it again.
    for (const std::string& name : folder.EntryNames()) {
        const BEntry entry(&folder, name.c_str(), true);
        if (!entry.IsFile())
            continue;
        BNode node(&entry);
        char type[B_MIME_TYPE_LENGTH] = {};
        BNodeInfo(&node).GetType(type);
        if (!BMimeType::IsValid(type))
            fprintf(stderr, "(%s) has invalid MIME type\n", name.c_str());
        else if (LibString(type).BeginsWith("audio/", true))
            list.Add(name.c_str());
    }
    // Names that were in the list before count too: 2 old and 3 new ones give 5.
    return list.Size();
}
