#include "translators/text/PrefTransDelimExportEventView.h"

#include "translators/text/EventFields.h"

namespace {

using namespace event_field;

constexpr Choice kFields[] = {
    {kTitle, "Title"},
    {kStartDate, "Start Date"},
    {kStartTime, "Start Time"},
    {kEndDate, "End Date"},
    {kEndTime, "End Time"},
    {kStatus, "Status"},
    {kUnavailable, "Unavailable"},
    {kType, "Type"},
    {kCategory, "Category"},
    {kAccess, "Access"},
    {kLocation, "Location"},
    {kNotes, "Notes"},
    {kPriority, "Priority"},
    {kReminder + kAlert, "Reminder Alert"},
    {kReminder + kAudio, "Reminder Audio"},
    {kReminder + kAudioFile, "Reminder Audio File"},
    {kReminder + kNotify, "Reminder Notify"},
    {kReminder + kAutoForward, "Reminder Auto Forward"},
    {kRepeat + kRepeatLabel, "Repeat Label"},
    {kRepeat + kRepeatStart, "Repeat Start Date"},
    {kRepeat + kRepeatDuration, "Repeat Duration"},
};

} // namespace

PrefTransDelimExportEventView::PrefTransDelimExportEventView(const char* key, const char* label)
    : PrefTransDelimExportView(key, label, "Templates/Export/Event") {
    BuildFields();
}

void PrefTransDelimExportEventView::AddFields() {
    for (const auto& [code, name] : kFields)
        AddItem(code, name, name);
}

int32 PrefTransDelimExportEventView::CategoryOf(int32 code) const {
    return event_field::CategoryOf(code);
}
