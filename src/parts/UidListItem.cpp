/*
 * Paints a list row as one line of text, cut to fit the row's width, over a background that turns
 * grey while the row is selected.
 */
#include "parts/UidListItem.h"

#include "platform/interface/BView.h"
#include "toolkit/Colors.h"

void UidListItem::DrawItem(BView* owner, BRect frame, bool) {
    constexpr float kTextLeft = 4;
    const rgb_color fill = IsSelected() ? grey_color : owner->ViewColor();
    owner->EraseRect(frame, fill);
    owner->SetLowColor(fill);
    owner->SetHighColor(black_color);
    owner->DrawString(owner->Font().Truncated(Text(), frame.right - kTextLeft).c_str(),
                      BPoint(kTextLeft, frame.bottom - 3));
}
