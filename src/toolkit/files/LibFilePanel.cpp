/*
 * Extends the system file panel with a type filter, a radio menu of formats, and saving and
 * restoring of its place. The public constructors reduce their kinds of target to a messenger and
 * meet in the private one, which hands the filter's address to the base class. When the panel
 * replies, the SendMessage hook adds the marked format before the base class sends the message.
 */
#include "toolkit/files/LibFilePanel.h"

#include "foundation/files/LibFile.h"
#include "platform/app/BApplication.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/menus/BMenuBar.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/support/BAutolock.h"

// The last two arguments make the panel non-modal and keep it open after a choice, so the owner
// can still read the selection from it.
LibFilePanel::LibFilePanel(file_panel_mode mode, const BMessenger& target, const BMessage& reply,
                           uint32 nodeFlavors, bool multipleSelection)
    : BFilePanel(mode, &target, nullptr, nodeFlavors, multipleSelection, &reply, &refFilter, false,
                 false) {}

// A null handler with a looper addresses the looper's preferred handler.
LibFilePanel::LibFilePanel(file_panel_mode mode, BLooper* target, uint32 command,
                           uint32 nodeFlavors, bool multipleSelection)
    : LibFilePanel(mode, BMessenger(nullptr, target ? target : be_app), BMessage(command),
                   nodeFlavors, multipleSelection) {}

LibFilePanel::LibFilePanel(file_panel_mode mode, const BMessenger* target, uint32 command,
                           uint32 nodeFlavors, bool multipleSelection)
    : LibFilePanel(mode, target ? *target : BMessenger(be_app), BMessage(command), nodeFlavors,
                   multipleSelection) {}

// The window's thread uses the filter and the hook, so it has to end before they do.
LibFilePanel::~LibFilePanel() {
    Hide();
    // Quit requires the lock. Called from another thread, it returns once the window's thread has
    // ended.
    if (BWindow* window = Window(); window && window->Lock())
        window->Quit();
}

void LibFilePanel::AddFormatMenuItem(const char* label, bool marked) {
    BWindow* window = Window();
    if (!window)
        return;
    // The views belong to the window's thread, so the menu may be changed only under the lock.
    const BAutolock lock(window);
    // Built on the first call, so a panel without formats shows no empty menu. The bar owns it
    // afterwards.
    if (!m_formatMenu) {
        auto* bar = dynamic_cast<BMenuBar*>(window->FindView("MenuBar"));
        if (!bar)
            return;
        m_formatMenu = new BMenu("Format");
        m_formatMenu->SetRadioMode(true);
        bar->AddItem(m_formatMenu);
    }
    auto* item = new BMenuItem(label, nullptr);
    m_formatMenu->AddItem(item);
    // Marked after it is added, because the radio menu can unmark the other items only once this
    // one belongs to it. If two formats are added as marked, the later one wins.
    item->SetMarked(marked);
}

void LibFilePanel::SendMessage(const BMessenger* target, BMessage* message) {
    // Without a menu or a marked item the reply goes out with no "marked" field.
    if (const BMenuItem* format = m_formatMenu ? m_formatMenu->FindMarked() : nullptr)
        message->AddString("marked", format->Label());
    BFilePanel::SendMessage(target, message);
}

// A null path or one without a ref leaves the shown folder as it is. With parent set,
// /boot/home/a.txt shows /boot/home.
void LibFilePanel::SetPanelDirectory(const char* path, bool parent) {
    entry_ref ref;
    if (!path || !LibGetEntryRef(path, ref))
        return;
    const entry_ref folder = parent ? LibGetParentRef(ref) : ref;
    SetPanelDirectory(&folder);
}

void LibFilePanel::SetPanelDirectory(directory_which which) {
    if (BPath path; find_directory(which, &path) == B_OK)
        SetPanelDirectory(path.Path());
}

void LibFilePanel::SetToParentDirectory() {
    entry_ref shown;
    GetPanelDirectory(&shown);
    SetPanelDirectory(shown.Path(), true);
}

void LibFilePanel::GetState(lib_panel_state& state) {
    Rewind();
    GetPanelDirectory(&state.directory);
    // Without a window the caller's frame keeps its former value.
    if (const BWindow* window = Window())
        state.frame = window->Frame();
}

void LibFilePanel::SetState(const lib_panel_state& state) {
    SetPanelDirectory(&state.directory);
    if (BWindow* window = Window()) {
        // A stored frame of (100, 50, 250, 300) gives a size of 150 by 250 and then a move to
        // (100, 50).
        window->ResizeTo(state.frame.Width(), state.frame.Height());
        window->MoveTo(state.frame.LeftTop());
    }
}
