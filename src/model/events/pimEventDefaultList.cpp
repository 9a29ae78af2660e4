/*
 * Keeps one default for each event type, with its own colour and, if there are sound files, the
 * first of them as reminder sound. The defaults are archived side by side in one message, and
 * `Restore` reads them by position into the entries that the constructor made.
 */
#include "model/events/pimEventDefaultList.h"

#include "foundation/system/LibSound.h"

namespace {

constexpr struct {
    pimEventType type;
    rgb_color color;
} kTypeColors[] = {
    {kEventAppointment, {152, 255, 203}}, {kEventToDo, {255, 255, 255}},
    {kEventCall, {203, 255, 255}},        {kEventHoliday, {203, 255, 203}},
    {kEventSpecial, {255, 203, 255}},     {kEventLaunch, {203, 203, 255}},
};

} // namespace

pimEventDefaultList::pimEventDefaultList() {
    LibStringList sounds;
    lib_media_sound_files(sounds);
    for (const auto& [type, color] : kTypeColors) {
        auto* entry = new pimEventDefault(type);
        entry->SetColor(color);
        if (const LibString* sound = sounds.First())
            entry->Reminder().Sound().SetLocation(*sound);
        Insert(entry);
    }
}

pimEventDefault* pimEventDefaultList::Find(pimEventType type) {
    // The list is not const here, so the cast only undoes `std::as_const`.
    return const_cast<pimEventDefault*>(std::as_const(*this).Find(type));
}

const pimEventDefault* pimEventDefaultList::Find(pimEventType type) const {
    for (const pimEventDefault* entry : *this) {
        if (entry->Type() == type)
            return entry;
    }
    return nullptr;
}

void pimEventDefaultList::Archive(BMessage& archive) const {
    for (const pimEventDefault* entry : *this)
        entry->Archive(archive);
}

void pimEventDefaultList::Restore(const BMessage& archive) {
    int32 index = 0;
    // An entry takes over the archived default at its position whole, type included, so the
    // archive decides which type stands where.
    for (pimEventDefault* entry : *this)
        entry->Restore(archive, index++);
}

void pimEventDefaultList::PrintToStream() const {
    for (const pimEventDefault* entry : *this)
        entry->PrintToStream();
}
