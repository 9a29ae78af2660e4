/*
 * Paints the tip in layers: the copied screen, the outline with icon and header, then the rounded
 * panel with the text. Update replaces the copy, and Shape gives the two painted areas as
 * polygons, so that a window can be clipped to them.
 */
#include "services/dialogs/EventTipView.h"

#include "foundation/files/qResources.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/BScreen.h"
#include "platform/interface/BWindow.h"
#include "platform/support/BAutolock.h"
#include "toolkit/Colors.h"

namespace {

constexpr float kPanelRadius = 8;

// For a frame 200 wide and high, the right edge ends at y 176 and the lower edge slants back from
// (190, 180) to (25, 25). The panel, painted later, covers much of that slant.
BPolygon OutlineFor(BRect frame) {
    const float w = frame.Width();
    const float h = frame.Height();
    const BPoint points[] = {
        {0, 4},   {1, 1},      {4, 0},          {w - 4, 0},      {w - 3, 1},
        {w, 4},   {w, h - 24}, {w - 1, h - 21}, {w - 4, h - 20}, {w - 10, h - 20},
        {25, 25}, {4, 25},     {1, 22},         {0, 21},
    };
    return {points, static_cast<int32>(std::size(points))};
}

} // namespace

EventTipView::EventTipView(BRect frame)
    : BView(frame, "tip_view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW), m_outline(OutlineFor(frame)),
      m_icon(qResources().GetBitmap("QF:REPEAT_IMAGE")) {}

EventTipView::~EventTipView() = default;

void EventTipView::Update() {
    const BAutolock lock(Window());
    const BRect frame = ConvertToScreen(Bounds());
    // It stays null when the screen cannot be copied; the old copy is then dropped and Draw leaves
    // this layer out.
    BBitmap* copy = nullptr;
    BScreen(B_MAIN_SCREEN_ID).GetBitmap(&copy, false, &frame);
    m_screenCopy.reset(copy);
}

std::vector<BPolygon> EventTipView::Shape() const {
    // A cut of 4 keeps the polygon just outside the round corner: an arc of radius 8 comes no
    // nearer to it than x + y = 4.69.
    constexpr float kCut = kPanelRadius / 2;
    const auto [left, top, right, bottom] = Panel();
    const BPoint corners[] = {
        {left + kCut, top},     {right - kCut, top},    {right, top + kCut},
        {right, bottom - kCut}, {right - kCut, bottom}, {left + kCut, bottom},
        {left, bottom - kCut},  {left, top + kCut},
    };
    return {m_outline, BPolygon(corners, static_cast<int32>(std::size(corners)))};
}

void EventTipView::Draw(BRect) {
    if (m_screenCopy)
        DrawBitmap(m_screenCopy.get(), B_ORIGIN);

    SetHighColor(Q_WHITE_COLOR);
    FillPolygon(&m_outline);
    if (m_icon) {
        // Blends the icon's transparent pixels; the mode would otherwise persist into the drawing
        // that follows.
        SetDrawingMode(B_OP_ALPHA);
        DrawBitmap(m_icon.get(), BPoint(4, 5));
        SetDrawingMode(B_OP_COPY);
    }
    SetHighColor(Q_BLACK_COLOR);
    StrokePolygon(&m_outline);
    SetFontSize(12);
    DrawString(m_header.String(), BPoint(25, 15));

    const BRect panel = Panel();
    SetHighColor(Q_PALE_YELLOW_COLOR);
    FillRoundRect(panel, kPanelRadius, kPanelRadius);
    SetHighColor(black_color);
    StrokeRoundRect(panel, kPanelRadius, kPanelRadius);
    SetFontSize(10);
    DrawString(m_text.String(), BPoint(32, 35));
}
