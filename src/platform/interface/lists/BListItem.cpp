/*
 * Keeps a list item's size and selection in step with the row that shows it. Changes to height or
 * selection pass through `UpdateRow`, which copies the mark and tells the row sequence; an item in
 * no list just stores them.
 */
#include "platform/interface/lists/BListItem.h"

#include <cmath>

#include "platform/interface/BView.h"
#include "platform/interface/lists/RowSequence.h"

namespace {

constexpr float kVerticalPadding = 2;

} // namespace

BListItem::BListItem(uint32 outlineLevel, bool expanded)
    : m_level(outlineLevel), m_expanded(expanded) {}

BListItem::BListItem(const BListItem& other)
    : m_width(other.m_width), m_height(other.m_height), m_level(other.m_level),
      m_enabled(other.m_enabled), m_expanded(other.m_expanded) {}

BListItem::~BListItem() {
    // The rows outlive the item, so they are told that it is gone; lists then find a null item.
    for (ListRow* row : {m_shownRow, m_outlineRow}) {
        if (row)
            row->item = nullptr;
    }
}

void BListItem::Update(BView* owner, const BFont* font) {
    font_height height;
    font->GetHeight(&height);
    SetWidth(owner->Bounds().Width());
    SetHeight(std::ceil(height.ascent + height.descent + height.leading) + kVerticalPadding);
}

void BListItem::SetHeight(float height) {
    m_height = height;
    UpdateRow();
}

void BListItem::SetSelected(bool selected) {
    m_selected = selected;
    UpdateRow();
}

void BListItem::UpdateRow() {
    if (!m_shownRow)
        return;
    m_shownRow->marked = m_selected;
    RowSequence::Changed(m_shownRow);
}
