/*
 * Keeps the margins, page size and separations that the user enters, and shows how many pages
 * result. The entries hold lengths in the current unit, while the paper size is in points, so
 * FromPoints and Points convert between them. Most changes end in ParameterChange, which refreshes
 * the labels and the preview at once and obtains the number of pages per sheet. Inside a
 * PageSetupWindow the number of printed pages follows later through a posted message, which comes
 * back to CountPages.
 */
#include "printing/layout/PageSetupLayoutView.h"

#include "printing/layout/PageSetupWindow.h"

#include "model/settings/formats/SharedNumericData.h"
#include "model/store/ContactData.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BBox.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/interface/menus/BMenu.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/storage/BDirectory.h"
#include "printing/layout/PageSetupCommands.h"
#include "printing/layout/PageSetupLayoutThumb.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/entry/LibEditReal.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/menus/LibMenuField.h"
#include "toolkit/widgets/pictures/qBitmapView.h"

#include <utility>

#include <algorithm>
#include <cstdio>

namespace {

using namespace page_setup;
namespace keys = page_template;

struct LengthField {
    const char* key;
    const char* name;
    const char* frameName;
    const char* label;
    int32 digits;
    uint32 command;
    // SetDefault writes this without conversion and sets the unit to inches with it.
    double defaultInches;
};

/// In the order of `PageSetupLayoutView::Length`.
constexpr LengthField kFields[] = {
    {keys::kTopMargin, "top_margin", "top_frame", "Top", 6, kMarginChanged, 0.5},
    {keys::kLeftMargin, "left_margin", "left_frame", "Left", 6, kMarginChanged, 0.5},
    {keys::kRightMargin, "right_margin", "right_frame", "Right", 6, kMarginChanged, 0.5},
    {keys::kBottomMargin, "bottom_margin", "bottom_frame", "Bottom", 6, kMarginChanged, 0.5},
    {keys::kPageWidth, "page_width", "width_frame", "Width", 7, kPageSizeChanged, 7.5},
    {keys::kPageHeight, "page_height", "height_frame", "Height", 7, kPageSizeChanged, 10},
    {keys::kHorizontalSeparation, "page_horz_sep", "horiz_frame", nullptr, 6, kSeparationChanged,
     0.125},
    {keys::kVerticalSeparation, "page_vert_sep", "vert_frame", nullptr, 6, kSeparationChanged,
     0.125},
};

/// Of the area inside the margins.
constexpr struct {
    // ChangePage tells these from the sizes in page files by value: above 0 and up to 1 is a
    // share, anything else but 0 by 0 is a length in points.
    const char* label;
    float width;
    float height;
} kFractions[] = {
    {"Full Size", 1, 1},
    {"Half Size Long", 0.5f, 1},
    {"Half Size Wide", 1, 0.5f},
    {"Quater Size", 0.5f, 0.5f},
};

constexpr int32 kDecimalPlaces = 4;
constexpr int32 kPaperDecimalPlaces = 3;
constexpr float kLongestLength = 1'000'000;

constexpr float kLabelWidth = 55;
constexpr float kBoxGap = 4;
constexpr float kBoxBottom = 150;
constexpr float kRowGap = 5;

bool IsFraction(float size) {
    return size > 0 && size <= 1;
}

double ShareOf(double room, double fraction, double separation) {
    // Half of a room of 7.5 with a separation of 0.125 is 3.75 - 0.0625 = 3.6875, and two such
    // pages with the separation between them fill 7.5 again. A fraction of 1 gives the whole room,
    // as the second term is then zero.
    return room * fraction - (1 / fraction - 1) * 0.5 * separation;
}

bool ReadSize(const BNode& file, const char* name, int16& size) {
    // ReadAttr returns the number of bytes read, or a negative error.
    return file.ReadAttr(name, B_INT16_TYPE, 0, &size, sizeof size) > 0;
}

} // namespace

