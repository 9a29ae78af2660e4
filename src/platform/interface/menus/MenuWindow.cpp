/*
 * Sizes and places the window around an open menu, and scrolls the menu inside it. The constructor
 * lays out the items, lets `Place` fit the wanted frame to the screen and derives the scroll range
 * from what was cut off. The menu becomes a child of the border view, which draws the outline and
 * the scroll arrows around it. `Reveal` scrolls through `ScrollBy`, which keeps to that range, and
 * `Dismiss` must come last because it deletes the window.
 */
#include "platform/interface/menus/MenuWindow.h"

#include "platform/interface/BScreen.h"
#include "platform/interface/Theme.h"
#include "platform/interface/menus/BMenu.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/support/BAutolock.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kBorder = 1;
constexpr float kPadding = 4;
constexpr float kScrollArrowHeight = 14;
/// A long menu scrolls below its anchor, unless there is less room than this.
constexpr float kUsefulHeight = 240;

class MenuBorder : public BView {
public:
    MenuBorder(BRect frame, BMenu& menu)
        : BView(frame, "menu_border", B_FOLLOW_NONE, B_WILL_DRAW), m_menu(menu) {
        BView::SetViewColor(theme::kMenu);
    }

    void Draw(BRect) override {
        SetHighColor(theme::kBorder);
        StrokeRect(Bounds());
        // `Dismiss` takes the menu out before the window goes, and from then on it must not be
        // touched here.
        if (CountChildren() == 0)
            return;

        float height = 0;
        m_menu.GetPreferredSize(nullptr, &height);
        const BRect shown = m_menu.Bounds();
        if (shown.Height() >= height)
            return;
        BRect strip(0, 0, Bounds().right, kScrollArrowHeight);
        theme::DrawArrow(this, strip, theme::Direction::Up, ArrowColor(shown.top > 0));
        strip.OffsetTo(0, Bounds().bottom - kScrollArrowHeight);
        theme::DrawArrow(this, strip, theme::Direction::Down, ArrowColor(shown.bottom < height));
    }

private:
    static rgb_color ArrowColor(bool more) { return more ? theme::kText : theme::kBorderLight; }

    BMenu& m_menu;
};

// Expects `frame` at the origin, so that its bottom is also its height.
BRect Place(BRect frame, BRect anchor, MenuWindow::Placement placement) {
    const BRect screen = BScreen().Frame();
    if (placement == MenuWindow::Placement::Beside) {
        const bool fitsRight = anchor.right + frame.Width() <= screen.right;
        // Raised by the padding above the items, so that the first one lines up with the item it
        // opens from.
        frame.OffsetTo(fitsRight ? anchor.right : anchor.left - frame.Width(),
                       anchor.top - kPadding);
    } else {
        const float below = screen.bottom - anchor.bottom - 1;
        const float above = anchor.top - screen.top - 1;
        // A menu 600 high with 300 below and 500 above still opens downwards, as 300 exceeds the
        // useful height; `Below` then cuts it to 300. One 200 high with 150 below and 400 above
        // opens upwards.
        const bool down = below >= std::min(frame.Height(), kUsefulHeight) || below >= above;
        if (placement == MenuWindow::Placement::Below)
            frame.bottom = std::min(frame.bottom, down ? below : above);
        frame.OffsetTo(anchor.left, down ? anchor.bottom + 1 : anchor.top - 1 - frame.Height());
    }
    frame.OffsetBy(std::min(0.F, screen.right - frame.right),
                   std::min(0.F, screen.bottom - frame.bottom));
    // Comes after the shift to the left and up, so the top left corner wins when the menu is
    // larger than the screen. The bottom is cut last.
    frame.OffsetTo(std::floor(std::max(frame.left, screen.left)),
                   std::floor(std::max(frame.top, screen.top)));
    frame.bottom = std::min(frame.bottom, screen.bottom);
    return frame;
}

} // namespace

MenuWindow::MenuWindow(BMenu& menu, BRect anchor, Placement placement)
    : BWindow(BRect(0, 0, 1, 1), menu.Name(), B_NO_BORDER_WINDOW_LOOK, B_MENU_WINDOW_FEEL,
              B_NOT_MOVABLE | B_NOT_RESIZABLE | B_NOT_CLOSABLE | B_AVOID_FOCUS),
      m_menu(menu) {
    const float side = menu.Layout() == B_ITEMS_IN_MATRIX ? kPadding : kBorder;
    // The sides are added again below: an anchor 100 wide with a border of 1 asks for 98, and the
    // window gets 100. This must be set before the layout.
    menu.m_minWidth = placement == Placement::Below ? anchor.Width() - 2 * side : 0;
    menu.ItemsChanged();
    menu.LayOut();
    const BRect extent = menu.m_extent;
    const BRect wanted = extent.InsetByCopy(-side, -kPadding).OffsetToCopy(0, 0);
    const BRect frame = Place(wanted, anchor, placement);
    MoveTo(frame.LeftTop());
    ResizeTo(frame.Width(), frame.Height());

    const bool scrolls = frame.Height() < wanted.Height();
    const BRect items = Bounds().InsetByCopy(side, scrolls ? kScrollArrowHeight : kPadding);
    // With items 300 high the wanted height is 308. A frame cut to 200 leaves 172 between the
    // arrows, so the range is 128.
    m_scrollRange = std::max(extent.Height() - items.Height(), 0.F);
    menu.MoveTo(items.LeftTop());
    menu.ResizeTo(items.Width(), items.Height());
    menu.ScrollTo(0, 0);

    const BAutolock lock(this);
    m_border = new MenuBorder(Bounds(), menu);
    m_border->AddChild(&menu);
    AddChild(m_border);
}

void MenuWindow::Dismiss() {
    Lock();
    Hide();
    m_menu.Select(nullptr);
    // The window deletes the views it still holds, so the borrowed menu has to leave before
    // `Quit`. No `BAutolock` here, as it would unlock a deleted window.
    m_menu.RemoveSelf();
    Quit();
}

BRect MenuWindow::ItemArea() {
    const BAutolock lock(this);
    return m_menu.ConvertToScreen(m_menu.Bounds());
}

int32 MenuWindow::ScrollDirectionAt(BPoint screenPoint) {
    if (m_scrollRange == 0 || !Frame().Contains(screenPoint))
        return 0;
    const BRect items = ItemArea();
    return screenPoint.y < items.top ? -1 : screenPoint.y > items.bottom ? 1 : 0;
}

bool MenuWindow::ScrollBy(float distance) {
    const BAutolock lock(this);
    const float top = std::clamp(std::round(m_menu.Bounds().top + distance), 0.F, m_scrollRange);
    if (top == m_menu.Bounds().top)
        return false;
    m_menu.ScrollTo(0, top);
    // The arrows change colour at either end of the range, and the border draws them.
    m_border->Invalidate();
    return true;
}

void MenuWindow::Reveal(const BMenuItem& item, bool centered) {
    const BAutolock lock(this);
    const BRect frame = item.Frame();
    const BRect shown = m_menu.Bounds();
    if (shown.Contains(frame))
        return;
    // Moves by the distance between the two middles. For an item at 300 to 319 and a view of 0 to
    // 199 that is 210, where the shortest move would be 120.
    if (centered)
        ScrollBy((frame.top + frame.bottom - shown.top - shown.bottom) / 2);
    else
        ScrollBy(frame.top < shown.top ? frame.top - shown.top : frame.bottom - shown.bottom);
}
