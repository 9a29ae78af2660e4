#include "printing/layout/PageSetupBannerView.h"

#include "foundation/text/LibString.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/text/BTextView.h"
#include "printing/layout/PageBannerBox.h"
#include "printing/layout/PageSetupCommands.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/widgets/menus/LibMenuField.h"

#include <cmath>

namespace {

using namespace page_template;

constexpr struct {
    const char* label;
    const char* tag;
} kVariables[] = {
    {"Owner", kOwnerTag}, {"File Name", kFileTag},   {"Date", kDateTag},
    {"Time", kTimeTag},   {"Page Number", kPageTag},
};

LibString TagOf(const LibString& label) {
    for (const auto& variable : kVariables) {
        if (label == variable.label)
            return variable.tag;
    }
    return {};
}

} // namespace

PageSetupBannerView::PageSetupBannerView(BRect frame)
    : BView(frame, "PageSetupBannerView", B_FOLLOW_ALL_SIDES, B_WILL_DRAW) {
    SetViewColor(theme::kPanel);
    BRect box = Bounds().InsetByCopy(2, 2);
    box.bottom = box.top + std::floor((box.Height() - 22) / 2) - 2;
    m_header = new PageBannerBox(box, "header", "Header");
    AddChild(m_header);
    box.OffsetBy(0, box.Height() + 4);
    m_footer = new PageBannerBox(box, "footer", "Footer");
    AddChild(m_footer);

    m_reverse = new BCheckBox(LibRect(2, box.bottom + 6, 200, 15), "even_page_reverse",
                              "Reverse on even pages", nullptr);
    AddChild(m_reverse);
    m_variables = new LibMenuField(LibRect(box.right - 24, box.bottom + 3, 24, 20),
                                   "insert_choices", 10, false);
    AddChild(m_variables);
    for (const auto& variable : kVariables)
        AddInsertVariable(variable.label);
}

void PageSetupBannerView::AddInsertVariable(const char* label) {
    auto* message = new BMessage(page_setup::kInsertVariable);
    message->AddString("choice", label);
    m_variables->Add(label, message);
}

void PageSetupBannerView::InsertSelected(const char* label) {
    auto* entry = Window() ? dynamic_cast<BTextView*>(Window()->CurrentFocus()) : nullptr;
    if (!entry) {
        LibInfoNoWait("Select either Left, Middle, or Right Header of Footer to insert variable");
        return;
    }

    const LibString tag = TagOf(label);
    int32 start = 0;
    int32 end = 0;
    entry->GetSelection(&start, &end);
    entry->Delete(start, end);
    entry->Insert(start, tag, tag.Length());
    entry->Select(start + tag.Length(), start + tag.Length());
    entry->ScrollToSelection();
}

void PageSetupBannerView::SetDefault() {
    m_header->SetTexts("", "", kOwnerTag);
    m_footer->SetTexts(kFileTag, kPageTag, kDateTag);
    m_reverse->SetValue(B_CONTROL_OFF);
}

void PageSetupBannerView::Archive(BMessage& layout) const {
    m_header->Archive(layout, kHeaderTexts);
    m_footer->Archive(layout, kFooterTexts);
    layout.AddBool(kFlip, m_reverse->Value() == B_CONTROL_ON);
}

void PageSetupBannerView::Restore(const BMessage& layout) {
    m_header->Restore(layout, kHeaderTexts);
    m_footer->Restore(layout, kFooterTexts);
    m_reverse->SetValue(layout.FindBool(kFlip));
}
