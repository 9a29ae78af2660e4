/*
 * Runs the chooser's window: it shows a folder, tracks which entries are chosen, and turns a
 * selection or a typed name into a result message. Commands arrive in MessageReceived(), and
 * Confirm() decides what the name field and the list mean together. Results leave through Send(),
 * which normally hides the window, and Hide() then sends the B_CANCEL notice even after a choice.
 * While m_nameSetAside holds a value, the name field names a new folder and the file name waits
 * there.
 */
#include "platform/interface/dialogs/FilePanelWindow.h"

#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/interface/dialogs/BAlert.h"
#include "platform/interface/dialogs/FolderList.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/text/BTextView.h"
#include "platform/storage/BDirectory.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/FindDirectory.h"
#include "platform/support/BAutolock.h"

namespace {

// Receivers strip the spaces too, so this is the name that may get overwritten.
std::string Stripped(std::string text) {
    // For a text of spaces only, the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

BPath Resolve(const entry_ref& folder, const std::string& typed) {
    // "~/notes" becomes the home folder plus "/notes". "~notes" is not expanded and counts as a
    // name in the current folder.
    if (typed == "~" || typed.starts_with("~/")) {
        BPath home;
        find_directory(B_USER_DIRECTORY, &home);
        return BPath((home.Path() + typed.substr(1)).c_str());
    }
    return typed.starts_with('/') ? BPath(typed.c_str()) : BPath(folder.Path(), typed.c_str());
}

bool IsFolder(const char* path) {
    // The second argument follows links, so a link to a folder counts as a folder.
    return path && *path && BEntry(path, true).IsDirectory();
}

// Returns only after the user has answered; the alert then deletes itself.
void Complain(const std::string& text) {
    (new BAlert("", text.c_str(), "OK", nullptr, nullptr, B_WIDTH_AS_USUAL, B_STOP_ALERT))->Go();
}

std::string Quoted(const char* name) {
    return std::string("“") + name + "”";
}

} // namespace

void FilePanelWindow::SetFolder(const char* path) {
    if (!IsFolder(path))
        return;
    m_folder = entry_ref(BPath(path).Path());
    // A hidden window only notes the folder, because Show() reads it anyway.
    if (!IsHidden())
        Reload();
}

void FilePanelWindow::SetFileName(const char* name) {
    // Kept apart from the field, so that ChooseTyped() can restore it after a typed path has led
    // to another folder.
    m_proposedName = name ? name : "";
    m_name->SetText(name);
    m_name->SelectAll();
}

status_t FilePanelWindow::GetNextChosen(entry_ref* ref) {
    if (m_nextChosen >= m_chosen.size())
        return B_ENTRY_NOT_FOUND;
    *ref = m_chosen[m_nextChosen++];
    return B_OK;
}

void FilePanelWindow::Show() {
    const BAutolock lock(this);
    // Calls do not add up: on a visible window this only activates it, and leaves the typed name
    // and the selection alone.
    if (IsHidden()) {
        Reload();
        // A name or a path may be typed at once, as in the desktop's own file boxes.
        if (!IsSaving())
            m_name->SetText("");
        m_name->SelectAll();
        m_name->MakeFocus();
        BWindow::Show();
    }
    Activate();
}

void FilePanelWindow::Hide() {
    const BAutolock lock(this);
    // Keeps a repeated call from sending a second B_CANCEL.
    if (IsHidden())
        return;
    BWindow::Hide();
    // Otherwise the next Show() would still find the window naming a folder.
    EndNewFolder();

    // The copy carries the caller's own fields along; its original code moves to "old_what".
    BMessage notice(m_options.message);
    notice.what = B_CANCEL;
    notice.AddInt32("old_what", static_cast<int32>(m_options.message.what));
    notice.AddPointer("source", &m_panel);
    m_options.target.SendMessage(&notice);
    m_panel.WasHidden();
}

bool FilePanelWindow::QuitRequested() {
    // Closing the window only hides it, and refusing to quit keeps it ready for the next Show().
    Hide();
    return false;
}

void FilePanelWindow::DispatchMessage(BMessage* message, BHandler* handler) {
    // Null for anything but a key press, which switches off all the key tests below.
    const char* bytes = message->what == B_KEY_DOWN ? message->FindString("bytes") : nullptr;
    if (bytes && bytes[0] == B_ESCAPE) {
        Dismiss();
        return;
    }
    // Only in the list; in the name field Backspace keeps its editing role.
    if (bytes && bytes[0] == B_BACKSPACE && m_list->IsFocus()) {
        PostMessage(kGoUp);
        return;
    }
    // What is typed in the list is a name or a path, and goes where names are typed.
    const bool typed = bytes && static_cast<uint8>(bytes[0]) >= B_SPACE && bytes[0] != B_DELETE &&
                       !(message->FindInt32("modifiers") & B_COMMAND_KEY);
    if (typed && m_list->IsFocus()) {
        // With everything selected, typing replaces the old name instead of adding to it.
        m_name->SelectAll();
        m_name->MakeFocus();
    }
    BWindow::DispatchMessage(message, handler);
}

void FilePanelWindow::MessageReceived(BMessage* message) {
    switch (message->what) {
    case kConfirm:
        return Confirm();
    case kDismiss:
        return Dismiss();
    case kRowSelected:
        return SelectionChanged();
    case kRowInvoked:
        return RowInvoked();
    case kGoTo:
        return SetFolder(message->FindString("path"));
    case kGoUp:
        return SetFolder(BPath(m_folder.Path(), "..").Path());
    case kToggleHidden:
        m_showHidden->SetMarked(!m_showHidden->IsMarked());
        return Reload();
    case kNewFolder:
        return BeginNewFolder();
    default:
        BWindow::MessageReceived(message);
    }
}

void FilePanelWindow::SelectionChanged() {
    const auto selection = m_list->Selection();
    m_chosen.clear();
    for (const FolderListItem* item : selection) {
        // A row that is not a folder passes if either files or links are allowed. With B_FILE_NODE
        // alone, selecting a folder and two files chooses the two files.
        const uint32 needed = item->IsFolder() ? B_DIRECTORY_NODE : B_FILE_NODE | B_SYMLINK_NODE;
        if (m_options.nodeFlavors & needed)
            m_chosen.push_back(item->Ref());
    }
    Rewind();

    // An open panel shows a single choice by name and several as an empty field, which Confirm()
    // reads as "take the selection". A save panel borrows the name of a selected file, but not
    // while the field names a new folder.
    if (!IsSaving())
        m_name->SetText(m_chosen.size() == 1 ? m_chosen[0].Name() : "");
    else if (selection.size() == 1 && !selection[0]->IsFolder() && !m_nameSetAside)
        m_name->SetText(selection[0]->Ref().Name());
    m_panel.SelectionChanged();
}

void FilePanelWindow::RowInvoked() {
    const auto selection = m_list->Selection();
    // Invoking a file confirms it, except while a folder is being named, when Confirm() would
    // create that folder instead.
    if (selection.size() == 1 && selection[0]->IsFolder())
        SetFolder(selection[0]->Ref().Path());
    else if (!m_nameSetAside)
        Confirm();
}

void FilePanelWindow::Confirm() {
    // A confirmation still queued when the window hid would otherwise send the result again.
    if (IsHidden())
        return;
    const std::string name = Stripped(m_name->Text());
    const auto selection = m_list->Selection();
    const bool folderSelected = selection.size() == 1 && selection[0]->IsFolder();
    // Both sides are stripped, so a file whose real name has outer spaces still matches its own
    // entry in the field.
    const bool namesSelection =
        name.empty() || (m_chosen.size() == 1 && name == Stripped(m_chosen[0].Name()));

    // The order settles conflicts. When saving "a.txt" with a folder selected, Enter opens the
    // folder if the list has the focus and saves if the name field has it. A name that differs
    // from the selection counts as typed.
    if (m_nameSetAside)
        CreateFolder(name);
    else if (!IsSaving() && namesSelection && !m_chosen.empty())
        ChooseSelection();
    else if (folderSelected && (name.empty() || m_list->IsFocus()))
        SetFolder(selection[0]->Ref().Path());
    else if (!name.empty())
        ChooseTyped(name);
}

void FilePanelWindow::Dismiss() {
    // The first Escape only abandons the new folder; the next one hides the window.
    if (m_nameSetAside)
        EndNewFolder();
    else
        Hide();
}

void FilePanelWindow::ChooseTyped(const std::string& name) {
    const BPath path = Resolve(m_folder, name);
    // A typed folder is entered and not chosen, even where folders may be chosen, and the proposed
    // name returns to the field.
    if (IsFolder(path.Path())) {
        SetFolder(path.Path());
        m_name->SetText(m_proposedName.c_str());
        m_name->SelectAll();
    } else if (IsSaving()) {
        Save(path);
    } else if (BEntry(path.Path(), true).IsFile()) {
        // Replaces the list's selection, so that the message and GetNextChosen() report the same
        // entry.
        m_chosen = {entry_ref(path.Path())};
        ChooseSelection();
    } else {
        Complain("There is no file named " + Quoted(name.c_str()) + ".");
    }
}

void FilePanelWindow::ChooseSelection() {
    BMessage result(m_options.message);
    for (const entry_ref& ref : m_chosen)
        result.AddRef("refs", &ref);
    Rewind();
    Send(result);
}

void FilePanelWindow::Save(const BPath& path) {
    BPath parent;
    const std::string leaf = Stripped(path.Leaf());
    if (path.GetParent(&parent) != B_OK || !IsFolder(parent.Path()))
        return Complain("The folder " + Quoted(parent.Path()) + " does not exist.");
    // The limit includes the terminating null, so a name of exactly that many bytes is already too
    // long.
    if (leaf.size() >= B_FILE_NAME_LENGTH)
        return Complain("This name is too long.");

    if (BEntry(BPath(parent.Path(), leaf.c_str()).Path()).Exists()) {
        const std::string question =
            Quoted(leaf.c_str()) + " already exists. Do you want to replace it?";
        auto* alert = new BAlert("", question.c_str(), "Cancel", "Replace", nullptr,
                                 B_WIDTH_AS_USUAL, B_WARNING_ALERT);
        // A second Enter must not cost the user a file.
        alert->ButtonAt(0)->MakeDefault(true);
        // Only "Replace" is 1; "Cancel" is 0 and an alert that quit without an answer gives -1,
        // and both leave the panel open.
        if (alert->Go() != 1)
            return;
    }

    // Folder and name travel separately, since the file need not exist yet.
    const entry_ref folder(parent.Path());
    BMessage result(m_options.message);
    result.AddRef("directory", &folder);
    result.AddString("name", leaf);
    Send(result);
}

void FilePanelWindow::Send(BMessage& result) {
    // Sent before hiding, so that the receiver gets the result ahead of the B_CANCEL notice.
    m_panel.SendMessage(&m_options.target, &result);
    if (m_options.hideWhenDone)
        Hide();
}

void FilePanelWindow::BeginNewFolder() {
    // A second request would set aside the new folder's name and lose the file name.
    if (m_nameSetAside)
        return;
    m_nameSetAside = m_name->Text();
    m_nameLabel->SetText("Folder:");
    m_confirmButton->SetLabel("Create");
    m_name->SetText("New Folder");
    m_name->SelectAll();
    m_name->MakeFocus();
}

void FilePanelWindow::CreateFolder(const std::string& name) {
    if (name.empty())
        return;
    const BPath path = Resolve(m_folder, name);
    // On failure the window keeps asking for a folder name, so the user can correct it.
    if (create_directory(path.Path(), 0777) != B_OK)
        return Complain("The folder " + Quoted(name.c_str()) + " could not be created.");
    EndNewFolder();
    SetFolder(path.Path());
}

void FilePanelWindow::EndNewFolder() {
    // Hide() calls this in either mode, and without a name set aside there is nothing to restore.
    if (!m_nameSetAside)
        return;
    m_nameLabel->SetText("Name:");
    m_confirmButton->SetLabel(m_confirmLabel.c_str());
    m_name->SetText(m_nameSetAside->c_str());
    m_name->SelectAll();
    // Cleared last, because the field is refilled from it above.
    m_nameSetAside.reset();
}
