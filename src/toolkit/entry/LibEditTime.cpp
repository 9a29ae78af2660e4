/*
 * Keeps a time of day as text, and remembers the last text written together with the time it
 * stands for. SetTime renews that pair; Time answers from it while the text is untouched and
 * parses the text otherwise. Validate and Step write their results back through SetTime.
 */
#include "toolkit/entry/LibEditTime.h"

namespace {

constexpr float kWidth = 60;
constexpr int32 kMaxLength = 20;

} // namespace

LibEditTime::LibEditTime(BRect frame, const char* name, uint32 resizingMode)
    : LibEditStepEntry(frame, name, resizingMode) {
    SetMaxChars(kMaxLength);
    SetCase(kCaseUpper);
    SetPopSpeicalChars(false);
}

LibEditTime::LibEditTime(BPoint leftTop, const char* name, uint32 resizingMode)
    : LibEditTime(FrameAt(leftTop, kWidth), name, resizingMode) {}

void LibEditTime::SetTime(const LibTime& time) {
    m_writtenText = m_format.FormatForEntry(time);
    // Read back from the text instead of copied from the argument, so in a format without seconds
    // 10:30:45 is remembered as 10:30:00.
    m_writtenTime = m_format.GetTime(m_writtenText);
    SetText(m_writtenText);
}

bool LibEditTime::GetTime(LibTime& time) const {
    time = Time();
    return true;
}

LibTime LibEditTime::Time() const {
    // The format may have changed since the text was written, and would not know its suffix.
    return m_writtenText == Text() ? m_writtenTime : m_format.GetTime(Text());
}

bool LibEditTime::Validate() {
    SetTime(Time());
    return true;
}

bool LibEditTime::Step(int32 direction) {
    LibTime time = Time();
    time.AddMinutes(direction * (ShiftIsHeld() ? 1 : m_step));
    SetTime(time);
    return true;
}
