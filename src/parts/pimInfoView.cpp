/*
 * Turns a contact into titled pages of label and text rows, and paints one page at a time.
 * `SetContact` builds all the pages at once from the contact and the settings, so that drawing and
 * page turning work on copies alone. The box's label shows the title of the current page, and
 * doubles as the memory of which page to open for the next contact. A click in the bottom right
 * corner turns the page.
 */
#include "parts/pimInfoView.h"

#include <algorithm>
#include <unordered_map>

#include "model/context/FormatContext.h"
#include "model/records/pimContact.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "parts/KindLabel.h"
#include "platform/interface/Theme.h"
#include "toolkit/Colors.h"

namespace {

using Pages = std::vector<pimInfoView::Page>;

constexpr char kNameTitle[] = "Name";
// With the first baseline at 22 and rows 15 apart, five rows sit at 22, 37, 52, 67 and 82, within
// the height of 90. A sixth would fall at 97.
constexpr int32 kRowsPerPage = 5;

constexpr float kLabelLeft = 5;
constexpr float kDivider = 80;
constexpr float kTextLeft = 85;
constexpr float kFirstBaseline = 22;
constexpr float kRowHeight = 15;
constexpr float kCornerSize = 15;
constexpr rgb_color kPaperGrey = {240, 240, 240};
constexpr rgb_color kDividerGrey = {72, 72, 72};

LibString Joined(LibString first, const char* separator, const LibString& second) {
    first += separator;
    first += second;
    return first;
}

void AddNamePage(Pages& pages, const pimName& name) {
    pages.push_back({kNameTitle,
                     {{"Prefix", name.Prefix()},
                      {"First", name.First()},
                      {"Middle", name.Middle()},
                      {"Last", name.Last()},
                      {"Suffix", name.Suffix()}}});
}

void AddAddressPage(Pages& pages, const pimAddress& address) {
    pages.push_back({"Address",
                     {{"Company", address.Company()},
                      {"Address", address.Street1()},
                      {"", address.Street2()},
                      {"City, State", Joined(address.City(), ", ", address.State())},
                      {"Postal, Country", Joined(address.PostalCode(), ", ", address.Country())}}});
}

/// The rows of the page for a list's entry at `index`, which may be the first of a new page.
std::vector<pimInfoView::Row>& RowsFor(Pages& pages, const char* title, int32 index) {
    // Entries 0 to 4 share a page and entry 5 opens the next. Index 0 opens one too, so `back` has
    // a page to return and a list never continues on a page of another kind.
    if (index % kRowsPerPage == 0)
        pages.push_back({title, {}});
    return pages.back().rows;
}

void AddEmailPages(Pages& pages, const pimEmailList& emails) {
    for (int32 index = 0; const pimEmail* email : emails)
        RowsFor(pages, "E-mail", index++).push_back({"E-mail", email->Address()});
}

void AddTelephonePages(const FormatContext& context, Pages& pages,
                       const pimPhoneNumberList& numbers) {
    const pimPhoneLocaleList& kinds = context.phoneKinds.Kinds();
    // Counts the numbers met so far of each kind. A missing key starts at 0, so `KindLabel` gets 0
    // for the first number of a kind and 1 for the second.
    std::unordered_map<uint32, int32> ofKind;
    for (int32 index = 0; const pimPhoneNumber* number : numbers) {
        auto& rows = RowsFor(pages, "Telephone", index++);
        if (const pimPhoneLocale* kind = kinds.FindByUid(number->Uid()))
            rows.push_back(
                {KindLabel(kind->Name(), ofKind[kind->Uid()]++), number->GetNumber('x')});
    }
}

LibString Stamp(const FormatContext& context, const LibDateTime& moment) {
    return Joined(context.date.Format().Format(moment.Date()), " @ ",
                  context.time.Format().Format(moment.Time()));
}

// The name page and the page of dates do not depend on what the contact holds, so the result has
// at least two pages and index 0 is the name.
Pages Summarise(const FormatContext& context, const pimContact& contact) {
    Pages pages;
    AddNamePage(pages, contact.Name());
    for (const pimAddress* address : contact.Addresses())
        AddAddressPage(pages, *address);
    AddEmailPages(pages, contact.Emails());
    AddTelephonePages(context, pages, contact.PhoneNumbers());
    pages.push_back({"Dates",
                     {{"Created", Stamp(context, contact.Created())},
                      {"Modified", Stamp(context, contact.LastModified())}}});
    return pages;
}

} // namespace

