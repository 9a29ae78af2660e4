#include "printing/layout/PageBannerBox.h"

#include "foundation/text/LibString.h"
#include "platform/interface/controls/BStringView.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/shell/LibLayout.h"

#include <cmath>

namespace {

constexpr int32 kMaxTextBytes = 40;

} // namespace

PageBannerBox::PageBannerBox(BRect frame, const char* name, const char* label) : BBox(frame, name) {
    SetLabel(label);
    const float third = std::floor((frame.Width() - 32) / 3);
    m_left = AddEntry(8, third, "left", "Left");
    m_middle = AddEntry(third + 16, third, "middle", "Middle");
    m_right = AddEntry(2 * third + 24, third, "right", "Right");
}

LibEditEntry* PageBannerBox::AddEntry(float left, float width, const char* name,
                                      const char* label) {
    auto* caption =
        new BStringView(LibRect(left, 20, 50, 12), LibString().Formatted("%s_label", name), label);
    caption->SetFontSize(10);
    AddChild(caption);

    auto* entry = new LibEditEntry(BPoint(left, caption->Frame().bottom + 5), width, name);
    entry->SetMaxChars(kMaxTextBytes, 'W');
    AddChild(new LibEditFrame(entry, LibString().Formatted("%s_frame", name)));
    return entry;
}

void PageBannerBox::SetTexts(const char* left, const char* middle, const char* right) {
    m_left->SetText(LibString(left));
    m_middle->SetText(LibString(middle));
    m_right->SetText(LibString(right));
}

void PageBannerBox::Archive(BMessage& layout, const page_template::TextKeys& keys) const {
    layout.AddString(keys.left, m_left->Text());
    layout.AddString(keys.middle, m_middle->Text());
    layout.AddString(keys.right, m_right->Text());
}

void PageBannerBox::Restore(const BMessage& layout, const page_template::TextKeys& keys) {
    SetTexts(layout.FindString(keys.left), layout.FindString(keys.middle),
             layout.FindString(keys.right));
}
