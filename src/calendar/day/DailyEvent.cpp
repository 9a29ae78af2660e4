/*
 * Draws an event as a block with a line for its time, a line for its title and a stack of icons at
 * the right, and reports the icon under the mouse to the application. The icons are drawn first,
 * because that records their frames. The texts need these to stop short of them, and the mouse
 * handling needs them to find the icon.
 */
#include "calendar/day/DailyEvent.h"

#include "foundation/files/qResources.h"
#include "model/Commands.h"
#include "model/events/pimEvent.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/store/ContactDataLooper.h"
#include "platform/app/BApplication.h"
#include "platform/interface/BView.h"

#include <algorithm>

namespace {

constexpr float kIconSize = 18;
// One pixel of space separates neighbouring icons.
constexpr float kIconStep = kIconSize + 1;
constexpr float kScreenFontSize = 10;
constexpr float kPrintedFontSize = 8;

/// By `DailyEvent::Icon`.
constexpr const char* kTips[] = {
    "hide", "Unavailable for group scheduling", "alarm", "repeat", "attachments", "contacts",
    "note"};

/// Loaded once and kept to the end of the program.
struct Images {
    const BBitmap* unavail_image = qResources().GetBitmap("QF:LG_UNAVAILABLE_IMAGE");
    const BBitmap* attachment_image = qResources().GetBitmap("QF:ATTACHMENT_IMAGE");
    const BBitmap* notes_image = qResources().GetBitmap("QF:WRITE_FILE_IMAGE");
    const BBitmap* contact_image = qResources().GetBitmap("QF:PEOPLE_GREEN_IMAGE");
    const BBitmap* alarm_image = qResources().GetBitmap("QF:REMIND_IMAGE");
    const BBitmap* repeat_image = qResources().GetBitmap("QF:REPEAT_IMAGE");
};

LibString TimeText(const pimEvent& event) {
    if (event.IsAllDay())
        return {};
    // This is a copy, so leaving out the seconds does not change the shared setting.
    LibLocaleTime format = ContactData::data->time.Format();
    format.SetShowSeconds(false);
    LibString text = format.Format(event.StartTime());
    // Appointments and calls show a range, the others just their start.
    if (event.Type() == kEventAppointment || event.Type() == kEventCall) {
        text += '-';
        text += format.Format(event.EndTime());
    }
    return text;
}

} // namespace

// Hides a tip that this block still shows. If none is showing, nothing is posted.
DailyEvent::~DailyEvent() {
    Hover(kNoIcon, B_ORIGIN);
}

void DailyEvent::DrawInterior(BView* view, BRect frame) {
    // The same block is drawn on the screen again after a page.
    const float size = view->IsRedirected() ? kPrintedFontSize : kScreenFontSize;
    m_timeLabel.SetSize(size);
    SetFontSize(size);
    DrawIcons(view, frame);

    // Texts are placed by their baselines. With a label size of 10, the time stands 10 below the
    // top and the title 22.
    const BPoint time(frame.left + 3, frame.top + m_label.Size());
    m_timeLabel.SetText(TimeText(*Event()), static_cast<int32>(TextWidth(frame, time.y)));
    m_timeLabel.SetOrigin(time);
    m_timeLabel.Draw(view);

    const BPoint title(time.x, frame.top + 2 * (m_label.Size() + 1));
    DrawTitle(view, title, TextWidth(frame, title.y));
}

// A text stops short of the icons on its line.
float DailyEvent::TextWidth(BRect frame, float baseline) const {
    float right = frame.right;
    for (const BRect& icon : m_iconFrames) {
        // An icon narrows the text only if it reaches into its line, give or take two pixels at
        // the icon's top. For a baseline at 22 and a size of 10, an icon with its top at 19 and
        // its bottom at 36 does, but one with its top at 20 does not.
        if (icon.IsValid() && icon.top + 2 < baseline && icon.bottom > baseline - m_label.Size())
            right = std::min(right, icon.left);
    }
    // Even where the icons leave no room, the width stays at least 1.
    return std::max(right - frame.left - 3, 1.0f);
}

void DailyEvent::DrawIcons(BView* view, BRect frame) {
    // Loaded when the first block is drawn, and shared by all blocks.
    static const Images images;
    const pimEvent& event = *Event();
    // The order here is the order of stacking, from the bottom up. The frames are stored by the
    // value of `Icon`, so the two orders may differ.
    const std::tuple<Icon, bool, const BBitmap*> icons[] = {
        {kUnavailable, event.IsUnavailable(), images.unavail_image},
        {kAttendees, !event.Attendees().IsEmpty(), images.contact_image},
        {kAttachments, !event.Files().IsEmpty(), images.attachment_image},
        {kRepeat, event.HasRepeat(), images.repeat_image},
        {kReminder, event.Reminder().AnyActive(), images.alarm_image},
        {kNotes, !event.Description().IsEmpty(), images.notes_image},
    };
    view->SetDrawingMode(B_OP_OVER);
    // Begins at the bottom edge itself, since each icon moves up a step before it is drawn.
    BPoint place(frame.right - kIconStep, frame.bottom);
    // An icon that does not apply takes no place, and its old frame is cleared so that it gives no
    // tip.
    for (const auto& [icon, applies, image] : icons)
        m_iconFrames[icon] = applies ? DrawThumbnail(view, frame, place, image) : BRect();
}

BRect DailyEvent::DrawThumbnail(BView* view, BRect frame, BPoint& place, const BBitmap* image) {
    // In a frame from 0 to 40 the icons stand at 21 and 2. The third would be at -17, so it starts
    // a new column to the left, at 21 again.
    place.y -= kIconStep;
    if (place.y < frame.top + 1)
        place.Set(place.x - kIconStep, frame.bottom - kIconStep);
    // Once a column lies beyond the left edge, this icon and those after it are left out.
    if (place.x < frame.left)
        return {};
    view->DrawBitmap(image, place + BPoint(1, 1));
    return {place.x, place.y, place.x + kIconSize - 1, place.y + kIconSize - 1};
}

void DailyEvent::MouseMoved(BView* view, BPoint where) {
    // The position in the array is the `Icon` itself. Frames of icons that were not drawn are
    // invalid and contain no point.
    const auto frame =
        std::ranges::find_if(m_iconFrames, [&](BRect icon) { return icon.Contains(where); });
    if (frame == m_iconFrames.end())
        Hover(kNoIcon, B_ORIGIN);
    else
        Hover(static_cast<Icon>(frame - m_iconFrames.begin()),
              view->ConvertToScreen(frame->RightTop() + BPoint(2, 0)));
}

void DailyEvent::Hover(Icon icon, BPoint screenPoint) {
    // Stores the new icon and compares the old one, so moving within an icon posts nothing. Going
    // straight to another icon posts one message, for the new tip.
    if (std::exchange(m_hoveredIcon, icon) == icon || !be_app)
        return;
    BMessage tip(MSG_EVENT_TIP);
    tip.AddInt32("type", icon);
    tip.AddString("contents", kTips[icon]);
    tip.AddBool("show", icon != kNoIcon);
    tip.AddPoint("loc", screenPoint);
    be_app->PostMessage(&tip);
}
