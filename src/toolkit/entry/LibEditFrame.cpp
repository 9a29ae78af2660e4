/*
 * Wraps an entry in a larger view that has room for the border on each side and for the label on
 * the left. The constructor derives its frame from the entry's old position, then adopts the entry
 * and moves it inside. Later changes of focus or editability only store a flag or set colors and
 * invalidate; the box itself is drawn in Draw, through DrawFocus.
 */
#include "toolkit/entry/LibEditFrame.h"

#include "platform/interface/Theme.h"
#include "platform/interface/controls/BStringView.h"
#include "toolkit/Colors.h"
#include "toolkit/entry/LibEditEntry.h"

namespace {

constexpr float kBorder = 2;
/// These put the label on the baseline of the entry's text.
constexpr float kCaptionTop = 2;
constexpr float kCaptionBottom = 17;
constexpr float kColonWidth = 4;
constexpr float kColonGap = 4;

// An entry at left 100, top 50 with a divider of 80 gives a frame that begins at 18, 48. The
// constructor then puts the entry at 82, 2 inside it, which is 100, 50 again.
BRect FrameAround(const BView& entry, float divider) {
    BRect frame = entry.Frame().InsetByCopy(-kBorder, -kBorder);
    frame.left -= divider;
    return frame;
}

} // namespace

LibEditFrame::LibEditFrame(LibEditEntry* entry, const char* name, const char* label, float divider,
                           border_style)
    : BView(FrameAround(*entry, divider), name, entry->ResizingMode(),
            B_WILL_DRAW | B_FRAME_EVENTS),
      m_entry(entry), m_divider(divider) {
    AddChild(entry);
    entry->MoveTo(divider + kBorder, kBorder);
    entry->SetParent(this);

    if (label) {
        // With a divider of 80 the label runs from 0 to 72 and the colon from 72 to 76, which
        // leaves a gap of 4 before the box.
        const float colonLeft = divider - kColonGap - kColonWidth;
        m_label = AddCaption("prefix", label, 0, colonLeft);
        m_colon = AddCaption("colon", ":", colonLeft, colonLeft + kColonWidth);
    }
    // The entry may have been made read-only before it was wrapped, so the colors have to catch up
    // here.
    if (!entry->IsEditable())
        SetEditable(false);
}

BStringView* LibEditFrame::AddCaption(const char* name, const char* text, float left, float right) {
    auto* caption = new BStringView(BRect(left, kCaptionTop, right, kCaptionBottom), name, text);
    caption->SetFont(be_bold_font);
    AddChild(caption);
    return caption;
}

const char* LibEditFrame::Label() const {
    return m_label ? m_label->Text() : nullptr;
}

BRect LibEditFrame::Box() const {
    BRect box = Bounds();
    box.left += m_divider;
    return box;
}

BRect LibEditFrame::DrawFocus() {
    // The border's corners are blended, and would darken with every drawing.
    EraseRect(Box(), ViewColor());
    theme::DrawFieldFrame(this, Box(), {.enabled = m_entry->IsEditable(), .focused = m_focused});
    return Box().InsetByCopy(1, 1);
}

void LibEditFrame::FocusChange(bool focused) {
    m_focused = focused;
    Invalidate(Box());
}

void LibEditFrame::SetEditable(bool editable) {
    for (BStringView* caption : {m_label, m_colon}) {
        // Both captions are null when the frame was made without a label.
        if (caption)
            caption->SetHighColor(editable ? black_color : dark_grey_color);
    }
    m_entry->SetViewColor(editable ? theme::kField : theme::kFieldDisabled);
    Invalidate();
}

void LibEditFrame::AttachedToWindow() {
    m_background.Adopt(*this);
}

void LibEditFrame::Draw(BRect) {
    DrawFocus();
}

void LibEditFrame::FrameResized(float, float) {
    Invalidate();
}
