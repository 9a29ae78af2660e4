/*
 * Runs the repeat pane of the event editor, from building its controls to writing the rule back
 * into the event. AddRepeatControls comes first, then SetRepeats fills the preset menu, and
 * LoadRepeat selects from it what the loaded event holds. A choice goes through PresetChosen and
 * CycleSelected to UpdateRepeatFields, which computes the event's dates from the rule. ApplyRepeat
 * finally stores cycle, start and end. The flag m_keepsOwnRule runs through all this: it marks an
 * event whose cycle matches no preset and keeps that cycle from being overwritten.
 */
#include "calendar/editor/EventWindow.h"

#include "calendar/editor/EventWindowCommands.h"
#include "model/settings/calendar/SharedRepeatData.h"
#include "model/store/ContactData.h"
#include "platform/interface/controls/BBox.h"
#include "platform/interface/controls/BRadioButton.h"
#include "platform/interface/controls/BStringView.h"
#include "toolkit/entry/LibEditDate.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/entry/LibEditInt.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

namespace {

// A menu position, so the preset that stands for no repeat has to come first in the list that
// SetRepeats adds.
constexpr int32 kNoPreset = 0;
constexpr int kDefaultTimes = 10;
constexpr int32 kTimesDigits = 3;
// The largest number that fits kTimesDigits; change the two together.
constexpr int kMaxTimes = 999;
constexpr float kEndFieldLeft = 66;

// The three buttons must share one parent: turning a BRadioButton on turns its siblings off, and
// LoadRepeat relies on that.
BRadioButton* AddEndKind(BBox* box, float top, float width, const char* name, const char* label) {
    auto* button = new BRadioButton(LibRect(7, top, width, 15), name, label,
                                    new BMessage(MSG_REPEAT_END_KIND));
    box->AddChild(button);
    return button;
}

} // namespace

void EventWindow::AddRepeatControls(BBox* box) {
    m_presets = new LibMenuButton(BPoint(9, 14), "repeat_frequency", "Every", 56, 170);
    m_presets->SetLabelFont(be_bold_font);
    box->AddChild(m_presets);
    m_afterDate = new LibEditDate(BPoint(66, 44), "repeat_start_date");
    m_afterDate->SetEditCommand(MSG_REPEAT_START);
    const LibDate today;
    // Starts at the first day of the current month, so 17 May gives 1 May, until LoadRepeat puts
    // the event's date here.
    m_afterDate->SetDate(LibDate(1, today.GetMonth(), today.GetYear()));
    box->AddChild(new LibEditFrame(m_afterDate, "repeat_start_frame", "After", 55));

    auto* ends = new BBox(LibRect(8, 67, 185, 86), "duration_box");
    ends->SetLabel("Duration");
    box->AddChild(ends);
    m_continuous = AddEndKind(ends, 16, 100, "repeat_continuous", "Continuous");

    m_until = AddEndKind(ends, 37, 55, "repeat_until", "Until");
    m_untilDate = new LibEditDate(BPoint(kEndFieldLeft, 37), "repeat_until_date");
    ends->AddChild(new LibEditFrame(m_untilDate, "repeat_until_frame"));

    m_for = AddEndKind(ends, 61, 55, "repeat_for", "For");
    m_times = new LibEditInt(BPoint(kEndFieldLeft, 61), "repeat_for_times", kTimesDigits);
    m_times->SetMinMax(0, kMaxTimes);
    auto* timesFrame = new LibEditFrame(m_times, "repeat_for_frame");
    ends->AddChild(timesFrame);
    ends->AddChild(new BStringView(LibRect(timesFrame->Frame().right + 4, 61, 50, 15),
                                   "times_suffix", "times"));
}

// Rebuilds the menu from the stored presets. The item's text is the key by which PresetRule finds
// the preset again, so it must be the unchanged name.
void EventWindow::SetRepeats() {
    m_presets->Clear();
    const ContactData lock;
    for (const pimRepeatContext* preset : m_context.repeatPresets.Presets()) {
        if (preset->IsSeparator())
            m_presets->AddSeparatorItem();
        else
            m_presets->AddItem(preset->Name(), new BMessage(MSG_REPEAT_PRESET));
    }
}

// Sets every control to its default before looking at the rule, so nothing of an event shown
// earlier stays behind. An endless repeat needs no branch of its own, as Continuous is on already.
void EventWindow::LoadRepeat() {
    m_presets->SetItem(kNoPreset);
    m_continuous->SetValue(B_CONTROL_ON);
    m_afterDate->SetDate(m_loaded.StartDate());
    m_untilDate->SetDate(m_loaded.StartDate());
    m_times->SetValue(kDefaultTimes);

    const ContactData lock;
    const pimRepeatContext* preset =
        m_context.repeatPresets.Presets().FindByCycle(m_loaded.RepeatCyclePart());
    // With no preset to show, the menu stays at the first entry although the event repeats; this
    // flag tells that case from an event without a repeat.
    m_keepsOwnRule = m_loaded.HasRepeat() && !preset;
    if (m_loaded.HasRepeat() && preset) {
        m_presets->SetText(preset->Name());
        m_afterDate->SetDate(m_loaded.RepeatStart());
        if (m_loaded.RepeatDuration() == pimEvent::kRepeatsForCount) {
            m_for->SetValue(B_CONTROL_ON);
            m_times->SetValue(m_loaded.GetRepeatFor());
        } else if (m_loaded.RepeatDuration() == pimEvent::kRepeatsUntilDate) {
            m_until->SetValue(B_CONTROL_ON);
            m_untilDate->SetDate(m_loaded.GetRepeatUntil().Date());
        }
    }
    RepeatDurationSelection();
}

