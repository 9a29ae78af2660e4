/*
 * Joins a number field and a unit menu into one duration in seconds. No total is stored: setters
 * split the seconds into amount and unit, and `GetDuration` multiplies what the two fields show.
 * The unit is known only by the label marked in the menu, so the table of units serves both to
 * fill the menu and to read it.
 */
#include "toolkit/widgets/entries/LibDurationEntry.h"

#include "platform/interface/Theme.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/entry/LibEditInt.h"
#include "toolkit/widgets/menus/CommandMessage.h"
#include "toolkit/widgets/menus/LibMenuField.h"

#include <algorithm>
#include <ranges>

namespace {

struct Unit {
    const char* label;
    int32 seconds;
};

constexpr Unit kSeconds{"seconds", 1};
constexpr Unit kMinutes{"minutes", 60};
// Must stay in ascending order, because `LargestUnit` searches from the end and takes the first
// match.
constexpr Unit kUnits[] = {kSeconds, kMinutes, {"hours", 3600}, {"days", 86400}};

constexpr float kWidth = 105;
constexpr float kHeight = 24;
constexpr int32 kAmountDigits = 3;
constexpr int kMaxAmount = 300;
constexpr int kFirstAmount = 10;

// Falls back to seconds when nothing matches, so callers always get a unit with a multiplier of at
// least 1.
template <typename Test>
const Unit& LargestUnit(Test matches) {
    for (const Unit& unit : kUnits | std::views::reverse) {
        if (matches(unit))
            return unit;
    }
    return kSeconds;
}

} // namespace

LibDurationEntry::LibDurationEntry(BPoint leftTop, const char* name, bool withSeconds)
    : BView(BRect(leftTop, leftTop + BPoint(kWidth, kHeight)), name, B_FOLLOW_LEFT | B_FOLLOW_TOP,
            B_WILL_DRAW),
      m_withSeconds(withSeconds) {
    SetViewColor(theme::kPanel);

    LibString fieldName;
    m_amount = new LibEditInt(BPoint(2, 4), fieldName.Formatted("%s_amount", name), kAmountDigits);
    m_amount->SetMinMax(1, kMaxAmount);
    m_amount->SetValue(kFirstAmount);
    auto* amountFrame = new LibEditFrame(m_amount, "amount_frame");
    AddChild(amountFrame);

    const BRect amount = amountFrame->Frame();
    m_units = new LibMenuField(BRect(amount.right + 4, amount.top, kWidth, amount.bottom),
                               fieldName.Formatted("%s_menu", name));
    // No command until `SetEditCommand` refills the menu.
    FillUnits(0);
    AddChild(m_units);
}

// The command is part of each item's message, so a new command means building all the items again.
void LibDurationEntry::FillUnits(uint32 command) {
    m_units->Clear();
    for (const Unit& unit : kUnits) {
        if (m_withSeconds || unit.seconds != kSeconds.seconds)
            m_units->Add(unit.label, NewCommandMessage(command));
    }
    m_units->SetText(kMinutes.label);
}

void LibDurationEntry::SetEditCommand(uint32 command) {
    m_amount->SetEditCommand(command);
    FillUnits(command);
}

void LibDurationEntry::SetDuration(int32 seconds, int32 unitSeconds) {
    // The division drops the remainder: 90 seconds in minutes becomes 1. The lower limit of 1
    // avoids dividing by 0.
    m_amount->SetValue(seconds / std::max(unitSeconds, 1));
    const auto isAsked = [&](const Unit& unit) { return unit.seconds == unitSeconds; };
    m_units->SetText(LargestUnit(isAsked).label);
}

void LibDurationEntry::SetValue(int32 seconds) {
    // Takes the largest unit that leaves no remainder: 7200 becomes 2 hours, but 5400 becomes 90
    // minutes, as 5400 % 3600 is 1800. The first test is needed because 0 divides evenly by
    // everything and would otherwise count as days.
    const auto divides = [&](const Unit& unit) {
        return seconds >= unit.seconds && seconds % unit.seconds == 0;
    };
    SetDuration(seconds, LargestUnit(divides).seconds);
}

int32 LibDurationEntry::GetMultiplier() const {
    const std::string_view marked = m_units->Text();
    // Compares with the very labels that filled the menu, so each label in the table must be
    // unique.
    return LargestUnit([&](const Unit& unit) { return marked == unit.label; }).seconds;
}

int32 LibDurationEntry::GetDuration() const {
    // Multiplied in 64 bits so that the clamp sees the true product: 24,856 days are 2,147,558,400
    // seconds, just above `INT32_MAX`.
    const int64 seconds = int64{m_amount->Value()} * GetMultiplier();
    return static_cast<int32>(std::clamp<int64>(seconds, INT32_MIN, INT32_MAX));
}

bool LibDurationEntry::Validate() {
    return m_amount->Validate();
}

void LibDurationEntry::AttachedToWindow() {
    // Without a parent view, the panel colour from the constructor stays.
    if (Parent())
        SetViewColor(Parent()->ViewColor());
}

void LibDurationEntry::SetEnabled(bool enabled) {
    m_amount->SetEditable(enabled);
    m_units->SetEnabled(enabled);
}
