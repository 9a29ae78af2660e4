/*
 * Draws a lamp and a label for each program over a background picture, and holds the button that
 * asks for a restart. A row number is the index into both `kPrograms` and `m_running`, and
 * `SetRunning` translates a signature into it. Every lamp is red until `SetRunning` says
 * otherwise.
 */
#include "postinstall/PostInstallView.h"

#include "foundation/files/qResources.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/controls/BButton.h"
#include "toolkit/Colors.h"
#include "toolkit/shell/LibLayout.h"

namespace {

constexpr BRect kFirstLamp(22, 27, 38, 43);
constexpr BPoint kFirstLabel(45, 40);
constexpr float kRowPitch = 30;
constexpr float kFontSize = 12;
/// That of the picture around the button, whose corners show it.
constexpr rgb_color kBackgroundColor{208, 229, 249};

} // namespace

PostInstallView::PostInstallView(BRect frame)
    : BView(frame, "PostInstallView", B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
      m_background(qResources().GetBitmap("QF:BG_IMAGE")) {
    SetViewColor(kBackgroundColor);
    SetFont(be_bold_font);
    SetFontSize(kFontSize);
    AddChild(new BButton(LibRect(Bounds().right - 65, Bounds().bottom - 30, 60, 20), "ok_btn",
                         "Restart", new BMessage(MSG_RESTART_PROGRAMS)));
}

// Defined here, where `BBitmap` is a complete type, as the `unique_ptr` needs to delete it.
PostInstallView::~PostInstallView() = default;

void PostInstallView::SetRunning(std::string_view signature, bool running) {
    for (size_t row = 0; row < m_running.size(); ++row) {
        if (signature == kPrograms[row].signature) {
            m_running[row] = running;
            Invalidate();
        }
    }
}

void PostInstallView::Draw(BRect) {
    DrawBitmap(m_background.get(), B_ORIGIN);
    for (size_t row = 0; row < m_running.size(); ++row) {
        // Row 2 is shifted down by 60, which puts its lamp between 87 and 103 and the baseline of
        // its label at 100.
        const BPoint offset(0, kRowPitch * static_cast<float>(row));
        const BRect lamp = kFirstLamp.OffsetByCopy(offset);
        SetHighColor(m_running[row] ? green_color : red_color);
        FillEllipse(lamp);
        // Black serves both the outline and the label that follows.
        SetHighColor(black_color);
        StrokeEllipse(lamp);
        DrawString(kPrograms[row].label, kFirstLabel + offset);
    }
}
