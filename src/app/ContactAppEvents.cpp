/*
 * Carries an event from request to editor to master list. A new or stored event is archived into a
 * message and posted to the editor window; what comes back as an applied event is merged into the
 * list or added to it, then saved. m_editedEventUid holds the event whose edit lock is changed
 * meanwhile, and m_eventRequester the window that waits to hear the uid of a new event;
 * CancelEventEdit clears both. Status changes, event tips and sounds are handled here too.
 */
#include "app/ContactApp.h"

#include "app/ContactWin.h"
#include "calendar/editor/EventRemindView.h"
#include "calendar/editor/EventWindow.h"
#include "calendar/tab/CalendarTabView.h"
#include "foundation/system/LibSound.h"
#include "model/Commands.h"
#include "model/settings/defaults/SharedEventDefaultsData.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactDataLooper.h"
#include "platform/storage/BPath.h"
#include "platform/storage/FindDirectory.h"
#include "services/dialogs/EventTipWindow.h"
#include "toolkit/shell/ToolTips.h"

#include <utility>

namespace {

/// The caller holds the store lock.
pimEvent* FindEvent(uint32 uid) {
    // Null when no event has this uid. The result points into the shared list, so it must not be
    // used after the lock is let go.
    return ContactData::data->events.FindByUid(uid, false);
}

void TakeDefaults(pimEvent& event, pimEventType type) {
    const ContactData lock;
    if (const pimEventDefault* defaults = ContactData::data->eventDefaults.Defaults().Find(type)) {
        // Assigning the defaults replaces the whole event, its date included, so the date is put
        // aside first and set again afterwards.
        const LibDate today = event.StartDate();
        event = *defaults;
        event.SetStartDate(today);

        LibTime time = defaults->DefaultStartTime();
        event.SetStartTime(time);
        // A default start of 9:00 with a duration of 60 gives an end of 10:00.
        time.AddMinutes(defaults->Duration());
        // An end past midnight would pull a launch forward.
        event.SetEndTime(type == kEventLaunch ? event.StartTime() : time);
    }
    // Set last and outside the branch, so the type holds even when there are no defaults for it.
    event.SetType(type);
}

/// An event whose uid the list lacks is added, so that the user's work is not lost.
uint32 PutIntoMasterList(const BMessage& archive) {
    auto event = std::make_unique<pimEvent>(archive);
    const ContactData lock;
    // An archive without a positive uid is a new event and is not looked up at all. A match is
    // edited in place, and the temporary copy is freed on return.
    if (pimEvent* stored = archive.FindInt32("uid") > 0 ? FindEvent(event->Uid()) : nullptr) {
        stored->ApplyEdit(*event);
        return stored->Uid();
    }

    // The uid is drawn and the event inserted under the same lock, so two threads cannot end up
    // with the same number.
    const uint32 uid = ContactData::data->events.NextUid();
    event->SetUid(uid);
    ContactData::data->events.Insert(event.release());
    return uid;
}

// Accepts a bare file name such as "chime.wav"; an empty name, "..", or "a/b" is refused, so that
// appending it to a folder names an entry of that folder.
bool IsLeafName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos;
}

/// A menu item or a button also gives itself as the "source" of what it sends. A pointer from
/// another program means nothing in this one.
BMessenger RequestingWindow(const BMessage& request) {
    void* source = nullptr;
    if (!request.IsSourceRemote())
        request.FindPointer("source", &source);
    // The pointer is only compared with the program's own windows, not followed, so a stale one
    // does no harm. Without a match the messenger is empty, which AddEvent tests with IsValid.
    for (int32 i = 0; const BLooper* window = BApplication::WindowAt(i); ++i) {
        if (window == source)
            return BMessenger(window);
    }
    return {};
}

} // namespace

void ContactApp::InitEventWindow() {
    m_eventWindow.Make(std::cref(Windows()), this);
}

void ContactApp::ShowEventWindow(const BMessage& archive) {
    LibStringList sounds;
    lib_media_sound_files(sounds);
    BMessage request(MSG_EDIT_EVENT);
    request.AddMessage("data", &archive);

    const auto show = [&](EventWindow& window) {
        window.RemindView()->SetAudioFiles(sounds);
        // NewEvent runs at once, while the archive posted next waits in the window's queue, so the
        // editor takes in the data after it has been reset.
        window.NewEvent();
        window.PostMessage(&request);
        window.Pop();
    };
    m_eventWindow.Prepare(show, std::cref(Windows()), this);
}

void ContactApp::EventWindowRequest(const BMessage* message) {
    if (!GoesOn({SettleEventEdits()}, *message))
        return;
    uint32 type = kEventAppointment;
    message->FindInt32("type", &type);
    pimEvent event;
    TakeDefaults(event, static_cast<pimEventType>(type));
    // A day named by the request has to be set after TakeDefaults, which restores the event's
    // earlier date.
    if (int32 day = 0; message->FindInt32("start_date", &day) == B_OK)
        event.SetStartDate(LibDate(day));
    const LibDateTime now;
    event.SetCreated(now);
    event.SetLastModified(now);

    // This clears m_eventRequester, so the new requester can only be stored afterwards.
    CancelEventEdit();
    m_eventRequester = RequestingWindow(*message);

    BMessage archive;
    event.Archive(archive);
    ShowEventWindow(archive);
}

