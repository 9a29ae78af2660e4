/*
 * Works out how many pages fit on a sheet and draws the sheet to scale. SetPage stores the
 * measures and both counts and asks for a redraw, and Draw later uses them, so the picture and the
 * returned number agree.
 */
#include "printing/layout/PageSetupLayoutThumb.h"

#include "platform/interface/Theme.h"
#include "toolkit/Colors.h"

#include <algorithm>

namespace {

int32 CountFitting(int32 room, int32 page, int32 separation) {
    // The last page needs no separation after it, so one is added to the room: 540 points with
    // pages of 265 and a separation of 9 give 549 / 274 = 2. The tests rule out division by zero,
    // and a negative count when the margins exceed the paper.
    return page < 1 || page > room ? 0 : (room + separation) / (page + separation);
}

} // namespace

PageSetupLayoutThumb::PageSetupLayoutThumb(BRect frame)
    : BView(frame, "PageSetupLayoutThumb", B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS) {
    SetViewColor(theme::kPanel);
}

int32 PageSetupLayoutThumb::SetPage(const Sheet& sheet) {
    m_sheet = sheet;
    m_across = CountFitting(sheet.paperWidth - sheet.left - sheet.right, sheet.pageWidth,
                            sheet.horizontalSeparation);
    m_down = CountFitting(sheet.paperHeight - sheet.top - sheet.bottom, sheet.pageHeight,
                          sheet.verticalSeparation);
    Invalidate();
    return m_across * m_down;
}

float PageSetupLayoutThumb::Scale() const {
    // The smaller ratio keeps the proportions and lets both sides fit. The pixel taken off leaves
    // space for the shadow. Draw returns early for paper without a size, which would divide by
    // zero here.
    return std::min((Bounds().Width() - 1) / static_cast<float>(m_sheet.paperWidth),
                    (Bounds().Height() - 1) / static_cast<float>(m_sheet.paperHeight));
}

BRect PageSetupLayoutThumb::ToView(int32 left, int32 top, int32 width, int32 height) const {
    const auto scaled = [scale = Scale()](int32 points) {
        return static_cast<float>(points) * scale;
    };
    return BRect(scaled(left), scaled(top), scaled(left + width), scaled(top + height))
        .OffsetByCopy((Bounds().Width() - 1 - scaled(m_sheet.paperWidth)) * 0.5f,
                      (Bounds().Height() - 1 - scaled(m_sheet.paperHeight)) * 0.5f);
}

void PageSetupLayoutThumb::Draw(BRect) {
    if (m_sheet.paperWidth < 1 || m_sheet.paperHeight < 1)
        return;
    const BRect paper = ToView(0, 0, m_sheet.paperWidth, m_sheet.paperHeight);
    SetHighColor(shadow_color);
    FillRect(paper.OffsetByCopy(1, 1));
    SetHighColor(white_color);
    FillRect(paper);
    SetHighColor(black_color);
    StrokeRect(paper);

    SetHighColor(Q_GREY_COLOR);
    StrokeRect(ToView(m_sheet.left, m_sheet.top, m_sheet.paperWidth - m_sheet.left - m_sheet.right,
                      m_sheet.paperHeight - m_sheet.top - m_sheet.bottom));
    SetHighColor(Q_DARK_GREY_COLOR);
    DrawPages();
}

void PageSetupLayoutThumb::DrawPages() {
    const int32 stepX = m_sheet.pageWidth + m_sheet.horizontalSeparation;
    const int32 stepY = m_sheet.pageHeight + m_sheet.verticalSeparation;
    // Of pages that begin on the same pixel, one is enough.
    const auto stride = [scale = Scale()](int32 step) {
        // At a scale of 0.2 and a step of 1 point this gives 5, so every fifth page is drawn. The
        // step is at least 1 here, as a loop runs only if a page fits.
        return std::max(1, static_cast<int32>(1 / (scale * static_cast<float>(step))));
    };
    for (int32 row = 0; row < m_down; row += stride(stepY)) {
        for (int32 column = 0; column < m_across; column += stride(stepX)) {
            StrokeRect(ToView(m_sheet.left + column * stepX, m_sheet.top + row * stepY,
                              m_sheet.pageWidth, m_sheet.pageHeight));
        }
    }
}
