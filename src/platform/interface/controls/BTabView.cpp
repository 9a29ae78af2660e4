/*
 * Lays out a row of tabs, draws it, and swaps pages in and out of one container as the selection
 * changes. Clicks and arrow keys both go through Select(), which detaches the old page with
 * PutPageAway() and attaches the new one with ShowPage(). Detached pages miss the container's
 * resizing, so the two methods share a pair of frames kept in the tab to make up for it. Drawing
 * and hit testing both rely on TabFrame().
 */
#include "platform/interface/controls/BTabView.h"

#include <algorithm>
#include <cmath>

#include "platform/interface/Theme.h"

namespace {

constexpr float kRowInset = 5;
constexpr float kUsualTabWidth = 100;
/// Leaves room for a small picture in front of the label.
constexpr float kLabelPadding = 42;

} // namespace

BTabView::BTabView(BRect frame, const char* name, button_width width, uint32 resizingMode,
                   uint32 flags)
    : BView(frame, name, resizingMode, flags | B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE),
      m_tabWidth(width) {
    m_container = new BView(ContainerFrame(), "container", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    m_container->SetViewColor(ViewColor());
    AddChild(m_container);
}

BTabView::~BTabView() = default;

void BTabView::AddTab(BView* page, BTab* tab) {
    if (!tab)
        tab = new BTab;
    // The list owns the tab from here on, and the tab deletes its page in turn.
    m_tabs.emplace_back(tab);
    tab->m_page = page;
    tab->m_owner = this;
    // Run even for a page that was never shown, since it records the frames that ShowPage() later
    // compares.
    PutPageAway(*tab);
    // Select() would return early here, because m_selection is already 0.
    if (CountTabs() == 1)
        ShowPage(*tab);
    InvalidateTabs();
}

BTab* BTabView::TabAt(int32 index) const {
    return index >= 0 && index < CountTabs() ? m_tabs[index].get() : nullptr;
}

BView* BTabView::ViewForTab(int32 index) const {
    return TabAt(index) ? TabAt(index)->View() : nullptr;
}

void BTabView::Select(int32 index) {
    // With no tabs every index fails here, so the lookup of the old selection below cannot yield
    // null.
    if (!TabAt(index) || index == m_selection)
        return;
    PutPageAway(*TabAt(m_selection));
    m_selection = index;
    ShowPage(*TabAt(index));
    InvalidateTabs();
}

void BTabView::SetTabHeight(float height) {
    m_tabHeight = height;
    const BRect frame = ContainerFrame();
    m_container->MoveTo(frame.LeftTop());
    m_container->ResizeTo(frame.Width(), frame.Height());
    Invalidate();
}

void BTabView::SetTabWidth(button_width width) {
    m_tabWidth = width;
    InvalidateTabs();
}

BRect BTabView::TabFrame(int32 index) const {
    if (!TabAt(index))
        return {};
    float before = 0;
    float total = 0;
    for (int32 tab = 0; tab < CountTabs(); ++tab) {
        if (tab == index)
            before = total;
        total += NaturalWidth(*TabAt(tab));
    }
    // Tabs shrink in proportion when they do not fit, but never stretch. Bounds 210 wide leave
    // 200; four tabs of 100 need 400, so squeeze is 0.5 and tab 1 runs from 55 to 104. Tab 2
    // starts at 105: both edges are rounded from running sums, which leaves no gaps or overlaps.
    const float squeeze = std::min((Bounds().Width() - 2 * kRowInset) / total, 1.0f);
    return {kRowInset + std::round(before * squeeze), 0,
            kRowInset + std::round((before + NaturalWidth(*TabAt(index))) * squeeze) - 1,
            m_tabHeight};
}

void BTabView::AttachedToWindow() {
    // Comes first, because the container copies the colour that this may change.
    m_background.Adopt(*this);
    m_container->SetViewColor(ViewColor());
    if (CountTabs() > 0)
        Select(m_selection);
}

void BTabView::Draw(BRect) {
    theme::DrawPlate(this, ContainerFrame().InsetByCopy(-1, -1), B_TRANSPARENT_COLOR,
                     theme::kBorder, 0);
    for (int32 index = 0; index < CountTabs(); ++index)
        DrawTab(index);
}

void BTabView::MouseDown(BPoint where) {
    for (int32 index = 0; index < CountTabs(); ++index) {
        if (TabFrame(index).Contains(where)) {
            Select(index);
            return;
        }
    }
}

void BTabView::KeyDown(const char* bytes, int32 numBytes) {
    // Other keys, and arrows when there is no tab to step to, keep their usual handling; the
    // second case also keeps the modulo below from dividing by zero.
    if (CountTabs() == 0 || (bytes[0] != B_LEFT_ARROW && bytes[0] != B_RIGHT_ARROW)) {
        BView::KeyDown(bytes, numBytes);
        return;
    }
    // A step left is written as count - 1 to keep the sum from going negative: with 3 tabs, left
    // from 0 gives (0 + 2) % 3 = 2.
    const int32 step = bytes[0] == B_LEFT_ARROW ? CountTabs() - 1 : 1;
    Select((m_selection + step) % CountTabs());
}

void BTabView::MakeFocus(bool focus) {
    BView::MakeFocus(focus);
    InvalidateTabs();
}

BRect BTabView::ContainerFrame() const {
    BRect frame = Bounds().InsetByCopy(1, 1);
    frame.top += m_tabHeight;
    return frame;
}

float BTabView::NaturalWidth(const BTab& tab) const {
    float label = StringWidth(tab.Label());
    if (m_tabWidth == B_WIDTH_FROM_WIDEST) {
        for (const auto& other : m_tabs)
            label = std::max(label, StringWidth(other->Label()));
    }
    // A label 30.2 wide gives 31 + 42 = 73, which B_WIDTH_AS_USUAL raises to 100.
    const float width = std::ceil(label) + kLabelPadding;
    return m_tabWidth == B_WIDTH_AS_USUAL ? std::max(width, kUsualTabWidth) : width;
}

void BTabView::DrawTab(int32 index) {
    const SavedGraphicsState saved(this);
    BTab* tab = TabAt(index);
    const BRect frame = TabFrame(index);
    theme::DrawTab(this, frame, ViewColor(), tab->IsSelected());
    if (tab->IsSelected() && IsFocus())
        theme::DrawFocusRing(this, frame.InsetByCopy(3, 2).OffsetByCopy(0, 1));
    SetDrawingMode(B_OP_OVER);
    tab->DrawLabel(this, frame);
}

void BTabView::InvalidateTabs() {
    Invalidate(BRect(0, 0, Bounds().right, m_tabHeight));
}

void BTabView::ShowPage(BTab& tab) {
    tab.m_selected = true;
    BView* page = tab.View();
    if (!page)
        return;
    // The page catches up with the resizing that it missed, unless its owner has seen to that.
    if (page->Frame() == tab.m_pageFrame) {
        // Both edges must be followed: a page that follows only the left one keeps its width.
        const auto stretches = [page](uint32 sides) {
            return (page->ResizingMode() & sides) == sides;
        };
        const BRect now = m_container->Frame();
        // If the container grew from 300 to 340 while the page was away, a page that follows left
        // and right grows by 40.
        const BRect then = tab.m_containerFrame;
        page->ResizeBy(stretches(B_FOLLOW_LEFT_RIGHT) ? now.Width() - then.Width() : 0,
                       stretches(B_FOLLOW_TOP_BOTTOM) ? now.Height() - then.Height() : 0);
    }
    m_container->AddChild(page);
}

void BTabView::PutPageAway(BTab& tab) {
    tab.m_selected = false;
    if (BView* page = tab.View()) {
        // The page's frame later shows whether somebody changed it while it was detached, and the
        // container's frame is the base for the difference in size.
        page->RemoveSelf();
        tab.m_pageFrame = page->Frame();
        tab.m_containerFrame = m_container->Frame();
    }
}