pimInfoView::pimInfoView(const FormatContext& context, BPoint leftTop, float width,
                         const char* name)
    : BBox(BRect(leftTop, leftTop + BPoint(width, kHeight)), name), m_context(context) {
    SetLabel(kNameTitle);
    SetFont(be_plain_font);
    SetFontSize(10);
}

void pimInfoView::SetContact(const pimContact* contact) {
    m_pages.clear();
    // Null ends here with no pages, index 0 and uid 0. The box's label keeps its old title, so the
    // next contact can still open on that page.
    m_pageIndex = 0;
    m_uid = contact ? contact->Uid() : 0;
    if (!contact)
        return;

    m_pages = Summarise(m_context, *contact);
    // The label holds the title that `ShowTitle` set last. The first page of that title wins: from
    // a second "Telephone" page, the next contact opens on its first one. Without a match the
    // index stays 0.
    const auto same = std::ranges::find(m_pages, LibString(Label()), &Page::title);
    if (same != m_pages.end())
        m_pageIndex = static_cast<int32>(same - m_pages.begin());
    ShowTitle();
}

const pimInfoView::Page* pimInfoView::CurrentPage() const {
    return m_pages.empty() ? nullptr : &m_pages[m_pageIndex];
}

void pimInfoView::NextPage() {
    // Without pages the index goes from 0 to 1, which is not below a depth of 0, and so returns to
    // 0.
    if (++m_pageIndex >= Depth())
        m_pageIndex = 0;
}

void pimInfoView::MouseDown(BPoint where) {
    if (where.x > Bounds().right - kCornerSize && where.y > Bounds().bottom - kCornerSize) {
        NextPage();
        ShowTitle();
    }
}

void pimInfoView::ShowTitle() {
    if (const Page* page = CurrentPage())
        SetLabel(page->title);
}

void pimInfoView::Draw(BRect updateRect) {
    BRect inner = Bounds().InsetByCopy(2, 2);
    inner.top += 5;
    EraseRect(inner, white_color);
    EraseRect(BRect(inner.left, inner.top, kDivider, inner.bottom), kPaperGrey);
    AddLine({kDivider, inner.top}, {kDivider, inner.bottom}, kDividerGrey);
    if (const Page* page = CurrentPage())
        DrawRows(*page, inner);
    if (Depth() > 1)
        DrawCorner(inner.RightBottom());
    // Comes last, so that the areas filled above cannot cover what the base class paints.
    BBox::Draw(updateRect);
}

void pimInfoView::DrawRows(const Page& page, BRect inner) {
    const auto draw = [this](const LibString& text, BPoint start, float right, rgb_color color,
                             rgb_color background) {
        SetHighColor(color);
        SetLowColor(background);
        DrawString(Font().Truncated(text.String(), right - start.x).c_str(), start);
    };
    float y = kFirstBaseline;
    for (const Row& row : page.rows) {
        // At a height of 90, `inner.bottom` is 88 and the limit is 73, so only the fifth row, at
        // 82, is beside the corner. Its text ends 16 short of the edge to stay clear of the fold.
        const bool besideCorner = y > inner.bottom - kCornerSize;
        draw(row.label, {kLabelLeft, y}, kDivider, red_color, kPaperGrey);
        draw(row.text, {kTextLeft, y}, inner.right - (besideCorner ? kCornerSize + 1 : 0),
             black_color, white_color);
        y += kRowHeight;
    }
}

// `corner` is the bottom right point of the paper. The triangle fills the upper left half of a 15
// by 15 square there, and the other half keeps the background.
void pimInfoView::DrawCorner(BPoint corner) {
    const BPoint top = corner - BPoint(0, kCornerSize);
    const BPoint tip = corner - BPoint(kCornerSize, kCornerSize);
    const BPoint left = corner - BPoint(kCornerSize, 0);
    SetHighColor(kPaperGrey);
    FillTriangle(top, tip, left);
    SetHighColor(black_color);
    StrokeTriangle(top, tip, left);

    rgb_color shade = dark_grey_color;
    // Ten lines parallel to the diagonal, the first close to it and the last close to `tip`. Each
    // is lighter than the one before, since a tint below 1 lightens.
    for (float step = 2; step <= 11; ++step) {
        AddLine({tip.x + 1, corner.y - step}, {corner.x - step, tip.y + 1}, shade);
        shade = tint_color(shade, 0.85f);
    }
}
