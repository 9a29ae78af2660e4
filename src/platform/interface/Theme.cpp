/*
 * Draws the parts of widgets in one common style and answers questions about system colours.
 * Colours are chosen from a widget's State, and most faces and frames end in DrawPlate, which
 * fills and outlines a rounded rectangle. Helpers that change the pen or the clipping hold a
 * SavedGraphicsState, so the caller's settings return when they finish. Sizes of marks are derived
 * from the rectangle that they are given.
 */
#include "platform/interface/Theme.h"

#include "platform/interface/Graphics.h"

#include <algorithm>
#include <cmath>

namespace theme {

namespace {

constexpr float kMarkPenSize = 1.6f;

BPoint Center(BRect rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

float ShorterSide(BRect rect) {
    // A BRect includes both its edges, so one from 0 to 15 has a Width of 15 but covers 16 pixels.
    return std::min(rect.Width(), rect.Height()) + 1;
}

void UsePen(Graphics* view, rgb_color color, float size = 1) {
    // Changes the view for good, so callers save its state first.
    view->SetDrawingMode(B_OP_OVER);
    view->SetHighColor(color);
    view->SetPenSize(size);
}

rgb_color BorderColor(State state) {
    if (!state.enabled)
        return kBorderLight;
    return state.focused || state.hovered ? kAccent : kBorder;
}

rgb_color FaceColor(State state) {
    // The order of the tests is the order of precedence: disabled beats default, default beats
    // pressed, and pressed beats hovered.
    if (!state.enabled)
        return state.pressed ? kTrack : kFieldDisabled;
    if (state.isDefault)
        return state.pressed ? kAccentPressed : kAccent;
    if (state.pressed)
        return kButtonPressed;
    return state.hovered ? kButtonHovered : kButton;
}

/// The face that check boxes and radio buttons share: filled while they are on.
void DrawMarkFace(Graphics* view, BRect rect, bool on, State state, float radius) {
    if (!on) {
        // State is passed by value, so this affects only the drawing here. Without it FaceColor
        // would give an empty mark the accent fill of a default button.
        state.isDefault = false;
        DrawPlate(view, rect, FaceColor(state), BorderColor(state), radius);
    } else {
        const rgb_color fill = !state.enabled ? kThumb : state.pressed ? kAccentPressed : kAccent;
        // Without focus the border equals the fill, and DrawPlate then leaves the outline out.
        DrawPlate(view, rect, fill, state.focused ? kAccentPressed : fill, radius);
    }
    // A second outline one pixel further in marks the focus; its radius shrinks by one to stay
    // parallel to the outer one.
    if (state.focused && state.enabled)
        DrawPlate(view, rect.InsetByCopy(1, 1), B_TRANSPARENT_COLOR, kSelection, radius - 1);
}

} // namespace

rgb_color Mix(rgb_color from, rgb_color to, float amount) {
    // Clamping keeps the result between the two colours, so it fits in a uint8. The difference is
    // taken as an int and may be negative: from 200 to 100 by 0.25 gives 175.
    const auto mix = [amount = std::clamp(amount, 0.0f, 1.0f)](uint8 a, uint8 b) {
        return static_cast<uint8>(std::lround(a + (b - a) * amount));
    };
    // Alpha is not mixed but taken from the first colour.
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue), from.alpha};
}

rgb_color LabelColor(bool enabled) {
    return enabled ? kText : kTextDisabled;
}

rgb_color ButtonLabelColor(State state) {
    return state.enabled && state.isDefault ? kTextOnAccent : LabelColor(state.enabled);
}

void DrawPlate(Graphics* view, BRect rect, rgb_color fill, rgb_color border, float radius) {
    const SavedGraphicsState saved(view);
    // A colour with alpha 0 switches its part off, which is how callers draw only an outline.
    if (fill.alpha != 0) {
        UsePen(view, fill);
        view->FillRoundRect(rect, radius, radius);
    }
    if (border.alpha != 0 && border != fill) {
        UsePen(view, border);
        view->StrokeRoundRect(rect, radius, radius);
    }
}

