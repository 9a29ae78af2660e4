#include "preferences/LibPreferenceItem.h"

#include "platform/interface/BFont.h"
#include "platform/interface/Theme.h"
#include "preferences/LibPreferenceView.h"

#include <string>

namespace {

constexpr float kHeight = 16;
constexpr float kTextInset = 5;
constexpr rgb_color kSelected = {216, 216, 216};

} // namespace

LibPreferenceItem::LibPreferenceItem(LibPreferenceView* panel)
    : BStringItem(panel->Label(), 0, false), m_panel(panel) {}

LibPreferenceItem::~LibPreferenceItem() = default;

void LibPreferenceItem::Update(BView* owner, const BFont* font) {
    BStringItem::Update(owner, font);
    SetHeight(kHeight);
}

void LibPreferenceItem::DrawItem(BView* owner, BRect frame, bool) {
    owner->SetHighColor(IsSelected() ? kSelected : owner->ViewColor());
    owner->FillRect(frame);

    // Labels tell one another apart at either end, as in "LDAP Data Interchange Format (LDIF)".
    const std::string text =
        owner->Font().Truncated(Text(), frame.Width() - kTextInset, B_TRUNCATE_MIDDLE);
    owner->SetHighColor(theme::kText);
    owner->SetDrawingMode(B_OP_OVER);
    owner->DrawString(text.c_str(), BPoint(frame.left + kTextInset, frame.bottom - 4));
}
