#pragma once

#include "platform/interface/GraphicsDefs.h"
#include "platform/support/BRect.h"

class Graphics;

/// The program's look. The painters take any view, stay inside the rectangle they are given, and
/// leave the view's pen as it was. Rounded corners let the background through and text is blended
/// with what lies under it, so paint the background first.
namespace theme {

inline constexpr rgb_color kPanel = {240, 241, 243};
/// The inside of fields, lists and documents.
inline constexpr rgb_color kField = {255, 255, 255};
inline constexpr rgb_color kFieldDisabled = {245, 246, 247};
inline constexpr rgb_color kMenu = {252, 252, 253};
inline constexpr rgb_color kMenuBar = {247, 248, 249};
inline constexpr rgb_color kToolTip = {255, 252, 230};

inline constexpr rgb_color kText = {24, 28, 34};
inline constexpr rgb_color kTextSecondary = {96, 104, 116};
inline constexpr rgb_color kTextDisabled = {150, 156, 165};

/// Around what can be clicked or typed in.
inline constexpr rgb_color kBorder = {176, 182, 191};
/// Separators, boxes and disabled controls.
inline constexpr rgb_color kBorderLight = {211, 215, 221};

inline constexpr rgb_color kAccent = {38, 112, 201};
inline constexpr rgb_color kAccentPressed = {28, 90, 166};
inline constexpr rgb_color kTextOnAccent = {255, 255, 255};
/// Light enough for `kText` on it.
inline constexpr rgb_color kSelection = {200, 222, 248};
inline constexpr rgb_color kSelectionInactive = {222, 226, 232};

inline constexpr rgb_color kButton = {252, 252, 253};
inline constexpr rgb_color kButtonHovered = {241, 246, 253};
inline constexpr rgb_color kButtonPressed = {216, 222, 231};
/// The groove of scroll bars, sliders and progress bars.
inline constexpr rgb_color kTrack = {229, 231, 235};
inline constexpr rgb_color kThumb = {178, 184, 193};
inline constexpr rgb_color kThumbPressed = {130, 138, 150};
/// The thumb of a scroll bar whose target shows all there is.
inline constexpr rgb_color kThumbAtRest = {220, 223, 228};

inline constexpr rgb_color kWarning = {232, 160, 32};
inline constexpr rgb_color kDanger = {210, 68, 60};

inline constexpr float kCornerRadius = 3;

struct State {
    bool enabled = true;
    bool focused = false;
    bool pressed = false;
    bool hovered = false;
    /// The default button, which is filled with the accent colour.
    bool isDefault = false;
};

enum class Direction { Left, Right, Up, Down };

/// `amount` 0 gives `from`, 1 gives `to`.
rgb_color Mix(rgb_color from, rgb_color to, float amount);

rgb_color LabelColor(bool enabled);
/// For a label on `DrawButtonFace`.
rgb_color ButtonLabelColor(State state);

void DrawButtonFace(Graphics* view, BRect rect, State state);
/// The two outermost pixels of `rect`: a border, and inside it the field's colour or the focus.
void DrawFieldFrame(Graphics* view, BRect rect, State state);
void DrawFocusRing(Graphics* view, BRect rect);
void DrawSelection(Graphics* view, BRect rect, bool active = true);
/// A rounded plate. Either colour may be `B_TRANSPARENT_COLOR`.
void DrawPlate(Graphics* view, BRect rect, rgb_color fill, rgb_color border,
               float radius = kCornerRadius);

/// A chevron in the middle of `rect`.
void DrawArrow(Graphics* view, BRect rect, Direction direction, rgb_color color = kTextSecondary);
void DrawCheckMark(Graphics* view, BRect rect, rgb_color color = kText);
/// The square or disc alone; 13 pixels suit the plain font.
void DrawCheckBox(Graphics* view, BRect rect, bool on, State state);
void DrawRadioButton(Graphics* view, BRect rect, bool on, State state);
/// A slider's thumb that points down.
void DrawPointerThumb(Graphics* view, BRect rect, State state);
/// The bottom row of `rect` lies on the page's border, which the selected tab opens.
void DrawTab(Graphics* view, BRect rect, rgb_color pageColor, bool selected);

/// The baseline that centres the view's font between the top and bottom of `rect`.
float CenteredBaseline(const Graphics* view, BRect rect);

} // namespace theme

enum color_which {
    B_PANEL_BACKGROUND_COLOR,
    B_MENU_BACKGROUND_COLOR,
    B_MENU_SELECTION_BACKGROUND_COLOR,
    B_MENU_ITEM_TEXT_COLOR,
    B_KEYBOARD_NAVIGATION_COLOR,
};

rgb_color ui_color(color_which which);
rgb_color keyboard_navigation_color();

inline constexpr float B_LIGHTEN_2_TINT = 0.385f;
inline constexpr float B_LIGHTEN_1_TINT = 0.59f;
inline constexpr float B_NO_TINT = 1;
inline constexpr float B_DARKEN_1_TINT = 1.147f;
inline constexpr float B_DARKEN_2_TINT = 1.295f;
inline constexpr float B_DARKEN_3_TINT = 1.407f;

/// 0 gives white, 1 the colour itself and 2 black.
rgb_color tint_color(rgb_color color, float tint);
