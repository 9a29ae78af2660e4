/*
 * Edits the snooze settings with two count entries, a duration entry and a pair of radio buttons.
 * SetTo fills the controls from the settings and SetFrom writes them back. All the controls send
 * the same message, which MessageReceived turns into FinishEdit, and Contents gives their state as
 * one line of text.
 */
#include "preferences/calendar/PrefSnoozeView.h"

#include "platform/interface/controls/BRadioButton.h"
#include "platform/interface/controls/BStringView.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/entry/LibEditInt.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/entries/LibDurationEntry.h"

#include <algorithm>
#include <cinttypes>

namespace {

constexpr uint32 kChanged = 'pszc';
// The settings count the automatic snooze in units 60 times as large as the entry's, so SetTo
// multiplies by this and SetFrom divides.
constexpr int32 kMinute = 60;

} // namespace

PrefSnoozeView::PrefSnoozeView(const WindowContext& context, const char* key, const char* label)
    : SettingsPanel(context, context.snooze, key, label) {
    m_delay = AddCount(20, "delay", "Delay", "minutes");

    Adopt(new BStringView(LibRect(8, 45, 100, 15), "snooze_label", "Auto Snooze"))
        ->SetFont(be_bold_font);
    Adopt(new BStringView(LibRect(140, 45, 5, 15), "snooze_colon", ":"))->SetFont(be_bold_font);
    m_autoSnooze = Adopt(new LibDurationEntry({148, 41}, "auto_snooze", false));
    m_autoSnooze->SetEditCommand(kChanged);

    m_limit = AddCount(70, "limit", "Stop Reminding After", "tries");

    BBox* box = Adopt(new BBox(LibRect(10, 98, 200, 40), "default_box"));
    box->SetLabel("Default Action");
    m_snooze = new BRadioButton(LibRect(10, 17, 90, 15), "snooze_default", "Snooze",
                                new BMessage(kChanged));
    m_dismiss = new BRadioButton(LibRect(110, 17, 80, 15), "dismiss_default", "Dismiss",
                                 new BMessage(kChanged));
    // The two need the same parent, because a radio button that is turned on switches off its
    // siblings. SetTo relies on this when it turns on just one.
    box->AddChild(m_snooze);
    box->AddChild(m_dismiss);
    SetDefault();
}

LibEditInt* PrefSnoozeView::AddCount(float top, const char* name, const char* label,
                                     const char* unit) {
    auto* entry = new LibEditInt({150, top}, name, 2);
    entry->SetEditCommand(kChanged);
    LibString part;
    const BRect frame =
        Adopt(new LibEditFrame(entry, part.Formatted("%s_frame", name), label, 140))->Frame();
    AddChild(new BStringView(LibRect(frame.right + 4, frame.top + 2, 60, 15),
                             part.Formatted("%s_suffix", name), unit));
    return entry;
}

void PrefSnoozeView::MessageReceived(BMessage* message) {
    if (message->what == kChanged)
        FinishEdit();
}

// The dismiss button is left out, as its state follows from the snooze button's.
LibString PrefSnoozeView::Contents() const {
    return LibString().Formatted("%d %" PRId32 " %d %" PRId32, m_delay->Value(),
                                 m_autoSnooze->GetDuration(), m_limit->Value(), m_snooze->Value());
}

void PrefSnoozeView::SetTo(SharedSnoozeData& settings) {
    const pimSnooze& snooze = settings.Snooze();
    m_delay->SetValue(snooze.Delay());
    // The clamp keeps the product within 32 bits: the largest value let through, 35791394, gives
    // 2147483640. A negative setting shows as 0.
    m_autoSnooze->SetValue(std::clamp(snooze.AutoSnooze(), 0, INT32_MAX / kMinute) * kMinute);
    m_limit->SetValue(snooze.StopTries());
    (snooze.Action() == pimSnooze::kSnooze ? m_snooze : m_dismiss)->SetValue(B_CONTROL_ON);
    NoteContents();
}

void PrefSnoozeView::SetFrom(SharedSnoozeData& settings) {
    pimSnooze& snooze = settings.Snooze();
    snooze.SetDelay(m_delay->Value());
    // The division drops a remainder, so a duration of 150 is stored as 2.
    snooze.SetAutoSnooze(m_autoSnooze->GetDuration() / kMinute);
    snooze.SetStopTries(m_limit->Value());
    snooze.SetAction(m_snooze->Value() == B_CONTROL_ON ? pimSnooze::kSnooze : pimSnooze::kDismiss);
}
