/*
 * Draws the border, header and footer of a page, and gives the calendars among its children their
 * dates. Those dates are globals shared by the whole run, so a page carries on where the one
 * before it stopped. Skip moves the same state on for a page that is not printed. Draw or Skip
 * must therefore run once per page, in page order.
 */
#include "printing/pages/PagePrintBackground.h"

#include "calendar/day/DailyInsetView.h"
#include "calendar/views/DateSteps.h"
#include "platform/app/BMessage.h"
#include "printing/pages/PagePrintCalBanner.h"
#include "printing/pages/PagePrintDaily.h"
#include "printing/pages/PagePrintMonthly.h"
#include "printing/pages/PagePrintWeekly.h"
#include "printing/pages/PrintRun.h"
#include "printing/pages/TemplateFont.h"
#include "toolkit/Colors.h"

#include <cstdio>

using namespace page_template;

namespace {

constexpr float kGapBelowHeader = 5;
constexpr float kGapAboveFooter = 3;
/// Keeps the header and the footer off the page's border.
constexpr float kBorderGap = 2;

float Descent(const BFont& font) {
    font_height height;
    font.GetHeight(&height);
    return height.descent;
}

// Stands in for the ascent: a font of size 12 with a descent of 3 has its baseline 9 below the
// top.
float HeaderBaseline(const BFont& font) {
    return font.Size() - Descent(font);
}

/// What the value brings in is not searched again.
void ReplaceTag(std::string& text, std::string_view tag, std::string_view value) {
    for (size_t at = text.find(tag); at != text.npos; at = text.find(tag, at + value.size()))
        text.replace(at, tag.size(), value);
}

} // namespace

PagePrintBackground::PagePrintBackground(BRect frame, const BMessage* layout)
    : BView(frame, "bg_view", B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW), m_layout(layout) {}

BRect PagePrintBackground::AdjustBounds() const {
    BRect area = Bounds();
    if (!m_layout) {
        std::fputs("ERROR in PagePrintBackground::AdjustBounds, page layout not set\n", stderr);
        return area;
    }
    // One text is enough to reserve the whole strip, and without any the cells get the room. With
    // a baseline at 9, the cells begin at 14.
    if (HasText(kHeaderTexts))
        area.top += HeaderBaseline(TemplateFont(*m_layout, kHeaderFont)) + kGapBelowHeader;
    if (HasText(kFooterTexts))
        area.bottom -= TemplateFont(*m_layout, kFooterFont).Size() + kGapAboveFooter;
    return area;
}

bool PagePrintBackground::HasText(const TextKeys& keys) const {
    for (const char* key : {keys.left, keys.middle, keys.right}) {
        if (!LibString(m_layout->FindString(key)).IsEmpty())
            return true;
    }
    return false;
}

void PagePrintBackground::ProcessTags(LibString& text) const {
    std::string result(text.View());
    ReplaceTag(result, kOwnerTag, g_owner.View());
    ReplaceTag(result, kFileTag, g_file_name.View());
    ReplaceTag(result, kDateTag, g_date_format.Format(LibDate()).View());
    ReplaceTag(result, kTimeTag, g_time_format.Format(LibTime()).View());
    ReplaceTag(result, kPageTag, std::to_string(m_pageNumber));
    text.SetTo(result);
}

void PagePrintBackground::Draw(BRect) {
    const BRect bounds = Bounds();
    // A pen of size 0 draws the thinnest line that the device has.
    SetPenSize(0);
    if (g_display_border) {
        SetHighColor(Q_GREY_COLOR);
        StrokeRect(bounds);
    }
    SetHighColor(Q_BLACK_COLOR);

    if (m_layout) {
        const BFont header = TemplateFont(*m_layout, kHeaderFont);
        // DrawTexts measures and draws in the view's current font, so the font has to be set
        // before each call.
        SetFont(&header);
        const float top = bounds.top + (g_display_border ? kBorderGap : 0);
        DrawTexts(kHeaderTexts, top + HeaderBaseline(header));
        const BFont footer = TemplateFont(*m_layout, kFooterFont);
        SetFont(&footer);
        DrawTexts(kFooterTexts, bounds.bottom - Descent(footer));
    }
    // Stands outside the test for a template, so the dates move on even when there is no header or
    // footer to draw.
    AdvanceCalendars();
}

void PagePrintBackground::DrawTexts(const TextKeys& keys, float baseline) {
    // Even pages swap the outer texts, so that on facing pages a text keeps to the same side,
    // inner or outer.
    const bool flipped = m_layout->FindBool(kFlip) && m_pageNumber % 2 == 0;
    const BRect line = Bounds().InsetByCopy(g_display_border ? 1 + kBorderGap : 1, 0);
    // Each with the share of the spare width that lies to its left.
    const std::pair<const char*, float> texts[] = {
        {flipped ? keys.right : keys.left, 0},
        {keys.middle, 0.5f},
        {flipped ? keys.left : keys.right, 1},
    };
    for (const auto& [key, share] : texts) {
        LibString text = m_layout->FindString(key);
        // Tags are replaced before the text is measured, since the width of the final text decides
        // where it starts.
        ProcessTags(text);
        DrawString(text, BPoint(line.left + share * (line.Width() - StringWidth(text)), baseline));
    }
}

void PagePrintBackground::Skip() {
    // Dates move first, as in Draw. The children must then draw too, because a contact cell takes
    // its contact, and moves g_contact_index, while drawing.
    AdvanceCalendars();
    // The window is never shown, so this drawing goes nowhere.
    for (int32 index = 0; BView* child = ChildAt(index); ++index)
        child->Draw(child->Bounds());
}

void PagePrintBackground::AdvanceCalendars() {
    for (int32 index = 0; BView* child = ChildAt(index); ++index) {
        if (const auto* banner = dynamic_cast<PagePrintCalBanner*>(child)) {
            // A banner that resets shows the same months on every page. Otherwise six months from
            // January on one page make the next page begin with July.
            if (banner->Reset())
                g_banner_date = FirstOfMonth(g_start_date);
            PagePrintCalBanner::SetDate(this, g_banner_date);
        } else if (auto* month = dynamic_cast<PagePrintMonthly*>(child)) {
            // The step comes before the date is shown, so the global has to start one month ahead
            // of the first month to print. Weeks and days work the same way, with their own steps.
            g_monthly_date.AddMonths(1);
            month->SetDate(g_monthly_date);
        } else if (auto* week = dynamic_cast<PagePrintWeekly*>(child)) {
            week->SetDate(g_weekly_date += PagePrintWeekly::kDays);
        } else if (auto* band = dynamic_cast<PagePrintDaily*>(child)) {
            // Each band takes a day of its own: two bands on a page show two days, and the next
            // page goes on with the third.
            band->SetDate(++g_daily_date);
        } else if (auto* grid = dynamic_cast<DailyInsetView*>(child)) {
            // It follows its band, which has just moved the date on.
            grid->SetDate(g_daily_date, true);
        }
    }
}