// Any choice in the menu, the no-repeat entry included, gives up the event's own rule, so
// ApplyRepeat will replace it.
void EventWindow::PresetChosen() {
    m_keepsOwnRule = false;
    CycleSelected();
}

void EventWindow::CycleSelected() {
    const bool repeats = m_presets->CurrentSelection() != kNoPreset;
    for (BRadioButton* endKind : {m_continuous, m_until, m_for})
        endKind->SetEnabled(repeats);
    m_afterDate->SetEditable(repeats);
    // The dates of a repeating event are computed from the rule, so they can be typed in only
    // while no preset is chosen.
    m_startDate->SetEditable(!repeats);
    m_endDate->SetEditable(!repeats);
    if (!repeats)
        return;
    // Kept for later edits of the After date, which recompute the dates without looking the preset
    // up again.
    m_cycle = PresetRule();
    UpdateRepeatFields();
}

// Moves the event to the first occurrence on or after the After date. With After at Wednesday 1
// May 2024 and a weekly rule for Fridays, start and end both become 3 May; an Until of 30 April is
// pulled up to 3 May, while 10 May stays. If the rule yields no date, the fields keep what they
// had.
void EventWindow::UpdateRepeatFields() {
    // The After date may report its edit after "None" was chosen.
    if (m_presets->CurrentSelection() == kNoPreset)
        return;

    LibString rule;
    pimRepeat repeat;
    repeat.SetStartDate(LibDate(m_afterDate->GetDate()));
    // Without its end, which may lie before the first occurrence until it is moved below.
    repeat.SetRule(rule.Formatted("%s %s", m_cycle.String(), pimRepeat::kNoEnd));
    repeat.Reset();

    LibDate first;
    if (!repeat.NextDate(0, first))
        return;
    m_startDate->SetDate(first);
    m_endDate->SetDate(first);
    if (first.GetJulian() > m_untilDate->GetDate())
        m_untilDate->SetDate(first);
}

// Opens just the field that belongs to the chosen end; Continuous locks both.
void EventWindow::RepeatDurationSelection() {
    m_untilDate->SetEditable(m_until->Value());
    m_times->SetEditable(m_for->Value());
}

// Gives the end part of the rule and not its cycle: the no-end mark, a count such as "#10", or the
// Until date in ISO 8601 form. The result is empty if no button is on.
LibString EventWindow::GetRepeatFrequency() const {
    LibString end;
    if (m_continuous->Value())
        end = pimRepeat::kNoEnd;
    else if (m_for->Value())
        end.Formatted("#%d", m_times->Value());
    else if (m_until->Value())
        LibDateTime(LibDate(m_untilDate->GetDate()), LibTime()).GetIso8601(end);
    return end;
}

// Looks the preset up by the text in the menu and returns its rule by value, made while the lock
// is still held. An unknown name gives an empty rule.
LibString EventWindow::PresetRule() const {
    const ContactData lock;
    const pimRepeatContext* preset = m_context.repeatPresets.Presets().Find(m_presets->Text());
    return preset ? preset->Rule() : LibString();
}

// A snapshot of the pane for comparison with m_loadedRepeat. It includes the Until date and the
// count even when their button is off.
EventWindow::RepeatFields EventWindow::ShownRepeat() const {
    pimEvent::RepeatEnd end = pimEvent::kRepeatsForever;
    if (m_for->Value())
        end = pimEvent::kRepeatsForCount;
    else if (m_until->Value())
        end = pimEvent::kRepeatsUntilDate;
    return {m_presets->Text(), m_afterDate->GetDate(), end, m_untilDate->GetDate(),
            m_times->Value()};
}

void EventWindow::ApplyRepeat(pimEvent& event) const {
    if (m_keepsOwnRule) {
        // Occurrences are counted from there, so a new start date would otherwise move nothing.
        if (event.StartDate() != m_loaded.StartDate())
            event.SetRepeatStart(event.StartDate());
        return;
    }

    event.SetRepeatCyclePart(PresetRule());
    // Start and end are written only for a new event or a changed pane. The Until field shows just
    // a date, so writing an untouched one back could alter the stored time of day.
    if (IsNew() || ShownRepeat() != m_loadedRepeat) {
        event.SetRepeatStart(LibDate(m_afterDate->GetDate()));
        event.SetRepeatEndPart(GetRepeatFrequency());
    }
}
