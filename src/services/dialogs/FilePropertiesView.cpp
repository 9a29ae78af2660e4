/*
 * Draws a grey column of fixed labels with the current values beside it. SetValues replaces all
 * the values at once and asks for a redraw.
 */
#include "services/dialogs/FilePropertiesView.h"

#include "platform/interface/Theme.h"
#include "toolkit/Colors.h"

namespace {

// In the order of Texts: Draw pairs label and value by index, so a new row must be added to both.
constexpr const char* kLabels[] = {"File Size",     "Number of Items", "Created",
                                   "Last Modified", "Percent Used",    "Database Version"};
constexpr rgb_color kLabelColumnColor{200, 200, 200};
constexpr float kLabelColumnWidth = 100;
constexpr float kFirstBaseline = 15;
constexpr float kRowHeight = 18;

} // namespace

FilePropertiesView::FilePropertiesView(BRect frame)
    : BView(frame, "view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW) {
    SetViewColor(theme::kPanel);
    SetFontSize(10);
}

void FilePropertiesView::SetValues(Texts values) {
    m_values = std::move(values);
    Invalidate();
}

void FilePropertiesView::Draw(BRect) {
    SetHighColor(kLabelColumnColor);
    FillRect(BRect(0, 0, kLabelColumnWidth, Bounds().bottom));
    SetHighColor(black_color);
    for (size_t row = 0; row < m_values.size(); ++row) {
        // Row 0 sits at 15 and row 5 at 15 + 5 * 18 = 105.
        const float baseline = kFirstBaseline + kRowHeight * static_cast<float>(row);
        // Text edges are blended with the low colour, so it has to match the background of each
        // column.
        SetLowColor(kLabelColumnColor);
        DrawString(kLabels[row], BPoint(8, baseline));
        SetLowColor(ViewColor());
        DrawString(m_values[row], BPoint(kLabelColumnWidth + 5, baseline));
    }
}
