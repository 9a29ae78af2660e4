/*
 * Lets the user choose how a contact is placed in its cell, which contact format writes it and
 * whether only marked contacts are printed, and stores those choices with the item.
 * AddPropertyItems builds the menu from the current values, and CheckPropertyItems takes the
 * chosen entry back by comparing texts, so both work from the same label tables. The alignment
 * also moves the item's label in the editor, which previews the choice.
 */
#include "printing/content/PageContactItem.h"

#include "model/settings/formats/SharedContactFormatData.h"
#include "model/store/ContactDataLooper.h"
#include "platform/interface/menus/BMenu.h"
#include "toolkit/widgets/menus/qMenuItem.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kFormatKey[] = "page_contact_format";
constexpr char kMarkedKey[] = "page_contact_marked";
constexpr char kVerticalKey[] = "page_contact_vert_align";
constexpr char kHorizontalKey[] = "page_contact_horz_align";

constexpr char kMarkedOnlyLabel[] = "Print Marked Only";
constexpr float kLabelMargin = 5;

// One submenu: its title, which Justify also uses to recognise it, and the three alignments it
// offers.
struct Justification {
    const char* title;
    struct {
        const char* label;
        int32 code;
        const char* image;
    } choices[3];
};

constexpr Justification kVertical{
    "Vertical Justification",
    {{"Top", PageContactItem::kAlignTop, "QF:VERT_TOP_IMAGE"},
     {"Center", PageContactItem::kAlignMiddle, "QF:VERT_CENTER_IMAGE"},
     {"Bottom", PageContactItem::kAlignBottom, "QF:VERT_BOTTOM_IMAGE"}}};

constexpr Justification kHorizontal{
    "Horizontal Justification",
    {{"Left", PageContactItem::kAlignLeft, "QF:HORZ_LEFT_IMAGE"},
     {"Center", PageContactItem::kAlignCenter, "QF:HORZ_CENTER_IMAGE"},
     {"Right", PageContactItem::kAlignRight, "QF:HORZ_RIGHT_IMAGE"}}};

void AddSubmenu(BMenu* menu, const Justification& justification, int32 current) {
    auto* submenu = new BMenu(justification.title);
    // Radio mode is set before any entry is marked, so that the marks are made under its rule of
    // one at a time.
    submenu->SetRadioMode(true);
    for (const auto& [label, code, image] : justification.choices) {
        auto* item = new qMenuItem(label, nullptr);
        item->SetBitmap(image);
        submenu->AddItem(item);
        // A stored number that is none of the three leaves the submenu without a mark.
        item->SetMarked(code == current);
    }
    menu->AddItem(submenu);
}

/// The submenu decides, since both have a "Center" and a format may be called "Left".
bool Justify(const BMenuItem& chosen, const Justification& justification, int32& alignment) {
    // The title is compared by its text. An entry that is in no menu is refused before its menu's
    // name is read.
    if (!chosen.Menu() || LibString(chosen.Menu()->Name()) != justification.title)
        return false;
    for (const auto& choice : justification.choices) {
        if (strcmp(chosen.Label(), choice.label) == 0)
            alignment = choice.code;
    }
    // True for any entry of this submenu, even the one already in force, so the caller looks no
    // further.
    return true;
}

} // namespace

void PageContactItem::Archive(BMessage& archive) const {
    PageContentItem::Archive(archive);
    // The format is stored as a position, so a template means whichever format stands at that
    // place when it is used.
    archive.AddInt32(kFormatKey, m_selection);
    archive.AddBool(kMarkedKey, m_markedOnly);
    archive.AddInt32(kVerticalKey, m_verticalAlignment);
    archive.AddInt32(kHorizontalKey, m_horizontalAlignment);
}

void PageContactItem::Restore(const BMessage& archive) {
    PageContentItem::Restore(archive);
    // A missing field gives 0, which is the first format, and not the -1 of a new item.
    m_selection = archive.FindInt32(kFormatKey);
    m_markedOnly = archive.FindBool(kMarkedKey);
    m_verticalAlignment = archive.FindInt32(kVerticalKey);
    m_horizontalAlignment = archive.FindInt32(kHorizontalKey);
}

void PageContactItem::DrawLabel(BView* view, const char* label) const {
    const float width = view->StringWidth(label);
    // The start is the left end of the text's baseline, and 10 below the top leaves room for the
    // letters. These are the values for top and left, and stay in force for any alignment not
    // tested below.
    BPoint start(left + kLabelMargin, top + 10);
    if (m_verticalAlignment == kAlignMiddle)
        start.y = top + Height() * 0.5f;
    else if (m_verticalAlignment == kAlignBottom)
        start.y = bottom - kLabelMargin;
    // In an item from 0 to 100, a label 40 wide starts at 30 when centred and at 100 - 5 - 40 = 55
    // when set right.
    if (m_horizontalAlignment == kAlignCenter)
        start.x = left + (Width() - width) * 0.5f;
    else if (m_horizontalAlignment == kAlignRight)
        start.x = right - kLabelMargin - width;
    DrawLabelAt(view, label, start);
}

void PageContactItem::AddPropertyItems(BMenu* menu) const {
    // Held until the method returns, because the loop below walks the shared list of formats.
    const ContactData lock;
    menu->AddSeparatorItem();
    AddToggle(menu, kMarkedOnlyLabel, m_markedOnly);
    AddSubmenu(menu, kVertical, m_verticalAlignment);
    AddSubmenu(menu, kHorizontal, m_horizontalAlignment);
    menu->AddSeparatorItem();
    int32 position = 0;
    // Positions are counted from 0 in the order of Formats(), just as SelectFormat counts them. A
    // selection of -1 marks no format.
    for (const ContactFormat* format : ContactData::data->contactFormats.Formats())
        AddToggle(menu, format->Name(), position++ == m_selection);
}

bool PageContactItem::CheckPropertyItems(BMenuItem* chosen) {
    // The evaluation stops at the first that accepts the entry, so one choice changes one setting.
    if (Toggle(chosen, kMarkedOnlyLabel, m_markedOnly) ||
        Justify(*chosen, kVertical, m_verticalAlignment) ||
        Justify(*chosen, kHorizontal, m_horizontalAlignment))
        return true;
    // What remains is a format's name or an entry of no concern here. The answer is false because
    // the label in the editor does not show the format.
    SelectFormat(chosen->Label());
    return false;
}

void PageContactItem::SelectFormat(const char* name) {
    const ContactData lock;
    int32 position = 0;
    for (const ContactFormat* format : ContactData::data->contactFormats.Formats()) {
        // The first format of that name wins. If none has it, the selection stays as it was.
        if (format->Name() == name) {
            m_selection = position;
            return;
        }
        ++position;
    }
}

void PageContactItem::PrintToStream() const {
    fprintf(stderr, "PageContactItem sel %" PRId32 ", mark %d\n", m_selection, m_markedOnly);
}