PageSetupLayoutView::PageSetupLayoutView(const SharedNumericData& numbers, BRect frame)
    : BView(frame, "PageSetupLayoutView", B_FOLLOW_ALL_SIDES, B_WILL_DRAW), m_numbers(numbers) {
    SetViewColor(theme::kPanel);
    const BRect margins = AddMarginBox();
    const BRect page = AddPageBox(margins.right + kBoxGap);
    m_paperLabel = AddLabel(BPoint(5, kBoxBottom + kRowGap), "paper_size");
    m_orientationLabel = AddLabel(BPoint(page.left + 8, kBoxBottom + kRowGap), "paper_orientation");

    BRect preview = Bounds().InsetByCopy(2, 2);
    preview.left = page.right + kBoxGap;
    m_previewBox = AddBox(*this, preview, "preview", "Preview");
    preview = m_previewBox->Bounds().InsetByCopy(5, 5);
    preview.top = 16;
    m_preview = new PageSetupLayoutThumb(preview);
    m_previewBox->AddChild(m_preview);

    CreatePageChoices();
    // Has to come last, since it writes to all the entries and ends in ParameterChange, which uses
    // both labels and the preview. The view has no window yet, so the count of one sheet is shown
    // directly.
    SetDefault();
}

BRect PageSetupLayoutView::AddMarginBox() {
    BBox* box = AddBox(*this, BRect(2, 2, 125, kBoxBottom), "margin", "Margin");
    BPoint place(65, 25);
    for (const Length length : {kTop, kLeft, kRight, kBottom})
        place.y = AddEntry(*box, length, place).bottom + kRowGap;
    return box->Frame();
}

BRect PageSetupLayoutView::AddPageBox(float left) {
    BBox* box = AddBox(*this, BRect(left, 2, left + 145, kBoxBottom), "page", "Page");
    m_choices = new LibMenuField(LibRect(40, 0, 101, 18), "page_choices", 10);
    box->AddChild(m_choices);
    BPoint place(65, 25);
    for (const Length length : {kPageWidth, kPageHeight})
        place.y = AddEntry(*box, length, place).bottom + kRowGap;
    AddSeparationBox(*box);
    return box->Frame();
}

void PageSetupLayoutView::AddSeparationBox(BBox& pageBox) {
    BRect frame = pageBox.Bounds().InsetByCopy(4, 4);
    frame.top = 75;
    BBox* box = AddBox(pageBox, frame, "seperation", "Separation");
    // The entries are made before the pictures, because their frames give the height at which each
    // picture stands.
    const BRect across = AddEntry(*box, kHorizontalSeparation, BPoint(61, 20));
    const BRect down = AddEntry(*box, kVerticalSeparation, BPoint(61, across.bottom + kRowGap));
    box->AddChild(
        new qBitmapView(BPoint(20, across.top), "horz_img", "QF:HORIZONTAL_MEASURE_IMAGE"));
    box->AddChild(new qBitmapView(BPoint(20, down.top), "vert_img", "QF:VERTICAL_MEASURE_IMAGE"));
}

BBox* PageSetupLayoutView::AddBox(BView& parent, BRect frame, const char* name, const char* label) {
    auto* box = new BBox(frame, name);
    box->SetLabel(label);
    parent.AddChild(box);
    return box;
}

BStringView* PageSetupLayoutView::AddLabel(BPoint leftTop, const char* name) {
    auto* label = new BStringView(LibRect(leftTop.x, leftTop.y, 130, 20), name, "");
    label->SetFontSize(10);
    AddChild(label);
    return label;
}

BRect PageSetupLayoutView::AddEntry(BView& parent, Length length, BPoint leftTop) {
    const LengthField& field = kFields[length];
    m_entries[length] = new LibEditReal(leftTop, field.name, field.digits, kDecimalPlaces);
    // Edits arrive at the window under this command, which decides whether the page choice is
    // applied again or just the preview refreshed.
    m_entries[length]->SetEditCommand(field.command);
    auto* frame = new LibEditFrame(m_entries[length], field.frameName, field.label,
                                   field.label ? kLabelWidth : 0);
    parent.AddChild(frame);
    return frame->Frame();
}

void PageSetupLayoutView::AddPageChoice(const char* label, float width, float height) {
    // The message serves twice: the menu sends it when the item is chosen, and ForcePageChange
    // reads it from the marked item.
    auto* choice = new BMessage(kPageChosen);
    choice->AddFloat(keys::kPageWidth, width);
    choice->AddFloat(keys::kPageHeight, height);
    m_choices->Add(label, choice);
}

