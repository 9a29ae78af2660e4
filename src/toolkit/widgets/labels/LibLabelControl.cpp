/*
 * Lays out a label and a colon as two child string views that end left of a divider. Both are made
 * by one helper, which sets the colour and fits the bold font to the view's width. Either child
 * may be missing, so the methods that go through them check for null.
 */
#include "toolkit/widgets/labels/LibLabelControl.h"

#include "platform/interface/Theme.h"
#include "platform/interface/controls/BStringView.h"

namespace {

constexpr float kFontSize = 12;
constexpr float kSmallestFontSize = 9;
/// Lines the colon up with that of a framed entry above or below.
constexpr float kColonInset = 9;

/// A label that is a little too long for its column is set smaller rather than cut off.
void FitText(BStringView* view) {
    BFont font(be_bold_font);
    font.SetSize(kFontSize);
    // Tries 12, 11.5 and so on down to 9, and stops there even if the text is still too wide.
    while (font.Size() > kSmallestFontSize &&
           font.StringWidth(view->Text()) > view->Bounds().Width() + 1)
        font.SetSize(font.Size() - 0.5f);
    view->SetFont(&font);
}

} // namespace

LibLabelControl::LibLabelControl(BRect frame, float divider, const char* name, const char* label,
                                 float bottomInset, const char* colon, uint32 resizingMode)
    : BView(frame, name, resizingMode, B_WILL_DRAW) {
    SetViewColor(theme::kPanel);
    const float bottom = frame.Height() - bottomInset;
    // With a divider at 100 the label spans 0 to 88 and the colon 91 to 98; without a colon the
    // label may reach 98.
    if (label)
        m_label = AddText(BRect(0, 0, divider - (colon ? 12 : 2), bottom), "label", label);
    if (colon)
        m_colon = AddText(BRect(divider - kColonInset, 0, divider - 2, bottom), "colon", colon);
}

BStringView* LibLabelControl::AddText(BRect frame, const char* name, const char* text) {
    auto* view = new BStringView(frame, name, text);
    view->SetHighColor(theme::kText);
    FitText(view);
    AddChild(view);
    return view;
}

const char* LibLabelControl::LabelText() const {
    return m_label ? m_label->Text() : "";
}

void LibLabelControl::SetLabel(const char* label) {
    if (!m_label)
        return;
    m_label->SetText(label);
    // Fitting starts again from the full size, so a shorter label grows back.
    FitText(m_label);
}

void LibLabelControl::SetLabelFont(const BFont* font) {
    for (BStringView* view : {m_label, m_colon}) {
        if (view)
            view->SetFont(font);
    }
}

void LibLabelControl::SetEnabled(bool enabled) {
    for (BStringView* view : {m_label, m_colon}) {
        if (view) {
            view->SetHighColor(theme::LabelColor(enabled));
            // A new high colour shows only once the view is drawn again.
            view->Invalidate();
        }
    }
}