void DrawButtonFace(Graphics* view, BRect rect, State state) {
    const bool accented = state.enabled && state.isDefault;
    // A default button keeps its dark accent border whether or not it is focused or hovered.
    DrawPlate(view, rect, FaceColor(state), accented ? kAccentPressed : BorderColor(state));
    if (state.focused && state.enabled)
        DrawPlate(view, rect.InsetByCopy(1, 1), B_TRANSPARENT_COLOR, kSelection, kCornerRadius - 1);
}

void DrawFieldFrame(Graphics* view, BRect rect, State state) {
    const SavedGraphicsState saved(view);
    UsePen(view, !state.enabled ? kFieldDisabled : state.focused ? kSelection : kField);
    // Only the line just inside the border is painted; the rest of the field is left as it is.
    view->StrokeRect(rect.InsetByCopy(1, 1));
    DrawPlate(view, rect, B_TRANSPARENT_COLOR, BorderColor(state), kCornerRadius - 1);
}

void DrawFocusRing(Graphics* view, BRect rect) {
    DrawPlate(view, rect, B_TRANSPARENT_COLOR, kAccent);
}

void DrawSelection(Graphics* view, BRect rect, bool active) {
    view->EraseRect(rect, active ? kSelection : kSelectionInactive);
}

void DrawArrow(Graphics* view, BRect rect, Direction direction, rgb_color color) {
    // A quarter of the shorter side within limits: 10 pixels give 2.5, while 16 would give 4 and
    // are held to 3.5.
    const float reach = std::clamp(ShorterSide(rect) * 0.25f, 2.0f, 3.5f);
    const bool sideways = direction == Direction::Left || direction == Direction::Right;
    const bool backwards = direction == Direction::Left || direction == Direction::Up;
    // The sign turns the tip around. With a reach of 2.5, a right arrow has its tip 1.25 right of
    // the centre and its ends 1.25 left of it; for a left arrow these swap.
    const float depth = backwards ? -reach / 2 : reach / 2;
    // Works in the arrow's own axes, so that one set of points serves all four directions.
    const auto at = [&](float along, float across) {
        return Center(rect) + (sideways ? BPoint(along, across) : BPoint(across, along));
    };
    const BPoint points[] = {at(-depth, -reach), at(depth, 0), at(-depth, reach)};

    const SavedGraphicsState saved(view);
    UsePen(view, color, kMarkPenSize);
    // The false leaves the outline open, giving an angle instead of a triangle.
    view->StrokePolygon(points, 3, false);
}

void DrawCheckMark(Graphics* view, BRect rect, rgb_color color) {
    // The points below are laid out for a box of 13 pixels, where the unit is 1. Boxes above 16
    // pixels get no larger mark.
    const float unit = std::min(ShorterSide(rect), 16.0f) / 13;
    const auto at = [&](float x, float y) { return Center(rect) + BPoint(x * unit, y * unit); };
    const BPoint points[] = {at(-3.2f, 0.2f), at(-1, 2.5f), at(3.2f, -2.5f)};

    const SavedGraphicsState saved(view);
    UsePen(view, color, kMarkPenSize);
    view->StrokePolygon(points, 3, false);
}

void DrawCheckBox(Graphics* view, BRect rect, bool on, State state) {
    DrawMarkFace(view, rect, on, state, kCornerRadius - 1);
    if (on)
        DrawCheckMark(view, rect, kTextOnAccent);
}

void DrawRadioButton(Graphics* view, BRect rect, bool on, State state) {
    const float side = ShorterSide(rect);
    // Half the side as the radius turns a square plate into a circle.
    DrawMarkFace(view, rect, on, state, side / 2);
    if (!on)
        return;
    // Rounded to whole pixels, so that the dot keeps the same margin on each side: a side of 13
    // gives 3.9, thus 4, and leaves a dot of 5 pixels.
    const float inset = std::round(side * 0.3f);
    const SavedGraphicsState saved(view);
    UsePen(view, kTextOnAccent);
    view->FillEllipse(rect.InsetByCopy(inset, inset));
}

