/*
 * Builds the sign out of rounded plates: a disc whose colour depends on the kind, then a crossbar
 * for a stop alert, or an upright bar and a dot from DrawMark().
 */
#include "platform/interface/dialogs/AlertIcon.h"

#include "platform/interface/Theme.h"

AlertIcon::AlertIcon(BPoint leftTop, alert_type type)
    : BView(BRect(0, 0, kSize - 1, kSize - 1).OffsetToCopy(leftTop), "icon", B_FOLLOW_LEFT_TOP,
            B_WILL_DRAW),
      m_type(type) {
    BView::SetViewColor(theme::kPanel);
}

void AlertIcon::Draw(BRect) {
    const rgb_color color = m_type == B_STOP_ALERT      ? theme::kDanger
                            : m_type == B_WARNING_ALERT ? theme::kWarning
                                                        : theme::kAccent;
    // A corner radius of half the side turns the square into a disc.
    theme::DrawPlate(this, Bounds(), color, B_TRANSPARENT_COLOR, kSize / 2);
    if (m_type == B_STOP_ALERT)
        theme::DrawPlate(this, BRect(7, 14, 24, 17), theme::kTextOnAccent, B_TRANSPARENT_COLOR, 2);
    else if (m_type == B_WARNING_ALERT)
        DrawMark(7, 18, 21);
    else
        DrawMark(13, 24, 7);
}

void AlertIcon::DrawMark(float barTop, float barBottom, float dotTop) {
    // A warning has its bar in rows 7 to 18 and its dot in 21 to 24; the other kinds put the dot
    // at 7 to 10, above a bar from 13 to 24.
    for (const BRect part : {BRect(14, barTop, 17, barBottom), BRect(14, dotTop, 17, dotTop + 3)})
        theme::DrawPlate(this, part, theme::kTextOnAccent, B_TRANSPARENT_COLOR, 2);
}
