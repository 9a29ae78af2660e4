/*
 * Draws a swatch and lends it the one colour chooser that all swatches share. Opening hands the
 * chooser this swatch as its target and its colour to start from; the answer comes back later as a
 * message, handled in the swatch's own window. Only an answer that changes the colour posts the
 * change command.
 */
#include "toolkit/widgets/colours/LibColorButton.h"

#include "platform/interface/BScreen.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/ControlSupport.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/WindowHandle.h"
#include "toolkit/widgets/colours/GColor.h"
#include "toolkit/widgets/colours/LibColorChooser.h"

#include <mutex>

namespace {

constexpr float kSize = 20;
constexpr float kSwatchInset = 4;
constexpr float kChooserGap = 5;

/// Swatches in any window share the chooser.
std::mutex chooserMutex;
// Reached only with `chooserMutex` held, so two windows cannot open or hide the chooser at the
// same time.
WindowHandle<LibColorChooser> sharedChooser;

} // namespace

LibColorButton::LibColorButton(BPoint leftTop, const char* name)
    : BView(LibRect(leftTop.x, leftTop.y, kSize, kSize), name, B_FOLLOW_LEFT | B_FOLLOW_TOP,
            B_WILL_DRAW | B_NAVIGABLE) {}

void LibColorButton::SetColor(rgb_color color, bool redraw) {
    m_color = color;
    if (redraw)
        Invalidate();
}

void LibColorButton::SetColor(uint8 red, uint8 green, uint8 blue, bool redraw) {
    // Keeps the present alpha, as the caller gives none.
    SetColor(rgb_color{red, green, blue, m_color.alpha}, redraw);
}

void LibColorButton::ShowChooser() {
    const std::lock_guard guard(chooserMutex);
    // Readies the chooser completely before it is shown. If it was open for another swatch, the
    // new target replaces that one, which then gets no colour.
    const auto open = [this](LibColorChooser& chooser) {
        chooser.SetTarget(this);
        chooser.MoveTo(ChooserPosition(chooser.Frame().Width()));
        chooser.SetColor(m_color);
        chooser.Pop();
    };
    sharedChooser.UseOrMake([this] { return new LibColorChooser(this); }, open);
}

void LibColorButton::HideChooser() {
    const std::lock_guard guard(chooserMutex);
    // Hiding bypasses `QuitRequested`, the one place where the chooser sends its colour.
    sharedChooser.Use([](LibColorChooser& chooser) { chooser.Hide(); });
}

BPoint LibColorButton::ChooserPosition(float chooserWidth) const {
    const BRect button = ConvertToScreen(Bounds());
    // Goes to the left when the right side lacks room. With a screen edge at 1919, a button from
    // 1680 to 1700 and a chooser 380 wide, 1700 + 5 + 380 = 2085 is too far, so it opens at 1680 -
    // 5 - 380 = 1295.
    if (button.right + kChooserGap + chooserWidth > BScreen().Frame().right)
        return {button.left - kChooserGap - chooserWidth, button.top};
    return {button.right + kChooserGap, button.top};
}

void LibColorButton::TakeColor(const BMessage& message) {
    int32 packed = 0;
    if (message.FindInt32("color", &packed) != B_OK || GColor(packed) == m_color)
        return;
    // Set before the command is posted, so that the window finds the new colour when it handles
    // it.
    SetColor(GColor(packed));
    if (m_changeCommand != 0)
        Window()->PostMessage(m_changeCommand);
}

void LibColorButton::AttachedToWindow() {
    m_background.Adopt(*this);
}

void LibColorButton::Draw(BRect) {
    theme::DrawButtonFace(this, Bounds(), {.focused = ShowsFocus(*this), .pressed = m_pressed});
    const rgb_color color{m_color.red, m_color.green, m_color.blue};
    theme::DrawPlate(this, Bounds().InsetByCopy(kSwatchInset, kSwatchInset), color,
                     tint_color(color, B_DARKEN_2_TINT), 2);
}

void LibColorButton::MouseDown(BPoint) {
    m_pressed = true;
    Invalidate();
    // Draws the pressed face at once; otherwise both invalidations would be served together after
    // this method, with the button already released.
    Window()->UpdateIfNeeded();
    ShowChooser();
    m_pressed = false;
    Invalidate();
}

void LibColorButton::KeyDown(const char* bytes, int32 numBytes) {
    if (bytes[0] == B_SPACE)
        ShowChooser();
    BView::KeyDown(bytes, numBytes);
}

void LibColorButton::MakeFocus(bool focus) {
    BView::MakeFocus(focus);
    Invalidate();
}

void LibColorButton::WindowActivated(bool) {
    // Only a focused swatch can look different when its window gains or loses activation.
    if (IsFocus())
        Invalidate();
}

void LibColorButton::MessageReceived(BMessage* message) {
    if (message->what == MSG_COLOR_CHOSEN)
        TakeColor(*message);
    else
        BView::MessageReceived(message);
}
