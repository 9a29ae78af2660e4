#include "card/properties/PropertyListItem.h"

#include "foundation/files/qResources.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/BView.h"
#include "toolkit/Colors.h"

namespace {

constexpr int32 kValueColumn = 200;
constexpr float kRowHeight = 16;
constexpr float kImageRoom = 18;
constexpr rgb_color kDividerColor = {0, 0, 200};

/// The pictures are shared by all lists and last as long as the program.
const BBitmap* CategoryImage(int16 category) {
    static const BBitmap* const images[] = {
        qResources().GetBitmap("QF:APP_IMAGE"),
        qResources().GetBitmap("QF:PEOPLE_GROUP_IMAGE"),
        qResources().GetBitmap("QF:PEOPLE_YELLOW_IMAGE"),
    };
    const bool known = category >= kApplicationProperty && category <= kContactProperty;
    return known ? images[category - kApplicationProperty] : nullptr;
}

} // namespace

PropertyListItem::PropertyListItem(const pimProperty& property) : pimProperty(property) {
    SetDiv(kValueColumn);
}

PropertyListItem& PropertyListItem::operator=(const pimProperty& property) {
    pimProperty::operator=(property);
    return *this;
}

void PropertyListItem::Update(BView* owner, const BFont* font) {
    BListItem::Update(owner, font);
    SetHeight(kRowHeight);
}

void PropertyListItem::DrawItem(BView* owner, BRect frame, bool) {
    if (IsGroup())
        frame.left += kImageRoom;
    owner->SetHighColor(IsSelected() ? Q_GREY_COLOR : owner->ViewColor());
    owner->FillRect(frame);

    owner->SetHighColor(Q_BLACK_COLOR);
    owner->SetDrawingMode(B_OP_OVER);
    if (const BBitmap* image = IsGroup() ? CategoryImage(Category()) : nullptr)
        owner->DrawBitmap(image, BPoint(frame.left - kImageRoom + 1, frame.top + 1));

    BFont font;
    owner->GetFont(&font);
    const auto divider = static_cast<float>(Div());
    const float baseline = frame.bottom - 4;
    owner->DrawString(font.Truncated(Label().View(), divider - frame.left - 6).c_str(),
                      BPoint(frame.left + 3, baseline));
    owner->DrawString(DisplayText(), BPoint(divider + 5, baseline));

    owner->SetHighColor(kDividerColor);
    for (const float x : {divider - 1, divider + 1})
        owner->StrokeLine(BPoint(x, frame.top), BPoint(x, frame.bottom));
    owner->SetHighColor(Q_BLACK_COLOR);
}
