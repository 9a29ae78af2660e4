/*
 * Shortens text to the view's present width, and drops repeated calls to show or hide, which the
 * base class would count.
 */
#include "toolkit/widgets/labels/LibStringView.h"

LibStringView::LibStringView(BRect frame, const char* name, const char* text)
    : BStringView(frame, name, text, B_FOLLOW_LEFT_TOP, B_WILL_DRAW) {}

void LibStringView::SetTruncatedText(const char* text, uint32 mode) {
    SetText(Font().Truncated(text ? text : "", Frame().Width(), mode).c_str());
}

void LibStringView::Show() {
    // Passing the view itself leaves hidden parents out of the answer.
    if (IsHidden(this))
        BStringView::Show();
}

void LibStringView::Hide() {
    if (!IsHidden(this))
        BStringView::Hide();
}
