/*
 * Draws a menu item with a percentage bar to the right of its label. `GetContentSize` reserves the
 * least room that the bar needs, and `DrawContent` stretches it from the label to the right edge,
 * so a short label gets a longer bar.
 */
#include "toolkit/widgets/menus/qBarMenuItem.h"

#include "platform/interface/Theme.h"
#include "platform/interface/menus/BMenu.h"
#include "toolkit/widgets/menus/CommandMessage.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLabelGap = 10;
constexpr float kMinimumBarWidth = 40;
constexpr float kBarHeight = 7;
constexpr float kRightMargin = 12;

} // namespace

qBarMenuItem::qBarMenuItem(const char* label, uint32 command, char shortcut, uint32 modifiers)
    : qBarMenuItem(label, NewCommandMessage(command), shortcut, modifiers) {}

qBarMenuItem::qBarMenuItem(const char* label, BMessage* message, char shortcut, uint32 modifiers)
    : BMenuItem(label, message, shortcut, modifiers) {}

void qBarMenuItem::GetContentSize(float* width, float* height) {
    BMenuItem::GetContentSize(width, height);
    *width += kLabelGap + kMinimumBarWidth;
}

void qBarMenuItem::DrawContent() {
    BMenuItem::DrawContent();

    BRect bar = Frame();
    bar.left = std::ceil(ContentLocation().x + Menu()->StringWidth(Label())) + kLabelGap;
    bar.right -= Shortcut() ? TrailingWidth() : kRightMargin;
    // Centres the bar: in an item 19 high, (19 - 7) / 2 = 6 is added to the top.
    bar.top += std::floor((bar.Height() - kBarHeight) / 2);
    bar.bottom = bar.top + kBarHeight;
    theme::DrawPlate(Menu(), bar, theme::kTrack, theme::kBorderLight);
    if (m_percent > 0) {
        // Narrowed after the track is drawn at full width. A share of 0.25 fills 20 of 80, and 1.5
        // is cut to a full bar.
        bar.right = bar.left + std::round(bar.Width() * std::min(m_percent, 1.0f));
        // A disabled item's bar fades with its label.
        const rgb_color fill = IsEnabled() ? theme::kAccent : theme::kThumb;
        theme::DrawPlate(Menu(), bar, fill, B_TRANSPARENT_COLOR);
    }
}
