/*
 * Draws a line of text and measures it only when needed. The setters for text, origin, size and
 * alignment store their value and mark the label dirty; the next drawing then shortens the text
 * and works out its start with the view's own font. Colour and shadow do not affect the place, so
 * they leave the flag alone.
 */
#include "toolkit/widgets/labels/GLabel.h"

#include "platform/interface/BView.h"
#include "toolkit/Colors.h"

#include <cmath>

GLabel::GLabel(BPoint origin, float fontSize) : m_origin(origin), m_fontSize(fontSize) {}

GLabel& GLabel::operator=(const GLabel& other) {
    m_color = other.m_color;
    m_alignment = other.m_alignment;
    m_text = other.m_text;
    m_origin = other.m_origin;
    m_position = other.m_position;
    m_fontSize = other.m_fontSize;
    m_dirty = other.m_dirty;
    return *this;
}

void GLabel::SetText(const char* text, int32 maxWidth) {
    m_text = LibString(text);
    m_maxWidth = maxWidth;
    Invalidate();
}

void GLabel::SetOrigin(BPoint origin) {
    m_origin = origin;
    Invalidate();
}

void GLabel::SetSize(float fontSize) {
    m_fontSize = fontSize;
    Invalidate();
}

void GLabel::SetAlignment(alignment where) {
    m_alignment = where;
    Invalidate();
}

void GLabel::ApplySize(BView* view) const {
    if (view->Font().Size() != m_fontSize)
        view->SetFontSize(m_fontSize);
}

void GLabel::Recalculate(BView* view) {
    ApplySize(view);
    const auto measure = [&] { return static_cast<int32>(std::lround(view->StringWidth(m_text))); };
    // Only a limit or an alignment other than the left needs the width.
    const bool limited = m_maxWidth >= 1;
    const bool leftAligned = m_alignment == B_ALIGN_LEFT;
    int32 width = limited || !leftAligned ? measure() : 0;
    if (limited && width > m_maxWidth) {
        // The shortened text replaces the full one, so a wider limit needs the full text passed to
        // `SetText` again.
        m_text.SetTo(view->Font().Truncated(m_text.View(), static_cast<float>(m_maxWidth)));
        if (!leftAligned)
            width = measure();
    }

    // How far the text starts left of the origin. With a width of 41 and an origin at 100, left
    // starts at 100, right at 59 and centre at 81, since 41 / 2 - 1 is 19.
    int32 offset = width;
    if (m_alignment == B_ALIGN_LEFT)
        offset = 0;
    else if (m_alignment == B_ALIGN_CENTER)
        offset = width / 2 - 1;
    m_position = BPoint(m_origin.x - static_cast<float>(offset), m_origin.y);
    m_dirty = false;
}

void GLabel::Draw(BView* view) {
    if (m_dirty)
        Recalculate(view);
    // A clean label skips `Recalculate`, and another label may have left its size in the view.
    ApplySize(view);
    view->SetDrawingMode(B_OP_OVER);
    // The shadow goes first so that the text covers it.
    if (m_shadow) {
        view->SetHighColor(dark_grey_color);
        view->DrawString(m_text, m_position + BPoint(1, 1));
    }
    view->SetHighColor(m_color);
    view->DrawString(m_text, m_position);
}
