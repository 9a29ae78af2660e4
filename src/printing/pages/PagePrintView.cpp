/*
 * Supplies the page views with text that is cut to fit, events grouped by day, font measures and
 * simple shapes. Text is measured in whatever font is set at the time, so a view sets its font
 * before it asks for a height or draws a string.
 */
#include "printing/pages/PagePrintView.h"

#include "model/settings/formats/SharedDateData.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactData.h"
#include "printing/pages/PrintRun.h"
#include "toolkit/Colors.h"

#include <algorithm>

PagePrintView::PagePrintView(const WindowContext& context, BRect frame, const char* name)
    : BView(frame, name, B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW), m_context(context) {
    SetHighColor(Q_BLACK_COLOR);
}

void PagePrintView::DrawString(const char* text, float left, float right, float baseline,
                               alignment align) {
    const std::string shown = Shortened(text, right - left);
    // A text of 60 in a span of 100 leaves 40 to spare: it is indented by 40 when right-aligned,
    // by 20 when centred and not at all otherwise.
    const float spare = right - left - StringWidth(shown.c_str());
    const float indent = align == B_ALIGN_RIGHT ? spare : align == B_ALIGN_CENTER ? spare / 2 : 0;
    DrawString(shown.c_str(), BPoint(left + indent, baseline));
}

std::string PagePrintView::Shortened(const char* text, float width) const {
    if (StringWidth(text) <= width)
        return text;

    // Where each character but the first begins.
    std::vector<int32> cuts;
    // The test of the first byte guards an empty text, which gets here when the width is negative;
    // text[1] would lie beyond its terminator.
    for (int32 index = 1; *text && text[index]; ++index) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so no cut may fall before them.
        // For "aéb", whose é takes two bytes, the cuts are 1 and 3.
        if ((text[index] & 0xc0) != 0x80)
            cuts.push_back(index);
    }
    if (cuts.empty())
        return text;

    const float room = width - StringWidth(kEllipsis);
    // A binary search, which relies on the width growing with the cut. It starts at the second
    // cut, so tooLong[-1] exists even when nothing fits. If three characters of "abcdef" fit,
    // tooLong points at cut 4 and the result is "abc...".
    const auto tooLong = std::partition_point(
        cuts.begin() + 1, cuts.end(), [&](int32 cut) { return StringWidth(text, cut) <= room; });
    return std::string(text, tooLong[-1]) + kEllipsis;
}

bool PagePrintView::IncludeEvent(const LibDate& from, const LibDate& to, const pimEvent* event) {
    return event->Type() != kEventToDo && event->OccursBetween(from, to);
}

std::vector<PagePrintView::Events> PagePrintView::EventsByDay(const LibDate& first,
                                                              int32 days) const {
    const LibDate last = first + (days - 1);
    std::vector<Events> byDay(days);
    for (const pimEvent* event : m_context.events) {
        if (event->IsDeleted() || !IncludeEvent(first, last, event))
            continue;
        for (const pimOccurrence& occurrence : event->OccurrencesBetween(first, last)) {
            // The distance in days is the index: an occurrence three days after `first` goes into
            // byDay[3]. As events are handled one after another, looking at the last entry is
            // enough to list an event once when it occurs twice on a day.
            Events& day = byDay[occurrence.date - first];
            if (day.empty() || day.back() != event)
                day.push_back(event);
        }
    }
    return byDay;
}

LibLocaleDate PagePrintView::DayHeadingFormat() const {
    LibLocaleDate format = m_context.date.Format();
    format.SetFormat("W, D M Y");
    return format;
}

float PagePrintView::BaseOffset(float extra) const {
    font_height height;
    GetFontHeight(&height);
    return height.descent + extra;
}

float PagePrintView::LineSpacing(float extra) const {
    font_height height;
    GetFontHeight(&height);
    return height.ascent + height.descent + extra;
}

void PagePrintView::Shade(BRect rect) {
    Shade(rect, Q_LIGHT_GREY_COLOR);
}

void PagePrintView::Shade(BRect rect, rgb_color color) {
    if (g_display_shaded)
        EraseRect(rect, color);
}

void PagePrintView::DrawOverflowMark(float right, float baseline) {
    DrawString(kEllipsis, BPoint(right - StringWidth(kEllipsis) - 2, baseline));
}

void PagePrintView::DrawCheckBox(BRect box, bool crossed) {
    SetPenSize(kThinPen);
    StrokeRect(box);
    if (!crossed)
        return;
    SetPenSize(1);
    StrokeLine(box.LeftTop(), box.RightBottom());
    StrokeLine(box.LeftBottom(), box.RightTop());
    SetPenSize(kThinPen);
}

void PagePrintView::DrawFrame(BRect rect) {
    SetPenSize(1);
    StrokeRect(rect);
    SetPenSize(kThinPen);
}
