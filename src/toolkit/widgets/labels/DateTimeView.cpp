/*
 * Builds the label's text from the stored prefix, moment and two formats; a new moment rebuilds it
 * at once, a new format does not.
 */
#include "toolkit/widgets/labels/DateTimeView.h"

namespace {

constexpr float kFontSize = 10;
constexpr rgb_color kTextColor{50, 50, 50};

} // namespace

DateTimeView::DateTimeView(BRect frame, const char* name, const char* prefix)
    : BStringView(frame, name, prefix, B_FOLLOW_LEFT | B_FOLLOW_BOTTOM), m_prefix(prefix) {
    SetFontSize(kFontSize);
    SetHighColor(kTextColor);
}

void DateTimeView::SetTo(const LibDateTime& moment) {
    m_moment = moment;
    Update();
}

void DateTimeView::SetDateFormat(const LibLocaleDate& format) {
    m_dateFormat = format;
    // This has to follow the assignment, which replaces the whole format, weekday style included.
    m_dateFormat.SetWeekdayFormat(LibLocaleDate::kMedium);
}

void DateTimeView::Update() {
    LibString text;
    text.Formatted("%s %s @ %s", m_prefix.String(), m_dateFormat.Format(m_moment.Date()).String(),
                   m_timeFormat.Format(m_moment.Time()).String());
    SetText(text);
}
