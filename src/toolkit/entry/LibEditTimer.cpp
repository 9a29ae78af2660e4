/*
 * Holds an amount as hours and minutes and shows it as text such as "1:05". SetTimer and
 * AddMinutes change the fields, normalize them in CheckBounds and display them with Update. Typed
 * text reaches the fields only through Validate, which Step calls first so that it starts from
 * what is on the screen.
 */
#include "toolkit/entry/LibEditTimer.h"

#include "foundation/text/LibString.h"

#include <algorithm>

namespace {

constexpr float kWidth = 60;
constexpr int32 kMaxLength = 9;
constexpr int kMinutesPerHour = 60;
constexpr char kSeparator = ':';

bool ReadNumber(std::string_view text, int64& number) {
    LibString digits;
    digits.SetTo(text);
    // Reading only 32 bits keeps the hours small enough that GetMinutes can multiply them by 60 in
    // 64 bits without overflow.
    int32 value = 0;
    if (!digits.GetInt32(value))
        return false;
    number = value;
    return true;
}

} // namespace

LibEditTimer::LibEditTimer(BRect frame, const char* name, uint32 resizingMode)
    : LibEditStepEntry(frame, name, resizingMode) {
    SetMaxChars(kMaxLength);
    SetPopSpeicalChars(false);
}

LibEditTimer::LibEditTimer(BPoint leftTop, const char* name, uint32 resizingMode)
    : LibEditTimer(FrameAt(leftTop, kWidth), name, resizingMode) {
    DisallowCharacters();
    DisallowAllSymbols();
    AllowChar(kSeparator);
    Update();
}

void LibEditTimer::SetTimer(int32 hours, int32 minutes, int32) {
    m_hours = hours;
    // Cleared so that AddMinutes starts from the full hours; 1 hour and 90 minutes then becomes
    // 2:30.
    m_minutes = 0;
    AddMinutes(minutes);
}

void LibEditTimer::AddMinutes(int32 minutes) {
    m_minutes += minutes;
    CheckBounds();
    Update();
}

int32 LibEditTimer::GetMinutes() const {
    const int64 total = m_hours * kMinutesPerHour + m_minutes;
    // 1 hour and -15 minutes make 45, while 1 hour and -90 minutes would make -30 and are held at
    // 0.
    return static_cast<int32>(std::clamp<int64>(total, 0, INT32_MAX));
}

void LibEditTimer::CheckBounds() {
    const int32 total = GetMinutes();
    m_hours = total / kMinutesPerHour;
    m_minutes = total % kMinutesPerHour;
}

void LibEditTimer::Update() {
    LibString text;
    SetText(text.Formatted("%d:%2.2d", static_cast<int>(m_hours), static_cast<int>(m_minutes)));
}

bool LibEditTimer::CheckChar(char& key) {
    // A colon is accepted only while the text has none; other keys go on to the handling of '+'
    // and '-'.
    return key == kSeparator ? !Contains(kSeparator) : LibEditStepEntry::CheckChar(key);
}

void LibEditTimer::SetEditable(bool editable) {
    // Giving up the focus validates what was typed, so the text must still be there.
    LibEditStepEntry::SetEditable(editable);
    if (editable)
        Update();
    else
        SetText("");
}

bool LibEditTimer::ReadText() {
    m_hours = m_minutes = 0;
    const std::string_view text = Text();
    const size_t separator = text.find(kSeparator);
    if (separator == std::string_view::npos)
        return ReadNumber(text, m_minutes);
    return ReadNumber(text.substr(0, separator), m_hours) &&
           ReadNumber(text.substr(separator + 1), m_minutes);
}

bool LibEditTimer::Validate() {
    if (!ReadText())
        return false;
    // Typed minutes may exceed 59: "90" becomes 1:30 and "1:75" becomes 2:15.
    CheckBounds();
    Update();
    return true;
}

bool LibEditTimer::Step(int32 direction) {
    // Text that cannot be read is left as it stands, and the false result keeps the edit command
    // from being posted.
    if (!Validate())
        return false;
    AddMinutes(direction * (ShiftIsHeld() ? 1 : m_step));
    return true;
}