void PageSetupLayoutView::CreatePageChoices() {
    // Zero by zero is what ChangePage takes as the sign to let the user type the size.
    AddPageChoice("Manual", 0, 0);
    m_choices->AddSeparatorItem();
    for (const auto& [label, width, height] : kFractions)
        AddPageChoice(label, width, height);

    const BPath folder = page_template::PagesFolder();
    for (const std::string& name : BDirectory(folder.Path()).EntryNames()) {
        const BNode file(BPath(folder.Path(), name.c_str()).Path());
        if (file.InitCheck() != B_OK)
            continue;
        int16 width = 0;
        int16 height = 0;
        // Both attributes are needed. A file that lacks one is reported and left out of the menu,
        // and the others are still read.
        if (ReadSize(file, "width", width) && ReadSize(file, "height", height))
            AddPageChoice(name.c_str(), width, height);
        else
            fprintf(stderr, "page file (%s) did not contain the proper attributes.\n",
                    name.c_str());
    }
}

double PageSetupLayoutView::Value(Length length) const {
    return m_entries[length]->Value();
}

int32 PageSetupLayoutView::Points(Length length) const {
    const float points = page_template::ToPoints(static_cast<float>(Value(length)), m_unit);
    // Negative lengths become 0, as SetPage requires, and the upper limit keeps the conversion and
    // the sums in the preview within int32. The fraction of a point is dropped.
    return static_cast<int32>(std::clamp(points, 0.0f, kLongestLength));
}

double PageSetupLayoutView::FromPoints(double points) const {
    const double inches = points / page_template::kPointsPerInch;
    return m_unit == page_template::kInches ? inches : inches * page_template::kCentimetersPerInch;
}

void PageSetupLayoutView::SetPaperSize(int32 width, int32 height) {
    m_paperWidth = width;
    m_paperHeight = height;
}

void PageSetupLayoutView::SetDecimalSeparator(char separator) {
    for (LibEditReal* entry : m_entries)
        entry->SetDecimalSeparator(separator);
}

void PageSetupLayoutView::ChangePage(const BMessage& choice) {
    float width = choice.FindFloat(keys::kPageWidth);
    float height = choice.FindFloat(keys::kPageHeight);
    // A manual size keeps the numbers already in the entries and just unlocks them. It returns
    // without a refresh, which is why MarginChange calls ParameterChange itself.
    const bool manual = width == 0 && height == 0;
    m_entries[kPageWidth]->SetEditable(manual);
    m_entries[kPageHeight]->SetEditable(manual);
    if (manual)
        return;

    if (IsFraction(width) && IsFraction(height)) {
        // The shares are written for portrait. In landscape a page of 0.5 by 1 becomes 1 by 0.5,
        // so it is still halved across the longer side of the paper.
        if (!m_portrait)
            std::swap(width, height);
        // The paper is brought to the current unit before the margins are taken off. Margins wider
        // than the paper give a negative size, which Points turns into 0, so that no page fits.
        const double across = FromPoints(m_paperWidth) - Value(kLeft) - Value(kRight);
        const double down = FromPoints(m_paperHeight) - Value(kTop) - Value(kBottom);
        m_entries[kPageWidth]->SetValue(ShareOf(across, width, Value(kHorizontalSeparation)));
        m_entries[kPageHeight]->SetValue(ShareOf(down, height, Value(kVerticalSeparation)));
    } else {
        m_entries[kPageWidth]->SetValue(FromPoints(width));
        m_entries[kPageHeight]->SetValue(FromPoints(height));
    }
    ParameterChange();
}

void PageSetupLayoutView::ForcePageChange() {
    // Without a marked item the page size stays as it is.
    if (const BMenuItem* marked = m_choices->Menu()->FindMarked())
        ChangePage(*marked->Message());
}

void PageSetupLayoutView::MarginChange() {
    // A page that is a share of the paper depends on the margins and separations, so it is
    // computed anew before the preview is drawn.
    ForcePageChange();
    ParameterChange();
}

