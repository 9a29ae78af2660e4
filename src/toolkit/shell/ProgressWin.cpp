#include "toolkit/shell/ProgressWin.h"

#include "foundation/text/LibString.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BStatusBar.h"
#include "platform/support/BAutolock.h"

namespace {

constexpr uint32 kRepaintDue = 'prpt';
constexpr bigtime_t kRepaintInterval = 40'000;

} // namespace

ProgressWin::ProgressWin()
    : LibWindow(BRect(0, 0, 250, 34), "ProgressWin", B_TITLED_WINDOW_LOOK,
                B_FLOATING_APP_WINDOW_FEEL, B_NOT_CLOSABLE | B_NOT_ZOOMABLE | B_NOT_RESIZABLE),
      m_bar(new BStatusBar(Bounds().InsetByCopy(3, 0), "bar", "construct_label")) {
    SetTitle("Status");
    auto* background = new BView(Bounds(), "view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    background->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
    m_bar->SetFontSize(10);
    background->AddChild(m_bar);
    AddChild(background);
}

void ProgressWin::SetRange(int maximum, const char* label) {
    const BAutolock lock(this);
    m_bar->Reset(label);
    m_bar->SetMaxValue(static_cast<float>(maximum));
}

void ProgressWin::Update(const char* text, float delta) {
    const BAutolock lock(this);
    // Otherwise the caller would wait for one repaint with every record.
    if (!m_holdsRepaints) {
        m_holdsRepaints = true;
        DisableUpdates();
        StartTimer(BMessage(kRepaintDue), this, kRepaintInterval);
    }
    LibString counter;
    counter.Formatted("%d/%d", static_cast<int>(m_bar->CurrentValue()) + 1,
                      static_cast<int>(m_bar->MaxValue()));
    m_bar->Update(delta, text, counter);
}

void ProgressWin::MessageReceived(BMessage* message) {
    if (message->what == kRepaintDue)
        Repaint();
    else
        LibWindow::MessageReceived(message);
}

void ProgressWin::Repaint() {
    m_holdsRepaints = false;
    EnableUpdates();
    UpdateIfNeeded();
}
