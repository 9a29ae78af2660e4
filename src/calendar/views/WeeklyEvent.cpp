/*
 * Draws an event as one row, with the start time, the title and the end time on one baseline. The
 * title is drawn last because its room depends on the width of the end time.
 */
#include "calendar/views/WeeklyEvent.h"

#include "model/events/pimEvent.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/store/ContactDataLooper.h"
#include "platform/interface/BView.h"

namespace {

constexpr int32 kTimeWidth = 50;
constexpr float kTitleIndent = 55;

/// Returns the width that the text took.
float DrawTime(BView* view, const LibTime& time, BPoint origin, alignment where) {
    LibLocaleTime format = ContactData::data->time.Format();
    format.SetShowSeconds(false);
    GLabel label(origin);
    label.SetAlignment(where);
    label.SetText(format.Format(time), kTimeWidth);
    label.Draw(view);
    return view->StringWidth(label.Text());
}

} // namespace

void WeeklyEvent::DrawInterior(BView* view, BRect frame) {
    const pimEvent& event = *Event();
    const float baseline = frame.bottom - 2;
    if (!event.IsAllDay())
        DrawTime(view, event.StartTime(), {frame.left + 2, baseline}, B_ALIGN_LEFT);
    float endWidth = 0;
    // Other types show no end time, so endWidth stays 0 and the title gets that room.
    if (event.Type() == kEventAppointment || event.Type() == kEventCall)
        endWidth = DrawTime(view, event.EndTime(), {frame.right - 2, baseline}, B_ALIGN_RIGHT);
    // In a row 200 wide with an end time of 40, the title gets 200 - 55 - 40 - 4 = 101.
    DrawTitle(view, {frame.left + kTitleIndent, baseline},
              frame.Width() - kTitleIndent - endWidth - 4);
}
