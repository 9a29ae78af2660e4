/*
 * Extends a standard alert with two contact cards, the existing contact above the imported one,
 * with a caption between them. The constructor does all the work, and the answer comes from the
 * alert's own buttons.
 */
#include "translators/windows/ReplaceContactAlert.h"

#include "parts/pimInfoView.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/interface/text/BTextView.h"

namespace {

constexpr float kCardWidth = 245;
constexpr float kFirstCardTop = 40;

} // namespace

// The buttons are numbered from the left, from 0, so their order here must match the Answer
// values: Cancel 0, Ignore 1, Replace 2.
ReplaceContactAlert::ReplaceContactAlert(const FormatContext& context, const pimContact* existing,
                                         const pimContact* imported)
    : BAlert("ReplaceContactAlert",
             "The contact already exists.  Do you wish to replace:", "Cancel", "Ignore", "Replace",
             B_WIDTH_FROM_WIDEST, B_WARNING_ALERT) {
    // Makes room for both cards, with 50 more for the caption and the gaps.
    ResizeBy(0, 2 * pimInfoView::kHeight + 50);
    AddCard(context, "replace", kFirstCardTop, existing);
    const BRect caption =
        BRect(0, 0, 100, 15).OffsetByCopy(1, kFirstCardTop + pimInfoView::kHeight + 5);
    TextView()->AddChild(new BStringView(caption, "withstr", LibString().Formatted("%s:", "With")));
    // The caption is 15 high, so this card starts 22 below the end of the first.
    AddCard(context, "with", caption.bottom + 2, imported);
}

void ReplaceContactAlert::AddCard(const FormatContext& context, const char* name, float top,
                                  const pimContact* contact) {
    auto* card = new pimInfoView(context, BPoint(1, top), kCardWidth, name);
    card->SetContact(contact);
    TextView()->AddChild(card);
}
