/*
 * Keeps two menus over the same list of names and reports the chosen positions to a target.
 * AddAddress fills both menus in step, so an index means the same name in either. A choice in the
 * first menu reaches SwapSelected through MessageReceived, which bars that entry in the second;
 * the button leads to Apply, which sends both positions and hides the window.
 */
#include "services/dialogs/SwapAddressWin.h"

#include "model/Commands.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BButton.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

namespace {

constexpr uint32 MSG_SWAP_KIND_CHOSEN = 'swap';
constexpr uint32 MSG_WITH_KIND_CHOSEN = 'with';
constexpr uint32 MSG_SWAP_PRESSED = 'swad';

constexpr float kLabelWidth = 50;
constexpr float kMenuWidth = 100;

} // namespace

// m_withMenu is placed below m_swapMenu by reading its frame, so m_swapMenu must stay declared
// first in the class.
SwapAddressWin::SwapAddressWin(BLooper* target)
    : LibWindow(BRect(0, 0, 230, 55), "SwapAddressWin", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
      m_swapMenu(new LibMenuButton({8, 2}, "swap", "Swap", kLabelWidth, kMenuWidth)),
      m_withMenu(new LibMenuButton({8, m_swapMenu->Frame().bottom + 2}, "with", "With", kLabelWidth,
                                   kMenuWidth)),
      m_target(target) {
    SetTitle("Swap Address");
    SetEscapeMessage(new BMessage(B_QUIT_REQUESTED));
    auto* button = new BButton(LibRect(m_withMenu->Frame().right + 10, 15, 55, 20), "swap", "Swap",
                               new BMessage(MSG_SWAP_PRESSED));

    auto* view = new BView(Bounds(), "view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    view->SetViewColor(theme::kPanel);
    view->AddChild(m_swapMenu);
    view->AddChild(m_withMenu);
    view->AddChild(button);
    AddChild(view);
    SetDefaultButton(button);
}

void SwapAddressWin::ClearAddresses() {
    m_swapMenu->Clear();
    m_withMenu->Clear();
}

void SwapAddressWin::AddAddress(const char* name, bool select) {
    m_swapMenu->AddItem(name, new BMessage(MSG_SWAP_KIND_CHOSEN));
    // The new entry is the last, hence the count minus one.
    if (select)
        m_swapMenu->SetItem(m_swapMenu->CountItems() - 1);
    m_withMenu->AddItem(name, new BMessage(MSG_WITH_KIND_CHOSEN));
}

void SwapAddressWin::SwapSelected() {
    // The entry barred last time is freed before the new one is barred; in the other order,
    // choosing the same entry twice would leave it enabled.
    m_withMenu->SetEnableItem(m_disabledIndex, true);
    m_disabledIndex = m_swapMenu->CurrentSelection();
    m_withMenu->SetEnableItem(m_disabledIndex, false);
    // With three entries and both menus on index 2, next is 3, which is past the end, so the
    // second menu goes to 0.
    if (m_withMenu->CurrentSelection() == m_disabledIndex) {
        const int32 next = m_disabledIndex + 1;
        m_withMenu->SetItem(next < m_withMenu->CountItems() ? next : 0);
    }
}

void SwapAddressWin::Apply() {
    BMessage choice(MSG_SWAP_ADDRESSES);
    choice.AddInt32("to", m_swapMenu->CurrentSelection());
    choice.AddInt32("from", m_withMenu->CurrentSelection());
    m_target.SendMessage(&choice);
    Hide();
}

void SwapAddressWin::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_SWAP_KIND_CHOSEN:
        SwapSelected();
        break;
    case MSG_WITH_KIND_CHOSEN:
        WithSelected();
        break;
    case MSG_SWAP_PRESSED:
        Apply();
        break;
    default:
        LibWindow::MessageReceived(message);
    }
}

bool SwapAddressWin::QuitRequested() {
    Hide();
    return false;
}
