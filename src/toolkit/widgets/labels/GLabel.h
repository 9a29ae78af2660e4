#pragma once

#include "foundation/text/LibString.h"
#include "platform/interface/GraphicsDefs.h"
#include "platform/interface/InterfaceConstants.h"
#include "platform/support/BPoint.h"
#include "platform/support/Color.h"

class BView;

/// A line of text that a view draws at a point of its baseline, black and left-aligned at first.
class GLabel {
public:
    explicit GLabel(BPoint origin = {}, float fontSize = 10);
    GLabel(const GLabel&) = default;
    virtual ~GLabel() = default;

    /// Leaves the maximum width and the shadow as they are.
    GLabel& operator=(const GLabel& other);

    /// A maximum width below 1 is no limit.
    void SetText(const char* text, int32 maxWidth = 0);
    /// Once drawn, it is the shortened text.
    const char* Text() const { return m_text; }
    void SetOrigin(BPoint origin);
    BPoint Origin() const { return m_origin; }
    void SetSize(float fontSize);
    float Size() const { return m_fontSize; }
    void SetAlignment(alignment where);
    void SetColor(rgb_color color) { m_color = color; }
    rgb_color Color() const { return m_color; }
    void SetShadow(bool shadow) { m_shadow = shadow; }

    /// Has the next `Draw` measure the text again.
    void Invalidate() { m_dirty = true; }
    void Recalculate(BView* view);
    /// Where the text starts, as last worked out.
    BPoint Position() const { return m_position; }
    /// Leaves the view with the label's font size and colour, in `B_OP_OVER`.
    void Draw(BView* view);

private:
    void ApplySize(BView* view) const;

    rgb_color m_color{0, 0, 0};
    alignment m_alignment = B_ALIGN_LEFT;
    LibString m_text;
    BPoint m_origin;
    BPoint m_position;
    float m_fontSize;
    bool m_dirty = true;
    int32 m_maxWidth = 0;
    bool m_shadow = false;
};
