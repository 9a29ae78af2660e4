/*
 * Fills an event with a distinct value for nearly each setter and flattens an event's archive into
 * a string, so that a test can compare two events byte for byte. The event is changed in place and
 * stays the caller's.
 */
#pragma once

#include "model/events/pimEvent.h"

#include <string>

/// No part has its initial value: a repeat rule, a status of one occurrence, attendees, a
/// reminder and files.
inline void FillEveryPart(pimEvent& event) {
    event.SetUid(7);
    event.SetType("Call");
    event.SetTitle("Harbour office");
    event.SetCategory("Work");
    event.SetLocation("Pier 4");
    event.SetPriority(2);
    event.SetUnavailable(true);
    event.SetParentUid(3);
    event.SetDate(LibDate(5, 3, 2001), 1);
    event.SetStartTime(9, 30, 0);
    event.SetEndTime(10, 15, 0);
    event.SetRepeatCycle("W1 MO WE #10");
    event.SetRepeatStart(LibDate(1, 3, 2001));
    event.SetStatus("Completed", 3);
    event.Address().SetCity("Halifax");
    event.Attendees().Add(11, "Chair", "Declined", false);
    // The role differs from the first attendee's only in the case of one letter, while the other
    // three arguments all differ.
    event.Attendees().Add(12, "chair", "Accepted", true);
    event.Reminder().Sound().SetActive(true);
    event.Reminder().Sound().SetLocation("bell");
    event.Reminder().SetNotifyMinutes(45);
    event.Files().Add("/a");
    event.Files().Add("/b");
    event.SetRevision(5);
    event.SetCreated(LibDateTime(LibDate(7, 5, 2001), LibTime(8, 30, 15)));
    event.SetLastModified(LibDateTime(LibDate(29, 2, 2004), LibTime(23, 59, 59)));
}

inline std::string ArchivedBytes(const pimEvent& event) {
    BMessage archive;
    event.Archive(archive);
    // Flatten writes into memory the caller provides, so the string gets its full size first. The
    // message must not change between the two calls.
    std::string bytes(archive.FlattenedSize(), '\0');
    archive.Flatten(bytes.data(), archive.FlattenedSize());
    return bytes;
}
