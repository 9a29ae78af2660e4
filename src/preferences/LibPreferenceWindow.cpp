/*
 * Runs the preferences window: a list of panels, a slot that holds one attached panel, and buttons
 * that save, reload or reset it. A message reaches the shown panel first and the window's own
 * switch second. Switching panels, choosing another destination and closing go through CheckState,
 * which settles unsaved edits while m_shown and m_forNewFiles still describe what those edits
 * belong to. Loading and saving then branch on m_forNewFiles: the store, under a ContactData lock,
 * or the SharedData file named after the panel.
 */
#include "preferences/LibPreferenceWindow.h"

#include "model/settings/SharedData.h"
#include "model/store/ContactData.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/controls/BRadioButton.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/interface/dialogs/BAlert.h"
#include "platform/interface/lists/BOutlineListView.h"
#include "platform/storage/BPath.h"
#include "platform/support/BAutolock.h"
#include "preferences/LibPreferenceItem.h"
#include "preferences/LibPreferenceView.h"
#include "toolkit/shell/MessageBoxes.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr uint32 kPanelSelected = 100;
constexpr uint32 kNewFiles = 'newf';
constexpr uint32 kCurrentFile = 'curf';
constexpr uint32 kSave = 'scur';
constexpr uint32 kRestore = 'rcur';
constexpr uint32 kDefault = 'dcur';

constexpr float kMargin = 5;

/// From left to right.
constexpr struct {
    const char* name;
    const char* label;
    uint32 command;
} kButtons[] = {
    {"factory_button", "Default", kDefault},
    {"restore_button", "Restore", kRestore},
    {"save_button", "Save", kSave},
};

} // namespace

