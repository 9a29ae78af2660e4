/*
 * Keeps the text of a date entry and the date behind it in step. SetDate stores a date with the
 * exact text written for it, and Date returns that stored date until the text differs, when it
 * parses instead. Validate and Step both read through Date and write back through SetDate.
 */
#include "toolkit/entry/LibEditDate.h"

namespace {

constexpr float kWidth = 110;
constexpr int32 kMaxLength = 30;

} // namespace

LibEditDate::LibEditDate(BRect frame, const char* name, uint32 resizingMode)
    : LibEditStepEntry(frame, name, resizingMode) {
    SetMaxChars(kMaxLength);
}

LibEditDate::LibEditDate(BPoint leftTop, const char* name, uint32 resizingMode)
    : LibEditDate(FrameAt(leftTop, kWidth), name, resizingMode) {}

void LibEditDate::SetDate(const LibDate& date) {
    m_writtenDate = date;
    m_writtenText = Write(date);
    SetText(m_writtenText);
}

bool LibEditDate::GetDate(LibDate& date) const {
    date = Date();
    return true;
}

// The length test matters for a new entry: its stored text is empty too, and would match a date
// that nobody set.
LibDate LibEditDate::Date() const {
    // The format may have changed since the text was written, and would swap day and month.
    return TextLength() > 0 && m_writtenText == Text() ? m_writtenDate : Read(Text());
}

LibDate LibEditDate::Read(const char* text) const {
    if (m_format.GetLanguage() == LibLocaleDate::kEnglish)
        return m_format.GetDate(text);
    return m_format.GetDate(m_format.ConvertToEnglish(text));
}

// Returns the first text that reads back as the same date. A short year may turn 1890 into "90"
// and be read in another century, so the long year is tried next. The default format is the last
// resort and is not checked.
LibString LibEditDate::Write(const LibDate& date) const {
    LibLocaleDate withCentury = m_format;
    withCentury.SetYearFormat(LibLocaleDate::kLong);
    for (const LibLocaleDate& format : {m_format, withCentury}) {
        LibString text = format.Format(date);
        if (Read(text) == date)
            return text;
    }
    return LibLocaleDate().Format(date);
}

bool LibEditDate::Validate() {
    SetDate(Date());
    return true;
}

bool LibEditDate::Step(int32 direction) {
    SetDate(Date() + direction);
    return true;
}
