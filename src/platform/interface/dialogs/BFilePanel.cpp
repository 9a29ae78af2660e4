/*
 * Fronts a chooser window that runs in its own thread and can quit before the panel does. The
 * panel reaches it through a messenger, which LockedWindow turns into a locked pointer for the
 * length of a call. Once the window has quit, setters do nothing and queries report a hidden panel
 * or the end of the entries. The window calls back into the panel's hooks.
 */
#include "platform/interface/dialogs/BFilePanel.h"

#include "platform/app/BApplication.h"
#include "platform/interface/dialogs/FilePanelWindow.h"

namespace {

/// The panel's window, locked for a scope; false when it has quit.
class LockedWindow {
public:
    // The pointer is read only once the lock is held, so the window cannot quit in between. A
    // failed lock leaves null, and then there is nothing to unlock.
    explicit LockedWindow(const BMessenger& window)
        : m_window(window.LockTarget() ? static_cast<FilePanelWindow*>(window.Target()) : nullptr) {
    }
    // A copy would unlock the window a second time.
    LockedWindow(const LockedWindow&) = delete;
    LockedWindow& operator=(const LockedWindow&) = delete;
    ~LockedWindow() {
        if (m_window)
            m_window->Unlock();
    }

    explicit operator bool() const { return m_window != nullptr; }
    FilePanelWindow* operator->() const { return m_window; }

private:
    FilePanelWindow* m_window;
};

} // namespace

BFilePanel::BFilePanel(file_panel_mode mode, const BMessenger* target, const entry_ref* directory,
                       uint32 nodeFlavors, bool multipleSelection, const BMessage* message,
                       BRefFilter* filter, bool modal, bool hideWhenDone) {
    const BMessage usual(mode == B_SAVE_PANEL ? B_SAVE_REQUESTED : B_REFS_RECEIVED);
    // The window keeps a reference to this panel for its hooks, so the panel must stay at one
    // address while the window lives.
    m_window = BMessenger(
        new FilePanelWindow(*this, {.mode = mode,
                                    .target = target ? *target : BMessenger(be_app),
                                    .message = message ? *message : usual,
                                    .nodeFlavors = nodeFlavors != 0 ? nodeFlavors : B_FILE_NODE,
                                    .multipleSelection = multipleSelection,
                                    .filter = filter,
                                    .modal = modal,
                                    .hideWhenDone = hideWhenDone}));
    SetPanelDirectory(directory);
}

BFilePanel::~BFilePanel() {
    // Quit() needs the lock and ends the window with it, so there must be no Unlock() afterwards
    // as LockedWindow would do.
    if (m_window.LockTarget())
        Window()->Quit();
}

void BFilePanel::Show() {
    if (const LockedWindow window{m_window})
        window->Show();
}

void BFilePanel::Hide() {
    if (const LockedWindow window{m_window})
        window->Hide();
}

bool BFilePanel::IsShowing() const {
    const LockedWindow window(m_window);
    return window && !window->IsHidden();
}

BWindow* BFilePanel::Window() const {
    return static_cast<BWindow*>(m_window.Target());
}

void BFilePanel::SetButtonLabel(file_panel_button button, const char* label) {
    if (const LockedWindow window{m_window})
        window->SetButtonLabel(button, label);
}

void BFilePanel::SetSaveText(const char* name) {
    if (const LockedWindow window{m_window})
        window->SetFileName(name);
}

void BFilePanel::SetPanelDirectory(const entry_ref* directory) {
    // Null is passed on as a null path, which SetFolder() ignores, so the current folder stays.
    SetPanelDirectory(directory ? directory->Path() : nullptr);
}

void BFilePanel::SetPanelDirectory(const char* path) {
    if (const LockedWindow window{m_window})
        window->SetFolder(path);
}

void BFilePanel::GetPanelDirectory(entry_ref* directory) const {
    // The caller's entry is left untouched when the window has quit.
    if (const LockedWindow window{m_window})
        *directory = window->Folder();
}

void BFilePanel::Rewind() {
    if (const LockedWindow window{m_window})
        window->Rewind();
}

status_t BFilePanel::GetNextSelectedRef(entry_ref* ref) {
    const LockedWindow window(m_window);
    return window ? window->GetNextChosen(ref) : B_ENTRY_NOT_FOUND;
}

void BFilePanel::SendMessage(const BMessenger* target, BMessage* message) {
    // Both open and save results pass through here, which lets a subclass change or withhold them.
    target->SendMessage(message);
}
