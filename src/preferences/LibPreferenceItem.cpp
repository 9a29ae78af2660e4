#include "preferences/LibPreferenceItem.h"

#include "platform/interface/BFont.h"
#include "platform/interface/Theme.h"
#include "preferences/LibPreferenceView.h"

#include <string>

namespace {

constexpr float kHeight = 16;
constexpr float kTextInset = 5;
constexpr rgb_color kSelected = {216, 216, 216};

// A label too long for the tree that ends in its short name, as "LDAP Data Interchange Format
// (LDIF)" does, is known by that name; others keep both ends, which tell them apart.
std::string Shown(const BFont& font, const std::string& label, float width) {
    if (font.StringWidth(label.c_str()) <= width)
        return label;
    if (const size_t open = label.rfind(" ("); open != label.npos && label.ends_with(')')) {
        const std::string brief = label.substr(open + 2, label.size() - open - 3);
        if (!brief.empty() && font.StringWidth(brief.c_str()) <= width)
            return brief;
    }
    return font.Truncated(label, width, B_TRUNCATE_MIDDLE);
}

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

    const std::string text = Shown(owner->Font(), Text(), frame.Width() - kTextInset);
    owner->SetHighColor(theme::kText);
    owner->SetDrawingMode(B_OP_OVER);
    owner->DrawString(text.c_str(), BPoint(frame.left + kTextInset, frame.bottom - 4));
}
