/*
 * Shows how views follow their window when it is resized, and a bordered window floating above it.
 * Each Plate paints its name on its own colour, so the picture tells which view ended up where.
 */
#include "Gallery.h"
#include "platform/interface/Theme.h"

namespace {

class Plate : public BView {
public:
    Plate(BRect frame, const char* text, uint32 resizingMode, rgb_color color)
        : BView(frame, text, resizingMode, B_WILL_DRAW) {
        SetViewColor(color);
        SetLowColor(color);
    }

    void Draw(BRect) override {
        SetHighColor(theme::kText);
        // Centred in the top 24 pixels, the full height of the small plates.
        DrawString(Name(), BPoint(8, theme::CenteredBaseline(this, BRect(0, 0, 0, 23))));
    }
};

} // namespace

SCENE(views) {
    auto* page = new Plate({0, 0, 299, 159}, "Follows all sides", B_FOLLOW_ALL, theme::kPanel);
    page->AddChild(
        new Plate({10, 30, 289, 53}, "Left and right", B_FOLLOW_LEFT_RIGHT, theme::kField));
    page->AddChild(new Plate({180, 126, 289, 149}, "Right and bottom",
                             B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM, theme::kSelection));
    const auto window = driver::ShowInWindow(page);
    // 120 wider and 40 taller than the page: the left and right plate stretches to 10 to 409, the
    // corner plate moves to (300, 166).
    window->ResizeTo(419, 199);

    auto* tip = new BWindow({130, 180, 260, 203}, "tip", B_BORDERED_WINDOW_LOOK,
                            B_FLOATING_APP_WINDOW_FEEL, B_AVOID_FOCUS);
    tip->AddChild(new Plate(tip->Bounds(), "A bordered window", B_FOLLOW_ALL, theme::kToolTip));
    const auto shownTip = driver::Show(tip);
    gallery::Save(window.get());
}
