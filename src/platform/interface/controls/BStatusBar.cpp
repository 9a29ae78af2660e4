/*
 * Draws a line of text above a bar that fills with the progress. Reset sets the starting state,
 * and the later changes of value, maximum and text go through Update, which clamps the value and
 * asks for a redraw. Draw relies on that clamping when it divides by the maximum.
 */
#include "platform/interface/controls/BStatusBar.h"

#include <algorithm>
#include <cmath>

#include "platform/interface/Theme.h"
#include "platform/interface/controls/ControlSupport.h"

namespace {

constexpr float kDefaultMax = 100;
constexpr float kBarHeight = 8;
constexpr float kGap = 4;

} // namespace

BStatusBar::BStatusBar(BRect frame, const char* name, const char* label, const char* trailingLabel)
    : BView(frame, name, B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE) {
    Reset(label, trailingLabel);
}

void BStatusBar::Reset(const char* label, const char* trailingLabel) {
    m_value = 0;
    m_max = kDefaultMax;
    m_label = label ? label : "";
    m_trailingLabel = trailingLabel ? trailingLabel : "";
    m_text.clear();
    m_trailingText.clear();
    Invalidate();
}

void BStatusBar::Update(float delta, const char* text, const char* trailingText) {
    // The delta is added to the current value, so a negative one moves the bar back. Zero is
    // applied last and wins over a negative maximum.
    m_value = std::max(std::min(m_value + delta, m_max), 0.0f);
    if (text)
        m_text = text;
    if (trailingText)
        m_trailingText = trailingText;
    Invalidate();
}

void BStatusBar::SetMaxValue(float max) {
    m_max = max;
    // Fits the value to the new maximum: 80 with a maximum of 50 becomes 50.
    Update(0);
}

void BStatusBar::SetText(const char* text) {
    // Update takes null as no change, so null is turned into an empty text here to clear the old
    // one.
    Update(0, text ? text : "");
}

void BStatusBar::SetTrailingText(const char* text) {
    Update(0, nullptr, text ? text : "");
}

void BStatusBar::AttachedToWindow() {
    m_background.Adopt(*this);
}

void BStatusBar::Draw(BRect) {
    const BRect line(1, kGap, Bounds().right - 1, kGap + LineHeight(*this));
    const float baseline = theme::CenteredBaseline(this, line);
    const std::string trailing = m_trailingText + m_trailingLabel;
    const float trailingLeft = line.right - StringWidth(trailing.c_str());
    // The trailing text keeps its full width, and the leading text is cut to what remains.
    const std::string leading = Font().Truncated(m_label + m_text, trailingLeft - line.left - kGap);
    DrawString(leading.c_str(), BPoint(line.left, baseline));
    DrawString(trailing.c_str(), BPoint(trailingLeft, baseline));

    BRect bar(line.left, line.bottom + kGap, line.right, line.bottom + kGap + kBarHeight - 1);
    theme::DrawPlate(this, bar, theme::kTrack, theme::kBorderLight, kBarHeight / 2);
    if (m_value > 0) {
        // A value above 0 implies a maximum above 0. The fill is at least as wide as it is high,
        // which leaves room for the round ends: 1 of 100 on a width of 200 gives 2, raised to 8.
        bar.right = bar.left + std::max(std::round(bar.Width() * m_value / m_max), kBarHeight);
        theme::DrawPlate(this, bar, theme::kAccent, B_TRANSPARENT_COLOR, kBarHeight / 2);
    }
}
