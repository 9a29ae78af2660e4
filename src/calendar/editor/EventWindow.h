#pragma once

#include "model/context/WindowContext.h"
#include "model/events/pimEvent.h"
#include "toolkit/shell/LibWindow.h"
#include "toolkit/shell/UnappliedEdits.h"
#include "toolkit/table/TableDropHandler.h"

#include <array>
#include <string>

class BBox;
class BButton;
class BCheckBox;
class BRadioButton;
class DateTimeView;
class EventRemindView;
class LibAttachmentList;
class LibEditDate;
class LibEditEntry;
class LibEditInt;
class LibEditListEntry;
class LibEditTime;
class LibEditTimer;
class LibMenuButton;
class LibPictureButton;
class LibStringView;
class LibTextView;
class TableListItem;
class TableListView;

/// The editor of one event. `MSG_EDIT_EVENT` loads the archive "data"; OK posts the result to the
/// target's looper as `MSG_EVENT_APPLIED`, with "from_editor" true, and Cancel posts
/// `MSG_EVENT_EDIT_DONE` to the application. It never touches the master lists, and is only ever
/// hidden.
///
/// The form cannot show all that an event can hold, such as seconds, a rule that is no preset or a
/// file on a disk that is away. What the user leaves alone is therefore applied as it was loaded.
class EventWindow : public LibWindow, public TableDropHandler, public UnappliedEdits {
public:
    /// Shows and fills the records and settings of `context`.
    EventWindow(const WindowContext& context, BHandler* target);
    ~EventWindow() override;

    /// Call it before each `MSG_EDIT_EVENT`. It takes the window's lock.
    void NewEvent();
    /// Hides the window and applies nothing; `notify` posts `MSG_EVENT_EDIT_DONE`. For this and the
    /// view, the caller holds the window's lock.
    void Cancel(bool notify);
    /// Escape: as Cancel, after asking about typed changes.
    void CancelAfterAsking();
    EventRemindView* RemindView() const { return m_remind; }
    /// A hidden window holds nothing, since OK and Cancel hide it; nor does one whose next event is
    /// still to be loaded.
    bool HasUnappliedEdits(LibString& question) override;
    bool ApplyEdits() override;

    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override { return false; }
    bool IsAllowed(const BMessage* message) override;

private:
    struct Pane {
        LibPictureButton* button = nullptr;
        BBox* box = nullptr;
    };
    struct TimeFields {
        LibString type;
        LibDateTime start;
        LibDateTime end;
        bool operator==(const TimeFields&) const = default;
    };
    struct RepeatFields {
        LibString preset;
        int32 after = 0;
        pimEvent::RepeatEnd end = pimEvent::kNoRepeat;
        int32 until = 0;
        int32 times = 0;
        bool operator==(const RepeatFields&) const = default;
    };

    // EventWindowLayout.cpp
    void AddEntries(BView* form);
    void AddMenus(BView* form);
    void AddToggle(BView* form);
    void AddPanes(BView* form);
    void AddNotes(BBox* box);
    void AddFooter(BView* form);

    // EventWindow.cpp
    void SetCategory();
    void ShowCategory(const char* category);
    void SetPriority();
    void DateTimeFormatChange();
    Pane* PaneOf(uint32 command);
    void ShowPane(uint32 command);
    void ToggleWindow();
    void TypeSelected();
    TimeFields ShownTimes() const;
    void UpdateDateTime(uint32 command);
    void NotesFocusChange(bool focused);

    // EventWindowEditing.cpp
    void LoadRequest(const BMessage& request);
    void Edit(const BMessage& data);
    void LoadForm();
    void LoadFiles();
    void Confirm();
    bool Validate();
    void Apply();
    /// All but the stamps.
    void ApplyForm(pimEvent& event) const;
    /// What Apply would send, less the stamps.
    std::string ShownEvent() const;
    void ApplyTimes(pimEvent& event) const;
    void ApplyStatus(pimEvent& event) const;
    void ApplyReminder(pimEvent& event) const;
    void ApplyFiles(pimEvent& event) const;
    bool IsNew() const { return m_loaded.Uid() == 0; }

    // EventWindowRepeat.cpp
    void AddRepeatControls(BBox* box);
    void SetRepeats();
    void LoadRepeat();
    void PresetChosen();
    void CycleSelected();
    void UpdateRepeatFields();
    void RepeatDurationSelection();
    LibString GetRepeatFrequency() const;
    LibString PresetRule() const;
    RepeatFields ShownRepeat() const;
    void ApplyRepeat(pimEvent& event) const;

    // EventWindowAttendees.cpp
    void AddAttendeeControls(BBox* box);
    void LoadAttendees();
    void ApplyAttendees(pimEvent& event) const;
    void AddContacts(const BMessage& message);
    /// Null when the contact is missing or deleted.
    TableListItem* AddContact(const pimAttendee& attendee);
    /// Asks for the quick finder.
    void AddContact();
    void RemoveContact();
    void ContactSelected();
    void InfoContact();
    void ContactsChanged(const BMessage& notification);
    void PostToFinder(BMessage request);

    const WindowContext m_context;
    BMessenger m_target;

    pimEvent m_loaded;
    int32 m_occurrence = 0;
    // What the form made of the loaded event, to tell what the user has changed.
    TimeFields m_loadedTimes;
    RepeatFields m_loadedRepeat;
    pimReminder m_loadedReminder;
    LibStringList m_loadedFiles;
    LibStringList m_missingFiles;
    /// `ShownEvent` once the event was loaded.
    std::string m_loadedEvent;
    /// Loads asked for by `NewEvent` and not yet handled. Until they are, the window may show
    /// what was left in it when it was last closed, which the next load replaces.
    int32 m_loadsToCome = 0;
    /// The loaded rule is no preset, and the user has chosen none.
    bool m_keepsOwnRule = false;
    LibString m_cycle;

    LibEditEntry* m_title = nullptr;
    LibEditDate* m_startDate = nullptr;
    LibStringView* m_startAt = nullptr;
    LibEditTime* m_startTime = nullptr;
    LibEditDate* m_endDate = nullptr;
    LibStringView* m_endAt = nullptr;
    LibEditTime* m_endTime = nullptr;
    LibEditTimer* m_duration = nullptr;
    BCheckBox* m_unavailable = nullptr;
    LibEditListEntry* m_location = nullptr;
    LibMenuButton* m_status = nullptr;
    LibMenuButton* m_type = nullptr;
    LibMenuButton* m_category = nullptr;
    LibMenuButton* m_priority = nullptr;
    LibMenuButton* m_access = nullptr;

    LibPictureButton* m_toggle = nullptr;
    /// The command of the pane that shows, or 0.
    uint32 m_pane = 0;
    /// In the order of their commands.
    std::array<Pane, 5> m_panes;
    DateTimeView* m_created = nullptr;
    DateTimeView* m_modified = nullptr;
    BButton* m_ok = nullptr;

    LibTextView* m_notes = nullptr;
    TableListView* m_attendees = nullptr;
    LibPictureButton* m_removeAttendee = nullptr;
    LibPictureButton* m_attendeeInfo = nullptr;
    LibMenuButton* m_presets = nullptr;
    LibEditDate* m_afterDate = nullptr;
    BRadioButton* m_continuous = nullptr;
    BRadioButton* m_until = nullptr;
    LibEditDate* m_untilDate = nullptr;
    BRadioButton* m_for = nullptr;
    LibEditInt* m_times = nullptr;
    EventRemindView* m_remind = nullptr;
    LibAttachmentList* m_files = nullptr;
};