void PageSetupLayoutView::UnitsChanged(int32 unit) {
    // Converting twice would spoil the lengths, so a repeated choice of the same unit must do
    // nothing. PageSetupWindow::SetDefault counts on this when it calls in after the entries are
    // already in inches.
    if (unit == m_unit)
        return;
    const double factor = unit == page_template::kInches ? page_template::kInchesPerCentimeter
                                                         : page_template::kCentimetersPerInch;
    for (LibEditReal* entry : m_entries)
        entry->SetValue(entry->Value() * factor);
    // Set after the entries are converted and before ParameterChange, which reads them in this
    // unit. Half an inch now stands as 1.27 centimeters.
    m_unit = unit;
    ParameterChange();
}

void PageSetupLayoutView::ParameterChange() {
    // Held while the shared format is read. The number of decimals is changed in a local format.
    const ContactData lock;
    qLocaleNumeric format = m_numbers.Format();
    format.SetDecimalPlaces(kPaperDecimalPlaces);

    LibString text;
    m_paperLabel->SetText(text.Formatted("%s : %s x %s", "Paper",
                                         format.Format(FromPoints(m_paperWidth)).String(),
                                         format.Format(FromPoints(m_paperHeight)).String()));
    m_orientationLabel->SetText(
        text.Formatted("%s : %s", "Orientation", m_portrait ? "Portrait" : "Landscape"));

    // The values fill Sheet by position, so they must keep the order of its members: paper, then
    // top, left, right, bottom, then page and separations. All are int32, and the compiler would
    // not notice two that changed places.
    m_pageCount = m_preview->SetPage({m_paperWidth, m_paperHeight, Points(kTop), Points(kLeft),
                                      Points(kRight), Points(kBottom), Points(kPageWidth),
                                      Points(kPageHeight), Points(kHorizontalSeparation),
                                      Points(kVerticalSeparation)});
    // The count is of the pages that printing gives, and not only of those on one sheet.
    if (!dynamic_cast<const PageSetupWindow*>(Window()))
        ShowCount(m_pageCount);
    else if (!std::exchange(m_countPosted, true))
        Window()->PostMessage(page_setup::kCountPages);
}

void PageSetupLayoutView::CountPages() {
    // Cleared before the count, so that a change made from now on posts a new request. Until then,
    // several changes share the one already posted.
    m_countPosted = false;
    const auto* window = dynamic_cast<const PageSetupWindow*>(Window());
    // When not even one page fits on the sheet, 0 is shown without laying anything out.
    ShowCount(m_pageCount != 0 && window ? window->PrintedPages() : m_pageCount);
}

void PageSetupLayoutView::ShowCount(int32 pages) {
    m_previewBox->SetLabel(
        LibString().Formatted("%s (%d %s)", "Preview", pages, pages == 1 ? "page" : "pages"));
}

// Relies on the count for one sheet, which MarginChange brings up to date before it returns, and
// not on the posted count of printed pages.
bool PageSetupLayoutView::Validate() {
    // A click on a button does not end the editing of an entry.
    MarginChange();
    if (m_pageCount == 0)
        page_template::WarnThatNoPageFits();
    return m_pageCount != 0;
}

void PageSetupLayoutView::SetDefault() {
    for (int length = 0; length < kLengthCount; ++length)
        m_entries[length]->SetValue(kFields[length].defaultInches);
    // Set directly, because UnitsChanged would convert the defaults just written.
    m_unit = page_template::kInches;
    ParameterChange();
}

void PageSetupLayoutView::Archive(BMessage& layout) const {
    layout.AddString(keys::kPageChoice, m_choices->Text());
    // Stored in the unit on display, so the numbers mean something only beside the unit that
    // PageSetupWindow::Archive adds.
    for (int length = 0; length < kLengthCount; ++length)
        layout.AddFloat(kFields[length].key, static_cast<float>(m_entries[length]->Value()));
}

void PageSetupLayoutView::Restore(const BMessage& layout) {
    // The separator's label is empty too.
    if (const LibString choice = layout.FindString(keys::kPageChoice); !choice.IsEmpty())
        m_choices->SetText(choice);
    for (int length = 0; length < kLengthCount; ++length)
        m_entries[length]->SetValue(layout.FindFloat(kFields[length].key));
    // Comes after the lengths, since a page choice that is a share is worked out from the restored
    // margins. It replaces the stored page size with one that suits the present paper.
    MarginChange();
}
