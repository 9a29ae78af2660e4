#pragma once

#include "platform/interface/controls/BBox.h"

class BCheckBox;
class LibDurationEntry;
class LibMenuField;
class LibPictureButton;
class LibStringList;
class pimReminder;

// With `MSG_PLAY_SOUND`, what the reminder's controls post to their window.
constexpr uint32 MSG_REMIND_ALERT = 5040;
constexpr uint32 MSG_REMIND_AUDIO = 5041;
constexpr uint32 MSG_REMIND_SOUND = 5043;

/// Edits a reminder: its alert, its sound and how long before the event it comes. The window hands
/// the four commands to `MessageReceived`, or calls their methods itself. Attaching resets the
/// view.
class EventRemindView : public BBox {
public:
    EventRemindView(BRect frame, const char* name);

    /// A sound that the list lacks is shown all the same, and so written back.
    void SetTo(const pimReminder& reminder);
    /// Writes the controls *into* the reminder.
    void SetFrom(pimReminder& reminder) const;
    void Save(BMessage& settings) const;
    void Restore(const BMessage& settings);

    void AddAudioFile(const char* name);
    /// Refills the sound list, which goes on showing the chosen sound.
    void SetAudioFiles(const LibStringList& names);
    void PlayAudioFile() const;

    void AlertWinSelected();
    void PlayAudioSelected();

    /// `MessageReceived` sets it.
    bool HasStateChanged() const { return m_stateChanged; }
    void SetStateChange(bool changed) { m_stateChanged = changed; }

    void AllAttached() override;
    void MessageReceived(BMessage* message) override;

private:
    void ShowSound(const char* name);

    bool m_stateChanged = false;
    BCheckBox* m_alert;
    BCheckBox* m_audio;
    LibDurationEntry* m_prior;
    LibMenuField* m_sounds;
    LibPictureButton* m_play;
    /// Whether the last sound is listed only because a reminder names it.
    bool m_listsMissingSound = false;
};
