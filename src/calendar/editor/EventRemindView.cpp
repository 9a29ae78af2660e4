/*
 * Edits a reminder: whether it shows an alert, whether it plays a sound and which one, and how
 * long before the event it comes. The controls hold the state themselves; `SetTo` and `SetFrom`
 * exchange it with a reminder, `Save` and `Restore` with a settings message. The entry counts in
 * seconds and the reminder in minutes. Sound depends on the alert, so whatever sets the check
 * boxes ends with `AlertWinSelected`, which passes on to `PlayAudioSelected`.
 */
#include "calendar/editor/EventRemindView.h"

#include "foundation/text/LibStringList.h"
#include "model/Commands.h"
#include "model/events/pimReminder.h"
#include "platform/app/BApplication.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/interface/menus/BMenuItem.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/entries/LibDurationEntry.h"
#include "toolkit/widgets/menus/LibMenuField.h"

#include <algorithm>

namespace {

constexpr int32 kMinute = 60;
constexpr int32 kDefaultPrior = 15 * kMinute;
constexpr float kSoundListWidth = 220;

constexpr char kAlertKey[] = "remind_alert";
constexpr char kAudioKey[] = "remind_audio";
constexpr char kSoundKey[] = "remind_audio_file";
constexpr char kAmountKey[] = "remind_prior_amt";
constexpr char kUnitsKey[] = "remind_prior_units";

} // namespace

EventRemindView::EventRemindView(BRect frame, const char* name) : BBox(frame, name) {
    m_alert = new BCheckBox(LibRect(10, 16, 100, 15), "remind_alert", "Alert Window",
                            new BMessage(MSG_REMIND_ALERT));
    AddChild(m_alert);
    m_audio = new BCheckBox(LibRect(10, 37, 85, 15), "remind_audio", "Play Audio",
                            new BMessage(MSG_REMIND_AUDIO));
    AddChild(m_audio);

    m_play = new LibPictureButton(m_audio->Frame().RightTop() + BPoint(2, -4), 24, 24,
                                  "remind_play_sound", "QF:LG_SPEAKER_IMAGE", MSG_PLAY_SOUND);
    m_play->AddTip(MSG_SHOW_TIP, "Play sound");
    AddChild(m_play);

    BRect list = m_play->Frame();
    list.left = list.right + 4;
    // A narrow frame cuts the list short instead of letting it run past the right border.
    list.right = std::min(list.left + kSoundListWidth, frame.Width() - 6);
    m_sounds = new LibMenuField(list, "remind_audio_list");
    AddChild(m_sounds);

    auto* notify = new BStringView(LibRect(10, 63, 38, 15), "remind_str", "Notify");
    AddChild(notify);
    m_prior =
        new LibDurationEntry(notify->Frame().RightTop() + BPoint(2, -4), "reminder_prior", true);
    AddChild(m_prior);
    AddChild(
        new BStringView(LibRect(m_prior->Frame().right + 4, 63, 35, 15), "remind_prior", "prior"));
}

void EventRemindView::SetTo(const pimReminder& reminder) {
    m_alert->SetValue(reminder.Alert().IsActive());
    m_audio->SetValue(reminder.Sound().IsActive());
    ShowSound(reminder.Sound().Location());

    // Limits the minutes to what can be multiplied by 60 within an int32, at most 35791394.
    const int32 minutes =
        std::clamp(reminder.NotifyMinutes(), INT32_MIN / kMinute, INT32_MAX / kMinute);
    if (minutes > 0)
        m_prior->SetValue(minutes * kMinute);
    else
        m_prior->SetDuration(minutes * kMinute, kMinute);
    // Also clears the audio box when the alert is off, so a later `SetFrom` writes such a reminder
    // without sound.
    AlertWinSelected();
}

void EventRemindView::SetFrom(pimReminder& reminder) const {
    reminder.Alert().SetActive(m_alert->Value());
    reminder.Sound().SetActive(m_audio->Value());
    reminder.Sound().SetLocation(m_sounds->Text());
    // Whole minutes only: 90 seconds become 1.
    reminder.SetNotifyMinutes(m_prior->GetDuration() / kMinute);
}

