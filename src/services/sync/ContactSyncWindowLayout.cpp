/*
 * Builds the window's controls in the constructor and its two helpers, which run top to bottom.
 * Most positions are taken from the frame of a control made earlier, so the order of creation is
 * also the order of layout: port menu, check button, user menu, scrolled settings, then the note
 * and cancel button below them. Buttons report through message codes. The controls that depend on
 * a later step, namely the user menu, cancel button and synchronize button, start disabled.
 */
#include "services/sync/ContactSyncWindow.h"

#include "model/Commands.h"
#include "platform/app/BMessage.h"
#include "platform/device/BSerialPort.h"
#include "platform/interface/controls/BBox.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BStringView.h"
#include "services/dialogs/DialogPanel.h"
#include "services/sync/PalmSyncView.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/lists/LibScrollView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

namespace {

constexpr BRect kFrame(0, 0, 300, 350);
// Taller than the whole window, 365 against 350, so the lower settings are reached by scrolling.
constexpr BRect kSettingsExtent(0, 0, 150, 365);

// Runs from the highest index down, so the last port counted heads the menu. With no ports the
// index starts at -1 and the menu stays empty. A port whose name can't be read is skipped.
void ListSerialPorts(LibMenuButton& menu) {
    for (int32 index = BSerialPort::CountDevices() - 1; index >= 0; --index) {
        if (char name[32] = {}; BSerialPort::GetDeviceName(index, name, sizeof name) == B_OK)
            menu.AddItem(name);
    }
}

} // namespace

ContactSyncWindow::ContactSyncWindow(const WindowContext& context)
    : LibWindow(kFrame, "ContactSyncWindow", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
      m_context(context) {
    SetTitle("Synchronization");
    BView* panel = AddDialogPanel(*this);

    auto* source = new LibMenuButton(BPoint(5, 4), "source", "Source / Destination", 140, 100);
    source->AddItem("PalmOS");
    panel->AddChild(source);
    AddHandheldBox(panel);
    AddButtons(panel);
}

// Apart from the box itself, positions here are in the box's own coordinates, since the controls
// become its children. The box ends at 350 - 40 = 310, above the buttons that start at 317.
void ContactSyncWindow::AddHandheldBox(BView* panel) {
    auto* box = new BBox(BRect(4, 30, kFrame.right - 5, kFrame.bottom - 40), "frame");
    box->SetLabel("PalmOS");
    panel->AddChild(box);

    m_portMenu = new LibMenuButton(BPoint(8, 14), "port", "Serial Port", 80, 170);
    ListSerialPorts(*m_portMenu);
    box->AddChild(m_portMenu);
    m_checkButton = new LibPictureButton(m_portMenu->Frame().RightTop() + BPoint(2, 0), 24, 24,
                                         "palm_check", "QF:PALM_CHECK_BUTTOM", MSG_SYNC_CHECK_PORT);
    m_checkButton->AddTip(MSG_SHOW_TIP, "Verify palm connection and retrieve user information");
    box->AddChild(m_checkButton);
    m_userMenu =
        new LibMenuButton(BPoint(8, m_portMenu->Frame().bottom + 1), "port", "User Name", 80, 120);
    m_userMenu->SetEnabled(false);
    box->AddChild(m_userMenu);

    // The 28 kept free at the bottom holds the note row, which starts 4 below the scroller and has
    // a button 18 high.
    m_settings = new PalmSyncView(BRect(8, m_userMenu->Frame().bottom + 4, box->Bounds().right - 22,
                                        box->Bounds().bottom - 28));
    auto* scroller = new LibScrollView("scroll", m_settings, B_FOLLOW_LEFT | B_FOLLOW_TOP,
                                       B_WILL_DRAW | B_FRAME_EVENTS, false, true);
    box->AddChild(scroller);
    scroller->SetDataRect(kSettingsExtent);

    const float top = scroller->Frame().bottom + 4;
    m_note = new BStringView(LibRect(8, top, 257, 15), "note", "");
    m_note->SetFontSize(10);
    box->AddChild(m_note);
    m_cancelButton = new LibPictureButton(BPoint(m_note->Frame().right + 2, top), 18, 18,
                                          "pam_check", "QF:STOP", MSG_SYNC_CANCEL);
    m_cancelButton->AddTip(MSG_SHOW_TIP, "Cancel transaction with PalmOS device");
    m_cancelButton->SetEnabled(false);
    box->AddChild(m_cancelButton);
}

// With a 300 by 350 frame, Synchronize spans 205 to 292 and Purge 110 to 200, both from 317 down
// to 340. Purge is measured from Synchronize, so moving the latter moves both.
void ContactSyncWindow::AddButtons(BView* panel) {
    const BRect sync(kFrame.right - 95, kFrame.bottom - 33, kFrame.right - 8, kFrame.bottom - 10);
    const BRect purge(sync.left - 95, sync.top, sync.left - 5, sync.bottom);
    m_purgeButton = new BButton(purge, "purge_button", "Purge", new BMessage(MSG_SYNC_PURGE));
    m_syncButton = new BButton(sync, "sync_button", "Synchronize", new BMessage(MSG_SYNC_START));
    m_syncButton->SetEnabled(false);
    panel->AddChild(m_purgeButton);
    panel->AddChild(m_syncButton);
    SetDefaultButton(m_syncButton);
}
