#include "printing/layout/FontListItem.h"

#include "platform/interface/BView.h"
#include "platform/interface/Theme.h"

namespace {

constexpr float kNameLeft = 3;
constexpr float kFamilyLeft = 55;
constexpr float kStyleLeft = 180;
constexpr float kSizeLeft = 240;
constexpr float kColumnGap = 4;

} // namespace

void FontListItem::SetFont(const LibString& family, const LibString& style, int32 size) {
    m_family = family;
    m_style = style;
    m_size = size;
}

LibString FontListItem::SizeText() const {
    return LibString().Formatted("%d", m_size);
}

void FontListItem::DrawItem(BView* owner, BRect frame, bool complete) {
    const SavedGraphicsState saved(owner);
    if (IsSelected() || complete) {
        owner->SetHighColor(IsSelected() ? theme::kSelection : owner->ViewColor());
        owner->FillRect(frame);
    }
    owner->SetHighColor(theme::kText);

    const auto drawColumn = [&](const BFont& font, const LibString& text, float left, float right) {
        owner->SetFont(&font);
        owner->DrawString(font.Truncated(text.View(), right - left - kColumnGap).c_str(),
                          BPoint(left, frame.bottom - 3));
    };
    BFont plain;
    owner->GetFont(&plain);
    BFont own;
    own.SetFamilyAndStyle(m_family, m_style);
    drawColumn(own, m_name, kNameLeft, kFamilyLeft);
    drawColumn(plain, m_family, kFamilyLeft, kStyleLeft);
    drawColumn(plain, m_style, kStyleLeft, kSizeLeft);
    drawColumn(plain, SizeText(), kSizeLeft, frame.right);
}
