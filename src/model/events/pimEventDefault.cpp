/*
 * Adds a colour, a start time and a duration for new events to an event, and archives them after
 * the event's own fields. Both parts use the same message and index, so templates can lie side by
 * side in one archive.
 */
#include "model/events/pimEventDefault.h"

#include "model/records/NestedArchive.h"

#include <cinttypes>
#include <cstdio>

pimEventDefault::pimEventDefault() {
    // This is the start of the template as an event; `m_defaultStartTime` is not touched.
    SetStartTime(8, 0, 0);
}

void pimEventDefault::Restore(const BMessage& archive, int32 index) {
    pimEvent::Restore(archive, index);
    const auto channel = [&](const char* key) {
        // The channels are archived as signed bytes: 152 travels as -104, and the cast brings 152
        // back.
        return static_cast<uint8>(archive.FindInt8(key, index));
    };
    SetColor(channel("red"), channel("green"), channel("blue"), channel("alpha"));
    RestoreNested(archive, "default_start_time", index, m_defaultStartTime);
    m_duration = archive.FindInt32("duration", index);
}

void pimEventDefault::Archive(BMessage& archive) const {
    pimEvent::Archive(archive);
    archive.AddInt8("red", static_cast<int8>(m_color.red));
    archive.AddInt8("green", static_cast<int8>(m_color.green));
    archive.AddInt8("blue", static_cast<int8>(m_color.blue));
    archive.AddInt8("alpha", static_cast<int8>(m_color.alpha));
    ArchiveNested(archive, "default_start_time", m_defaultStartTime);
    archive.AddInt32("duration", m_duration);
}

void pimEventDefault::PrintToStream(bool) const {
    pimEvent::PrintToStream(true);
    m_defaultStartTime.PrintToStream();
    std::fprintf(stderr, "Duration %" PRId32 "\n", m_duration);
    std::fprintf(stderr, "Color %d %d %d\n", m_color.red, m_color.green, m_color.blue);
}
