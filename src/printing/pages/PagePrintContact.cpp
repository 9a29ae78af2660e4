/*
 * Prints one contact in a cell, as lines of text placed by the item's alignments. Drawing takes
 * the contact from g_contact_index and moves that index on, so the order in which cells draw is
 * the order of the contacts, and drawing a cell twice uses up two. Once the list has run out, the
 * cell stays blank.
 */
#include "printing/pages/PagePrintContact.h"

#include "model/settings/formats/SharedContactFormatData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactData.h"
#include "printing/content/PageContactItem.h"
#include "printing/pages/PrintRun.h"

#include <ranges>

namespace {

constexpr float kInset = 3;
constexpr float kRightInset = 2;

} // namespace

PagePrintContact::PagePrintContact(const WindowContext& context, BRect frame, const char* name,
                                   const PageContactItem* item, const BFont& font)
    : PagePrintView(context, frame, name), m_selection(item->Selection()),
      m_markedOnly(item->MarkedOnly()), m_verticalAlignment(item->VerticalAlignment()),
      m_horizontalAlignment(item->HorizontalAlignment()) {
    SetFont(&font);
}

void PagePrintContact::Draw(BRect) {
    // Taken before the contact is looked up and held to the end, since the contact is a pointer
    // into the shared list.
    const ContactData lock;
    const pimContact* contact = TakeNextContact();
    if (!contact)
        return;
    // Without a default kind of address, the format is given 0 as its uid.
    const pimAddressLocation* addressKind = Context().addressKinds.Kinds().Default();
    const LibString text = Context().contactFormats.Format(
        m_selection, contact, addressKind ? addressKind->Uid() : 0, false);

    const BRect bounds = Bounds();
    // One more line than there are breaks, so an empty text still counts as one.
    float baseline = FirstBaseline(text.Count('\n') + 1);
    for (const auto piece : std::views::split(text.View(), '\n')) {
        if (baseline >= bounds.bottom)
            break;
        // Spaces at the end would count in the width and push a centred or right-aligned line out
        // of place.
        LibString line(std::string_view(piece.begin(), piece.end()));
        line.StripTrailingSpaces();
        DrawString(line, bounds.left + kInset, bounds.right - kRightInset, baseline,
                   LineAlignment());
        baseline += LineSpacing(0);
    }
}

const pimContact* PagePrintContact::TakeNextContact() const {
    while (const pimContact* contact = Context().contacts.Get(g_contact_index)) {
        // Moves on before the test, so contacts that are passed over are not looked at again by
        // the next cell.
        ++g_contact_index;
        if (!contact->IsDeleted() && (!m_markedOnly || contact->Marked()))
            return contact;
    }
    return nullptr;
}

float PagePrintContact::FirstBaseline(int32 lines) const {
    const float lineHeight = LineSpacing(0);
    // In a height of 60, three lines of 12 leave 24. At the top the first baseline is 9; at the
    // bottom it is 33, which puts the last at 57, 3 above the edge. Six lines leave -12, so they
    // start at 9 whatever the alignment.
    const float spare = Bounds().Height() - lineHeight * static_cast<float>(lines);
    const float atTop = lineHeight - kInset;

    float baseline = atTop;
    if (m_verticalAlignment == PageContactItem::kAlignMiddle)
        baseline = spare / 2 + lineHeight - BaseOffset(kRowPadding / 2);
    else if (m_verticalAlignment == PageContactItem::kAlignBottom)
        baseline = spare + atTop;
    // A text that is too high loses its end, not its beginning.
    return baseline < lineHeight ? atTop : baseline;
}

alignment PagePrintContact::LineAlignment() const {
    switch (m_horizontalAlignment) {
    case PageContactItem::kAlignCenter:
        return B_ALIGN_CENTER;
    case PageContactItem::kAlignRight:
        return B_ALIGN_RIGHT;
    // Takes left alignment and any value that is not known here.
    default:
        return B_ALIGN_LEFT;
    }
}