void EventRemindView::Save(BMessage& settings) const {
    settings.AddBool(kAlertKey, m_alert->Value());
    settings.AddBool(kAudioKey, m_audio->Value());
    settings.AddString(kSoundKey, m_sounds->Text());
    settings.AddInt32(kAmountKey, m_prior->GetDuration());
    // Kept beside the amount so that the same span comes back in the same units, such as 3600
    // seconds as one hour or as 60 minutes.
    settings.AddInt32(kUnitsKey, m_prior->GetMultiplier());
}

void EventRemindView::Restore(const BMessage& settings) {
    m_alert->SetValue(settings.FindBool(kAlertKey));
    m_audio->SetValue(settings.FindBool(kAudioKey));
    ShowSound(LibString(settings.FindString(kSoundKey)));
    // One value without the other says too little, so the entry then keeps what it shows.
    if (settings.HasInt32(kAmountKey) && settings.HasInt32(kUnitsKey))
        m_prior->SetDuration(settings.FindInt32(kAmountKey), settings.FindInt32(kUnitsKey));
    AlertWinSelected();
}

void EventRemindView::AddAudioFile(const char* name) {
    // The flag counts as 1 when the last item is a sound missing from the files. New names go in
    // before it, which keeps it last: with five items the index is 4.
    const int32 index = m_sounds->CountItems() - m_listsMissingSound;
    m_sounds->Add(name, new BMessage(MSG_REMIND_SOUND), index);
}

void EventRemindView::SetAudioFiles(const LibStringList& names) {
    // Copied before the list is cleared, since the choice is looked up again in the new list.
    const LibString chosen = m_sounds->Text();
    m_sounds->Clear();
    // Clearing removed the extra item too. Were the flag still set, the first name would be added
    // at index -1.
    m_listsMissingSound = false;
    for (const LibString* name : names)
        AddAudioFile(*name);
    ShowSound(chosen);
}

// Selects a sound, and lists it as an extra last item if the files do not include it, so that a
// reminder keeps its choice. At most one such item exists at a time. `name` must not be null; an
// empty one selects the first item.
void EventRemindView::ShowSound(const char* name) {
    // A removed item belongs to the caller, hence the delete.
    if (m_listsMissingSound)
        delete m_sounds->RemoveItem(m_sounds->CountItems() - 1);
    m_listsMissingSound = *name != '\0' && !m_sounds->InMenu(name);
    if (m_listsMissingSound)
        m_sounds->Add(name, new BMessage(MSG_REMIND_SOUND));
    m_sounds->SetItem(std::max(m_sounds->IndexOf(name), 0));
}

void EventRemindView::PlayAudioFile() const {
    if (*m_sounds->Text() == '\0')
        return;
    BMessage request(MSG_PLAY_SOUND);
    request.AddString("file", m_sounds->Text());
    be_app->PostMessage(&request);
}

void EventRemindView::AlertWinSelected() {
    const bool alerts = m_alert->Value();
    m_audio->SetEnabled(alerts);
    m_prior->SetEnabled(alerts);
    // The tick is not remembered: switching the alert on again leaves the audio off.
    if (!alerts)
        m_audio->SetValue(B_CONTROL_OFF);
    // Comes last because it reads the audio box that may just have been cleared.
    PlayAudioSelected();
}

void EventRemindView::PlayAudioSelected() {
    m_sounds->SetEnabled(m_audio->Value());
    m_play->SetEnabled(m_audio->Value());
}

// Sets the defaults, no alert and 15 minutes, when the view joins a window. Values set earlier are
// overwritten, so `SetTo` and `Restore` have to come after that.
void EventRemindView::AllAttached() {
    m_alert->SetValue(B_CONTROL_OFF);
    m_prior->SetDuration(kDefaultPrior, kMinute);
    AlertWinSelected();
}

void EventRemindView::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_REMIND_ALERT:
        AlertWinSelected();
        break;
    case MSG_REMIND_AUDIO:
        PlayAudioSelected();
        break;
    case MSG_PLAY_SOUND:
        PlayAudioFile();
        break;
    // The list already holds the new choice, so all that remains is to mark the change below.
    case MSG_REMIND_SOUND:
        break;
    default:
        // Leaves before the mark, so an unknown message does not count as a change.
        return;
    }
    SetStateChange(true);
}
