#include "model/settings/SharedData.h"

#include "model/settings/SettingsFolder.h"
#include "platform/app/BMessage.h"
#include "platform/storage/FileContents.h"

#include <algorithm>

SharedData::SharedData(const char* name, uint32 notifyCode)
    : m_notifyCode(notifyCode), m_name(name) {}

void SharedData::Archive(BMessage& archive) const {
    archive.MakeEmpty();
}

void SharedData::Subscribe(const BLooper* looper) {
    m_subscribers.emplace_back(looper);
}

void SharedData::UnSubscribe(const BLooper* looper) {
    const auto found = std::ranges::find_if(
        m_subscribers, [=](const Subscriber& subscriber) { return subscriber.Is(looper); });
    if (found != m_subscribers.end())
        m_subscribers.erase(found);
}

void SharedData::Notify(const BLooper* except) const {
    if (m_notifyCode != 0)
        Notify(BMessage(m_notifyCode), except);
}

void SharedData::Notify(const BMessage& message, const BLooper* except) const {
    for (const Subscriber& subscriber : m_subscribers) {
        if (!subscriber.Is(except))
            subscriber.Post(message);
    }
}

LibResult SharedData::Write(const BMessage& archive) const {
    BPath path;
    GetSystemPath(path);
    std::string bytes(archive.FlattenedSize(), '\0');
    if (archive.Flatten(bytes.data(), std::ssize(bytes)) == B_OK &&
        ReplaceFile(path.Path(), bytes) == B_OK)
        return {};
    return LibResult::Failure("open failed to %s", path.Path());
}

bool SharedData::Read(BMessage& archive) const {
    BPath path;
    GetSystemPath(path);
    std::string bytes;
    return LoadFile(path.Path(), &bytes) == B_OK &&
           archive.Unflatten(bytes.data(), std::ssize(bytes)) == B_OK;
}

bool SharedData::SetFromSystem() {
    BMessage archive;
    if (Read(archive))
        Restore(archive);
    else
        SetDefault();
    return true;
}

LibResult SharedData::SetToSystem() const {
    BMessage archive;
    Archive(archive);
    return Write(archive);
}

void SharedData::GetSystemPath(BPath& path) const {
    LibString leaf = m_name;
    leaf.StripAllSpaces();
    leaf.StripPunct();
    path = SettingsPath(leaf);
}
