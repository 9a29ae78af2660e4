#include "printing/content/PageSetupContentView.h"

#include "platform/interface/Theme.h"
#include "printing/content/PageContent.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/widgets/entries/LibTextView.h"

#include <algorithm>

namespace {

constexpr char kCaption[] = "Print Contents";
constexpr float kInstructionsWidth = 65;
/// What the grid leaves to the caption, the instructions and the gaps.
constexpr float kSpareWidth = 85;
constexpr float kSpareHeight = 5;

} // namespace

PageSetupContentView::PageSetupContentView(BRect frame)
    : BView(frame, "PageSetupContent", B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
      m_grid(new PageContent(LibRect(15, 2, 200, 175))) {
    SetViewColor(theme::kPanel);
    SetHighColor(theme::kText);
    BFont font(be_bold_font);
    font.SetSize(12);
    font.SetRotation(90);
    SetFont(&font);
    AddChild(m_grid);

    const BRect bounds = Bounds();
    auto* instructions = new LibTextView(
        BRect(bounds.right - kInstructionsWidth, 2, bounds.right, bounds.bottom), "instructions");
    instructions->SetFontSize(10);
    instructions->SetText("Select second or third mouse button to insert and remove content.\n\n"
                          "Drag blue dividers to allow multiple content.");
    instructions->SetViewColor(theme::kPanel);
    instructions->MakeEditable(false);
    instructions->MakeSelectable(false);
    AddChild(instructions);
}

void PageSetupContentView::AdjustPageSize(float width, float height) {
    if (width <= 0 || height <= 0)
        return;
    const float scale = std::min((Bounds().Height() - kSpareHeight) / height,
                                 (Bounds().Width() - kSpareWidth) / width);
    // Not rounded to whole pixels: a narrow page could then make a cell exactly as wide as the
    // gaps around its item, and the grid deletes items that have no width.
    m_grid->ResizeTo(scale * width, scale * height);
}

bool PageSetupContentView::Validate() const {
    if (m_grid->CountContent() > 0)
        return true;
    LibWarning("At lease one content items needs to be inserted");
    return false;
}

void PageSetupContentView::SetDefault() {
    m_grid->SetDefault();
}

void PageSetupContentView::Archive(BMessage& layout) const {
    m_grid->Archive(layout);
}

void PageSetupContentView::Restore(const BMessage& layout) {
    m_grid->Restore(layout);
}

void PageSetupContentView::Draw(BRect) {
    DrawString(kCaption, BPoint(10, StringWidth(kCaption) + 3));
}
