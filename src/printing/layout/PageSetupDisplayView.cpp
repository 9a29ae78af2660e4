/*
 * Edits the four fonts, the shading and the border of a page template and moves them to and from a
 * BMessage. Each list row holds its own family, style and size, and the three menus edit the
 * selected row. Selecting a row copies its font into the menus, and a menu choice copies the menus
 * back into the row. Archive and Restore work on the rows, not on the menus.
 */
#include "printing/layout/PageSetupDisplayView.h"

#include "platform/interface/Theme.h"
#include "platform/interface/controls/BBox.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/lists/BListView.h"
#include "printing/PageTemplate.h"
#include "printing/layout/FontListItem.h"
#include "printing/layout/PageSetupCommands.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/menus/LibMenuField.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace page_setup;
using namespace page_template;

// The order fixes the row numbers. The constructor adds one list row per entry, and Archive and
// Restore pair m_rows[index] with kRows[index].
constexpr struct {
    const char* name;
    FontKeys keys;
} kRows[] = {
    {"Header", kHeaderFont},
    {"Footer", kFooterFont},
    {"Title", kTitleFont},
    {"Fields", kFieldsFont},
};

constexpr const char* kSizes[] = {"6", "8", "9", "10", "11", "12", "14"};
constexpr int32 kDefaultSize = 10;
constexpr float kLargestSize = 10'000;

} // namespace

PageSetupDisplayView::PageSetupDisplayView(BRect frame)
    : BView(frame, "PageSetupDisplayView", B_FOLLOW_ALL_SIDES, B_WILL_DRAW) {
    SetViewColor(theme::kPanel);
    AddPrintBox(AddFontBox().right + 4);

    for (int32 index = 0; index < count_font_families(); ++index) {
        font_family family;
        if (get_font_family(index, &family) == B_OK)
            m_families->Add(family, new BMessage(kFamilyChosen));
    }
    for (const char* size : kSizes)
        m_sizes->Add(size, new BMessage(kSizeChosen));

    SetDefault();
    // Fills the style menu for the family now marked. There is no row to update yet, and
    // FontListSelection then disables the menus. The rows come last because AddFontItem reads
    // their first font from the menus.
    FontChange(true);
    FontListSelection();
    for (const auto& row : kRows)
        AddFontItem(row.name);
}

PageSetupDisplayView::~PageSetupDisplayView() {
    // The list holds plain pointers to rows that m_rows owns. Members are destroyed before the
    // BView base deletes its children, so the list has to let go of the rows first.
    m_list->MakeEmpty();
}

BRect PageSetupDisplayView::AddFontBox() {
    auto* box = new BBox(BRect(3, 2, 300, 175));
    box->SetLabel("Font");
    AddChild(box);

    m_list = new BListView(BRect(8, 19, 275, 141), "fonts");
    m_list->SetSelectionMessage(new BMessage(kFontRowSelected));
    auto* scroller =
        new BScrollView("font_scroll", m_list, B_FOLLOW_LEFT | B_FOLLOW_TOP, 0, false, true);
    box->AddChild(scroller);

    float left = 46;
    const auto addMenu = [&](const char* name, float width) {
        auto* menu =
            new LibMenuField(LibRect(left, scroller->Frame().bottom + 4, width, 20), name, 10);
        box->AddChild(menu);
        left += width + 1;
        return menu;
    };
    m_families = addMenu("font", 122);
    m_styles = addMenu("font_style", 78);
    m_sizes = addMenu("font_size", 44);
    return box->Frame();
}

void PageSetupDisplayView::AddPrintBox(float left) {
    auto* box = new BBox(LibRect(left, 2, 122, 62));
    box->SetLabel("Print");
    AddChild(box);
    m_shaded = new BCheckBox(LibRect(7, 19, 110, 15), "shaded", "Shaded Region", nullptr);
    box->AddChild(m_shaded);
    m_border = new BCheckBox(LibRect(7, 38, 110, 15), "border", "Page Border", nullptr);
    box->AddChild(m_border);
}

void PageSetupDisplayView::AddFontItem(const char* name) {
    FontListItem* row = m_rows.emplace_back(std::make_unique<FontListItem>(name)).get();
    row->SetFont(m_families->Text(), m_styles->Text(), kDefaultSize);
    m_list->AddItem(row);
}

FontListItem* PageSetupDisplayView::SelectedRow() const {
    // AddFontItem appends to m_rows and to the list together, so a list index is also an index
    // into m_rows. It is negative when nothing is selected.
    const int32 index = m_list->CurrentSelection();
    return index >= 0 ? m_rows[index].get() : nullptr;
}

void PageSetupDisplayView::FontListSelection() {
    const FontListItem* row = SelectedRow();
    for (LibMenuField* menu : {m_families, m_styles, m_sizes})
        menu->SetEnabled(row != nullptr);
    if (!row)
        return;
    m_families->SetText(row->Family());
    // The styles must be those of the row's family before its style can be marked. Passing false
    // leaves the row alone, because the style and size menus still show the previous values at
    // this moment.
    FontChange(false);
    m_styles->SetText(row->Style());
    m_sizes->SetText(row->SizeText());
}

void PageSetupDisplayView::FontChange(bool updateRow) {
    // Kept in a string of its own before Clear empties the menu, so that the same style can be
    // asked for in the new family.
    const LibString marked = m_styles->Text();
    const char* family = m_families->Text();
    m_styles->Clear();
    for (int32 index = 0; index < count_font_styles(family); ++index) {
        font_style style;
        if (get_font_style(family, index, &style) == B_OK)
            m_styles->Add(style, new BMessage(kStyleChosen));
    }
    m_styles->SetText(marked);
    if (updateRow)
        UpdateListItem();
}

void PageSetupDisplayView::UpdateListItem() {
    if (FontListItem* row = SelectedRow()) {
        row->SetFont(m_families->Text(), m_styles->Text(), atoi(m_sizes->Text()));
        m_list->InvalidateItem(m_list->CurrentSelection());
    }
}

void PageSetupDisplayView::SetDefault() {
    m_shaded->SetValue(B_CONTROL_ON);
    m_border->SetValue(B_CONTROL_OFF);
}

void PageSetupDisplayView::Archive(BMessage& layout) const {
    for (size_t index = 0; index < m_rows.size(); ++index) {
        const FontKeys& keys = kRows[index].keys;
        layout.AddString(keys.family, m_rows[index]->Family().String());
        layout.AddString(keys.style, m_rows[index]->Style().String());
        layout.AddFloat(keys.size, static_cast<float>(m_rows[index]->Size()));
    }
    layout.AddBool(kShaded, m_shaded->Value() == B_CONTROL_ON);
    layout.AddBool(kBorder, m_border->Value() == B_CONTROL_ON);
}

void PageSetupDisplayView::Restore(const BMessage& layout) {
    for (size_t index = 0; index < m_rows.size(); ++index) {
        const FontKeys& keys = kRows[index].keys;
        const float size = layout.FindFloat(keys.size);
        // The size loses its fraction, so 10.5 becomes 10. Converting a float beyond the range of
        // int32 is undefined, so large sizes become 0, and so does NaN, which fails the
        // comparison.
        m_rows[index]->SetFont(layout.FindString(keys.family), layout.FindString(keys.style),
                               std::abs(size) < kLargestSize ? static_cast<int32>(size) : 0);
    }
    m_list->Invalidate();
    m_shaded->SetValue(layout.FindBool(kShaded));
    m_border->SetValue(layout.FindBool(kBorder));
}