void DrawPointerThumb(Graphics* view, BRect rect, State state) {
    const BRect body = rect.InsetByCopy(1, 0);
    // Half the width above the tip, which makes the lower edges slope at 45 degrees. A body from 1
    // to 11 with its bottom at 20 has shoulders at 15 and its tip at 6, 20.
    const float shoulder = body.bottom - body.Width() / 2;
    const BPoint outline[] = {body.LeftTop(),
                              body.RightTop(),
                              {body.right, shoulder},
                              {Center(body).x, body.bottom},
                              {body.left, shoulder}};

    const SavedGraphicsState saved(view);
    UsePen(view, FaceColor(state));
    view->FillPolygon(outline, 5);
    UsePen(view, state.enabled && !state.focused ? kThumbPressed : BorderColor(state));
    view->StrokePolygon(outline, 5);
}

void DrawTab(Graphics* view, BRect rect, rgb_color pageColor, bool selected) {
    const SavedGraphicsState saved(view);
    // A tab that is not selected leaves out its bottom row of pixels; the selected one covers it.
    BRegion visible(BRect(rect.left, rect.top, rect.right, rect.bottom - (selected ? 0 : 1)));
    view->ConstrainClippingRegion(&visible);
    // The plate runs on below the clipping, so that only its upper corners are round.
    const BRect plate(rect.left, rect.top, rect.right, rect.bottom + 2 * kCornerRadius);
    if (!selected) {
        // Lower by two pixels and narrower by one on each side, so the selected tab stands out.
        DrawPlate(view, plate.InsetByCopy(1, 2), kTrack, kBorderLight);
        return;
    }
    DrawPlate(view, plate, pageColor, kBorder);
    // Draws the same plate again, clipped to its top two rows, so the accent stripe follows the
    // round corners.
    visible.Set(BRect(rect.left, rect.top, rect.right, rect.top + 1));
    view->ConstrainClippingRegion(&visible);
    DrawPlate(view, plate, kAccent, kAccent);
}

float CenteredBaseline(const Graphics* view, BRect rect) {
    font_height height;
    view->GetFontHeight(&height);
    // The 1 accounts for the bottom row of pixels. For a rectangle from 0 to 19, ascent 11 and
    // descent 3, the baseline is 14: the text runs from 3 to 17, with 3 pixels free on either
    // side.
    return std::round((rect.top + rect.bottom + 1 + height.ascent - height.descent) / 2);
}

} // namespace theme

rgb_color ui_color(color_which which) {
    switch (which) {
    case B_MENU_BACKGROUND_COLOR:
        return theme::kMenu;
    case B_MENU_SELECTION_BACKGROUND_COLOR:
        return theme::kSelection;
    case B_MENU_ITEM_TEXT_COLOR:
        return theme::kText;
    case B_KEYBOARD_NAVIGATION_COLOR:
        return theme::kAccent;
    case B_PANEL_BACKGROUND_COLOR:
        // Leaves the switch for the return below, which also serves any value without a case.
        break;
    }
    return theme::kPanel;
}

rgb_color keyboard_navigation_color() {
    return ui_color(B_KEYBOARD_NAVIGATION_COLOR);
}

rgb_color tint_color(rgb_color color, float tint) {
    // The distance from B_NO_TINT is the share of white or black. With B_NO_TINT at 1, a tint of
    // 0.5 goes halfway to white and 1.5 halfway to black; Mix clamps anything further out.
    return tint < B_NO_TINT ? theme::Mix(color, {255, 255, 255}, B_NO_TINT - tint)
                            : theme::Mix(color, {0, 0, 0}, tint - B_NO_TINT);
}
