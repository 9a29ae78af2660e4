#include "platform/interface/Theme.h"
#include "platform/interface/menus/BMenu.h"
#include "platform/interface/menus/BMenuItem.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// Leaves room for the mark.
constexpr float kColumnInset = 22;
constexpr float kRowInset = 8;
constexpr float kItemPadding = 5;
constexpr float kNarrowestColumn = 60;
constexpr float kWidestColumn = 640;
constexpr float kEmptyHeight = 19;

} // namespace

void BMenu::Draw(BRect updateRect) {
    LayOut();
    auto item = m_items.begin();
    if (m_layout == B_ITEMS_IN_COLUMN) {
        item = std::ranges::partition_point(
            m_items, [&](BMenuItem* each) { return each->m_frame.bottom < updateRect.top - 1; });
    }
    for (; item != m_items.end(); ++item) {
        const BRect frame = (*item)->m_frame;
        if (m_layout == B_ITEMS_IN_COLUMN && frame.top > updateRect.bottom + 1)
            break;
        if (frame.InsetByCopy(-1, -1).Intersects(updateRect) && *item != m_selected)
            (*item)->Draw();
    }
    // Last, since the cells of a matrix share their edges.
    if (m_selected)
        m_selected->Draw();
}

void BMenu::GetPreferredSize(float* width, float* height) {
    LayOut();
    if (width)
        *width = m_extent.Width();
    if (height)
        *height = m_extent.Height();
}

void BMenu::ItemsChanged() {
    m_laidOutSize = 0;
    Invalidate();
}

void BMenu::Redraw(const BMenuItem* item) {
    if (Window())
        Invalidate(item->Frame());
}

void BMenu::Select(BMenuItem* item) {
    BMenuItem* previous = std::exchange(m_selected, item);
    if (previous == item)
        return;
    if (previous) {
        previous->Highlight(false);
        Redraw(previous);
    }
    if (item) {
        item->Highlight(true);
        Redraw(item);
    }
}

BMenuItem* BMenu::ItemUnder(BPoint where) const {
    where = BPoint(std::floor(where.x), std::floor(where.y));
    const auto found = std::ranges::find_if(
        m_items, [where](BMenuItem* item) { return item->m_frame.Contains(where); });
    return found == m_items.end() ? nullptr : *found;
}

float BMenu::ContentInset() const {
    return m_layout == B_ITEMS_IN_ROW ? kRowInset : kColumnInset;
}

void BMenu::LayOut() {
    BFont font;
    GetFont(&font);
    // A menu that is shown is read by its own window and by the thread that tracks it, so one that
    // is laid out already is only read here.
    if (m_laidOutSize == font.Size())
        return;
    m_laidOutSize = font.Size();
    if (m_layout == B_ITEMS_IN_COLUMN)
        LayOutColumn();
    else if (m_layout == B_ITEMS_IN_ROW)
        LayOutRow();
}

void BMenu::LayOutColumn() {
    float width = kNarrowestColumn;
    float top = 0;
    for (BMenuItem* item : m_items) {
        float contentWidth = 0;
        item->GetContentSize(&contentWidth, &item->m_contentHeight);
        width = std::max(width, kColumnInset + std::ceil(contentWidth) + item->TrailingWidth());
        const float height = std::ceil(item->m_contentHeight) + kItemPadding;
        item->m_frame = BRect(0, top, 0, top + height - 1);
        top += height;
    }
    width = std::max(std::min(width, kWidestColumn), m_minWidth);
    for (BMenuItem* item : m_items)
        item->m_frame.right = width;
    m_extent = BRect(0, 0, width, (m_items.empty() ? kEmptyHeight : top) - 1);
}

void BMenu::LayOutRow() {
    // Windows count on this height when they place what lies below the bar.
    const float bottom = std::ceil(m_laidOutSize) + kItemPadding;
    float left = 0;
    for (BMenuItem* item : m_items) {
        float contentWidth = 0;
        item->GetContentSize(&contentWidth, &item->m_contentHeight);
        item->m_frame = BRect(left, 0, left + std::ceil(contentWidth) + 2 * kRowInset, bottom - 1);
        left = item->m_frame.right + 1;
    }
    m_extent = BRect(0, 0, left, bottom);
}