LibPreferenceWindow::LibPreferenceWindow(bool destinationChoice)
    : LibWindow(BRect(0, 0, 460, 320), "PrefWin", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                B_NOT_RESIZABLE | B_NOT_ZOOMABLE) {
    SetTitle("Preferences");
    // As the close box does, asking about what was typed.
    SetEscapeMessage(new BMessage(B_QUIT_REQUESTED));
    const BRect bounds = Bounds();
    m_background = new BView(bounds, "view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    m_background->SetViewColor(theme::kPanel);
    AddChild(m_background);

    // With bounds of 460 by 320 the list ends at 283 and the panel area at 285, just above the
    // buttons at 290.
    m_list = new BOutlineListView(BRect(kMargin, kMargin, 130, bounds.bottom - 37), "list",
                                  B_SINGLE_SELECTION_LIST, B_FOLLOW_TOP_BOTTOM);
    m_list->SetSelectionMessage(new BMessage(kPanelSelected));
    auto* scrollView = new BScrollView("scroll_view", m_list, B_FOLLOW_TOP_BOTTOM, 0, false, true);
    m_background->AddChild(scrollView);

    const float buttonTop = bounds.bottom - 30;
    m_panelArea.Set(scrollView->Frame().right + kMargin, scrollView->Frame().top,
                    bounds.right - kMargin, buttonTop - kMargin);
    // The radio buttons take a strip off the top of the panel area. Without the choice both
    // pointers stay null and m_forNewFiles stays false.
    if (destinationChoice) {
        AddDestinationChoice(m_panelArea.left);
        m_panelArea.top = m_newFiles->Frame().bottom + 2;
    }

    m_dismissOnSave = new BCheckBox(BRect(10, buttonTop, 160, buttonTop + 20), "close_on_save",
                                    "Dismiss on Save", nullptr);
    m_background->AddChild(m_dismissOnSave);

    constexpr float kButtonStep = 75;
    BRect frame(0, 0, 70, 20);
    // Three steps of 75 put the buttons at 235, 310 and 385. The last is 70 wide and ends at 455,
    // which leaves kMargin on the right.
    frame.OffsetTo(bounds.right - kButtonStep * std::size(kButtons), buttonTop);
    for (const auto& [name, label, command] : kButtons) {
        auto* button = new BButton(frame, name, label, new BMessage(command));
        m_background->AddChild(button);
        if (command == kSave)
            m_saveButton = button;
        frame.OffsetBy(kButtonStep, 0);
    }
    // Needs m_saveButton, so it follows the loop. No panel is shown yet, and the button starts
    // disabled.
    UpdateSaveButton();
}

// The members die after this body but before the base class deletes the views. The shown panel is
// detached so that the view tree does not delete it as a child, and the list lets go of its rows
// because m_items owns them.
LibPreferenceWindow::~LibPreferenceWindow() {
    if (m_shown)
        m_background->RemoveChild(m_shown);
    m_list->MakeEmpty();
}

void LibPreferenceWindow::AddDestinationChoice(float left) {
    m_background->AddChild(new BStringView(BRect(left, 1, left + 65, 17), "apply", "Apply To :"));
    BRect frame(left + 68, 3, left + 168, 18);
    m_newFiles = new BRadioButton(frame, "new_files", "New Files", new BMessage(kNewFiles));
    m_background->AddChild(m_newFiles);
    frame.OffsetBy(frame.Width() + 3, 0);
    m_currentFile =
        new BRadioButton(frame, "current_files", "Current File", new BMessage(kCurrentFile));
    m_background->AddChild(m_currentFile);
    // Agrees with m_forNewFiles, which starts false.
    m_currentFile->SetValue(B_CONTROL_ON);
}

// Typing in a table's cell posts nothing until the edit ends, which Enter does not do.
// Nor do the menus of the property list post anything.
void LibPreferenceWindow::DispatchMessage(BMessage* message, BHandler* handler) {
    const bool isInput = message->what == B_KEY_DOWN || message->what == B_KEY_UP ||
                         message->what == B_MOUSE_DOWN || message->what == B_MOUSE_UP;
    // The button is refreshed after the dispatch, because the text or menu changes while the event
    // is being handled.
    LibWindow::DispatchMessage(message, handler);
    if (isInput)
        UpdateSaveButton();
}

void LibPreferenceWindow::MessageReceived(BMessage* message) {
    if (m_shown) {
        // The panel sees the window's own commands as well, so its command codes must differ from
        // the ones above.
        m_shown->MessageReceived(message);
        UpdateSaveButton();
    }
    switch (message->what) {
    case kPanelSelected:
        ItemSelected();
        break;
    case kNewFiles:
    case kCurrentFile:
        ChangeDestination();
        break;
    case kSave:
        SaveCurrent();
        break;
    case kRestore:
        UpdateCurrentState();
        break;
    case kDefault:
        ShowDefaults();
        break;
    default:
        LibWindow::MessageReceived(message);
    }
}

// Answering false keeps the window and its panels alive for the next time it is shown. When
// CheckState fails, it stays visible too.
bool LibPreferenceWindow::QuitRequested() {
    if (CheckState())
        Hide();
    return false;
}

LibPreferenceItem* LibPreferenceWindow::AddPanel(LibPreferenceView* panel,
                                                 LibPreferenceItem* parent) {
    const BAutolock lock(this);
    panel->PlaceIn(m_panelArea);
    // The vector owns the item and the list borrows it. The bare pointer stays valid when the
    // vector grows, since only the unique_ptr moves.
    auto* item = m_items.emplace_back(std::make_unique<LibPreferenceItem>(panel)).get();
    if (parent)
        m_list->AddUnder(item, parent);
    else
        m_list->AddItem(item);
    // With nothing selected this merely selects the first row. The panel goes in on a later call,
    // such as the one that the selection message makes.
    if (!m_shown)
        ItemSelected();
    return item;
}

// Counts rows under collapsed parents too. The answer is null past the end, which ends the loops
// over all panels. The cast holds because AddPanel puts nothing but LibPreferenceItem in the list.
LibPreferenceItem* LibPreferenceWindow::ItemAt(int32 fullIndex) const {
    return static_cast<LibPreferenceItem*>(m_list->FullListItemAt(fullIndex));
}

// A null key matches nothing. AddPanels relies on that to place a panel without a parent at the
// top level.
LibPreferenceItem* LibPreferenceWindow::FindItem(const char* key) const {
    for (int32 index = 0; LibPreferenceItem* item = ItemAt(index); ++index) {
        if (key && std::strcmp(item->Panel()->Name(), key) == 0)
            return item;
    }
    return nullptr;
}

LibPreferenceView* LibPreferenceWindow::FindPanel(const char* key) const {
    const LibPreferenceItem* item = FindItem(key);
    return item ? item->Panel() : nullptr;
}

// Matches the text of the row, not the key, and takes the first match. It moves the selection;
// ItemSelected then does the switch and may still refuse it.
void LibPreferenceWindow::ShowPanel(const char* label) {
    const BAutolock lock(this);
    for (int32 index = 0; LibPreferenceItem* item = ItemAt(index); ++index) {
        if (label && std::strcmp(item->Text(), label) == 0) {
            Select(item);
            return;
        }
    }
}

// IndexOf counts visible rows, so every parent must be expanded before the index is taken. For
// "map" that means "address" and then "contact".
void LibPreferenceWindow::Select(LibPreferenceItem* item) {
    for (BListItem* above = m_list->Superitem(item); above; above = m_list->Superitem(above))
        m_list->Expand(above);
    m_list->Select(m_list->IndexOf(item));
    m_list->ScrollToSelection();
}

void LibPreferenceWindow::ItemSelected() {
    const BAutolock lock(this);
    const LibPreferenceItem* item = ItemAt(m_list->FullListCurrentSelection());
    if (!item) {
        m_list->Select(0);
        return;
    }
    // Also ends the round trip when a refused switch puts the selection back: the message for that
    // selection finds its panel already shown.
    if (item->Panel() == m_shown)
        return;
    // A false answer implies a shown panel, since CheckState answers true when m_shown is null.
    if (!CheckState()) {
        Select(FindItem(m_shown->Name()));
        return;
    }

    if (m_shown)
        m_background->RemoveChild(m_shown);
    m_shown = item->Panel();
    m_background->AddChild(m_shown);
    UpdateCurrentState();
}

void LibPreferenceWindow::ChangeDestination() {
    if (AdoptChosenDestination())
        UpdateCurrentState();
}

// The edits belong to the destination that they were made for, so they are settled first.
bool LibPreferenceWindow::AdoptChosenDestination() {
    // CheckState runs while m_forNewFiles still names the old destination, so a save goes there
    // and not to the one just clicked.
    const bool settled = CheckState();
    if (!m_newFiles)
        return settled;
    if (settled)
        m_forNewFiles = m_newFiles->Value() == B_CONTROL_ON;
    else
        (m_forNewFiles ? m_newFiles : m_currentFile)->SetValue(B_CONTROL_ON);
    return settled;
}

void LibPreferenceWindow::UpdateCurrentState() {
    const BAutolock lock(this);
    if (!m_shown)
        return;
    if (m_forNewFiles) {
        NewFilePref(false);
    } else {
        const ContactData storeLock;
        m_shown->Restore();
    }
    // The store lock ended with the block above. The argument is true for the open file.
    m_shown->DestinationChange(!m_forNewFiles);
    UpdateSaveButton();
}

void LibPreferenceWindow::NewFilePref(bool askFirst) {
    const BAutolock lock(this);
    // The order matters: AdoptChosenDestination may change m_forNewFiles, which the next test
    // reads.
    if ((askFirst && !AdoptChosenDestination()) || !m_forNewFiles || !m_shown)
        return;
    if (BMessage archive; SharedData(m_shown->Name(), 0).Read(archive)) {
        m_shown->Restore(archive);
        return;
    }
    // Without a readable settings file the panel shows the values of the store.
    const ContactData storeLock;
    m_shown->Restore();
}

// The null name stands for no particular panel, where SaveToOpenFile passes the name of the one
// that was saved.
void LibPreferenceWindow::UpdateSharedPanels() {
    const BAutolock lock(this);
    for (int32 index = 0; const LibPreferenceItem* item = ItemAt(index); ++index)
        item->Panel()->PanelSaved(nullptr);
}

void LibPreferenceWindow::FileOpened() {
    const BAutolock lock(this);
    UpdateSharedPanels();
    // Edits meant for new files do not depend on the open file and are kept. Edits meant for the
    // previous file are dropped without a question.
    if (!m_shown || (m_forNewFiles && HasUnsavedEdits()))
        return;
    UpdateCurrentState();
    // Reloading leaves the flag alone, so it is cleared here.
    m_shown->Dirty(false);
    UpdateSaveButton();
}

void LibPreferenceWindow::SetState(const char* key, const BMessage& archive, bool dirty) {
    const BAutolock lock(this);
    LibPreferenceView* panel = FindPanel(key);
    if (!panel) {
        std::fprintf(stderr, "SetState: %s panel not found\n", key);
        return;
    }
    panel->Restore(archive);
    panel->Dirty(dirty);
    UpdateSaveButton();
}

void LibPreferenceWindow::ShowDefaults() {
    if (!m_shown)
        return;
    m_shown->SetDefault();
    // Nothing is stored yet. The flag is what makes SaveCurrent write the defaults, since it skips
    // a clean panel.
    m_shown->Dirty(true);
    UpdateSaveButton();
}

void LibPreferenceWindow::UpdateSaveButton() {
    // Asks about a pending edit instead of finishing it: this runs after every key, and finishing
    // would close the cell that is being typed in.
    m_saveButton->SetEnabled(m_shown && (m_shown->IsDirty() || m_shown->HasPendingEdit()));
}

// Not a mere query: it closes the open edit, which turns a pending change into the dirty flag that
// is then returned.
bool LibPreferenceWindow::HasUnsavedEdits() {
    const BAutolock lock(this);
    if (!m_shown)
        return false;
    m_shown->FinishEdit();
    UpdateSaveButton();
    return m_shown->IsDirty();
}

bool LibPreferenceWindow::CheckState() {
    const BAutolock lock(this);
    if (!HasUnsavedEdits())
        return true;

    // Go answers with the index of the button, so "No" is 0 and "Yes" is 1. The alert deletes
    // itself.
    constexpr int32 kYes = 1;
    LibString question;
    question.Formatted("Do you wish to save the '%s' preferences?", m_shown->Label());
    if ((new BAlert("", question, "No", "Yes"))->Go() == kYes)
        return SaveCurrent();
    // "No" drops the flag but not the typed values, which stay in the controls until the next
    // load.
    m_shown->Dirty(false);
    UpdateSaveButton();
    return true;
}

// A clean panel is not written, yet counts as saved and may dismiss the window. A refusal or
// failed write returns before the flag is cleared, so the edits can be saved again.
bool LibPreferenceWindow::SaveCurrent() {
    const BAutolock lock(this);
    if (HasUnsavedEdits()) {
        if (!m_shown->Validate())
            return false;
        if (!m_forNewFiles)
            SaveToOpenFile();
        else if (!SaveForNewFiles())
            return false;
        m_shown->Dirty(false);
        UpdateSaveButton();
    }
    if (m_dismissOnSave->Value() == B_CONTROL_ON)
        Hide();
    return true;
}

// The inner block releases the store lock before the other panels are told. They get the name of
// the saved panel, so that each can decide whether it depends on it.
void LibPreferenceWindow::SaveToOpenFile() {
    {
        const ContactData storeLock;
        m_shown->Save();
    }
    for (int32 index = 0; const LibPreferenceItem* item = ItemAt(index); ++index) {
        if (item->Panel() != m_shown)
            item->Panel()->PanelSaved(m_shown->Name());
    }
}

bool LibPreferenceWindow::SaveForNewFiles() {
    BMessage archive;
    m_shown->Save(archive);
    const SharedData file(m_shown->Name(), 0);
    if (file.Write(archive))
        return true;
    BPath path;
    file.GetSystemPath(path);
    LibError("The '%s' preferences could not be written to %s.", m_shown->Label(), path.Path());
    return false;
}