void ContactApp::EditEvent(const BMessage* message) {
    if (!GoesOn({SettleEventEdits()}, *message))
        return;
    EditEvent(static_cast<uint32>(message->FindInt32("uid")), message->FindInt32("occdate"));
}

void ContactApp::EditEvent(uint32 uid, int32 occurrenceDay) {
    BMessage archive;
    {
        const ContactData lock;
        const pimEvent* event = FindEvent(uid);
        if (!event)
            return;
        event->Archive(archive);
    }
    // Day 0 stands for no particular occurrence, and the field is then left out.
    if (occurrenceDay != 0)
        archive.AddInt32("occdate", occurrenceDay);

    // A stored event already has its uid, so no window waits to be told one.
    m_eventRequester = {};
    ShowEventWindow(archive);
    SetEditedEvent(uid);
}

void ContactApp::SetEditedEvent(uint32 uid) {
    const BAutolock lock(m_mainWindow);
    // The event let go gets true before the one taken up gets false. Going from 7 to 12 calls (7,
    // true), then (12, false); taking up 7 again ends on false. A uid of 0 only lets go.
    if (const uint32 previous = std::exchange(m_editedEventUid, uid))
        m_mainWindow->EventsTab()->SetEditLock(previous, true);
    if (uid != 0)
        m_mainWindow->EventsTab()->SetEditLock(uid, false);
}

void ContactApp::AddEvent(BMessage* message) {
    BMessage archive;
    if (message->FindMessage("events", &archive) != B_OK)
        return;
    const uint32 uid = PutIntoMasterList(archive);

    // Imports and the card send events too, while the editor goes on with its own.
    if (message->FindBool("from_editor")) {
        // The archive still carries the uid it came with, so 0 here marks an event that was just
        // added. The requester is told the number it got, and this must come before
        // CancelEventEdit forgets the requester.
        if (m_eventRequester.IsValid() && archive.FindInt32("uid") == 0) {
            BMessage answer(MSG_SAVE_RECORDS);
            answer.AddInt32("type", KIND_EVENT);
            answer.AddInt32("uid", static_cast<int32>(uid));
            m_eventRequester.SendMessage(&answer);
        }
        CancelEventEdit();
    }

    ContactWin::PostSaveRequest(KIND_EVENT, uid);
    BMessage reply(MSG_EVENT_STORED);
    reply.AddInt32("uid", static_cast<int32>(uid));
    message->SendReply(&reply);
}

void ContactApp::CancelEventEdit() {
    m_eventRequester = {};
    SetEditedEvent(0);
}

EditsSettled ContactApp::SettleEventEdits() {
    EventWindow* editor = nullptr;
    // The function does not run if the editor was never made; the pointer then stays null and
    // there is nothing to settle.
    m_eventWindow.Use([&](EventWindow& window) { editor = &window; });
    // The editor lives as long as the program, and is not held while the user answers.
    return editor ? SettleUnappliedEdits(*editor) : EditsSettled::kNone;
}

void ContactApp::CloseEventWindow() {
    m_eventWindow.Use([](EventWindow& window) {
        if (!window.IsHidden())
            window.Cancel(false);
    });
    CancelEventEdit();
}

void ContactApp::EventStatusChange(uint32 uid, const LibDate& date, pimStatus status) {
    const ContactData lock;
    pimEvent* event = FindEvent(uid);
    // An unknown event counts as -1, so one test covers it and a date on which the event does not
    // occur.
    const int32 occurrence = event ? event->Occurance(date) : -1;
    if (occurrence < 0)
        return;
    event->SetStatus(status, occurrence);
    ContactWin::PostSaveRequest(KIND_EVENT, uid);
}

void ContactApp::ShowEventTip(const BMessage* message) {
    const auto make = [] { return new EventTipWindow; };
    m_eventTip.UseOrMake(make, [&](EventTipWindow& tip) {
        // The tip is taken down before it is moved and refilled, so the change is not seen on
        // screen; without "show" it simply stays down.
        tip.Hide();
        if (!message->FindBool("show"))
            return;
        tip.MoveTo(LibTipPlace(message->FindPoint("loc"), tip.Bounds()));
        tip.Update(message->FindString("contents"));
        tip.Pop();
    });
}

void ContactApp::PlaySoundFile(const LibString& name) {
    BPath path;
    if (!IsLeafName(name.View()) || find_directory(B_USER_SOUNDS_DIRECTORY, &path, true) != B_OK ||
        path.Append(name) != B_OK)
        return;
    // The earlier sound is gone before the next one is made; a plain assignment would construct
    // the new one first. The member keeps the sound alive after this method returns.
    m_sound.reset();
    m_sound = std::make_unique<LibSound>(path.Path(), "AudioFile");
    m_sound->Play();
}
