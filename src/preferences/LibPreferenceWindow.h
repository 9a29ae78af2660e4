#pragma once

#include "toolkit/shell/LibWindow.h"

#include <memory>
#include <vector>

class BButton;
class BCheckBox;
class BOutlineListView;
class BRadioButton;
class LibPreferenceItem;
class LibPreferenceView;

/// Lists the panels and shows one of them. It saves a panel to the open file, or to the settings
/// file from which new files start. Closing it only hides it.
///
/// Its operations lock the window, so the caller must not hold the store lock.
class LibPreferenceWindow : public LibWindow {
public:
    /// Without the choice, every save goes to the open file.
    explicit LibPreferenceWindow(bool destinationChoice);
    ~LibPreferenceWindow() override;

    /// Takes the panel over. The answer serves as the parent of further panels.
    LibPreferenceItem* AddPanel(LibPreferenceView* panel, LibPreferenceItem* parent = nullptr);
    void ShowPanel(const char* label);
    /// These two take no lock, and answer null when no panel has the key.
    LibPreferenceView* FindPanel(const char* key) const;
    LibPreferenceItem* FindItem(const char* key) const;

    /// Reloads the shown panel, and leaves it as dirty as it was.
    void UpdateCurrentState();
    void RestoreCurrent() { UpdateCurrentState(); }
    /// Has every panel rebuild what it takes from the settings of others.
    void UpdateSharedPanels();
    /// Drops all that the panels hold of the data file that was open before.
    void FileOpened();
    void SetState(const char* key, const BMessage& archive, bool dirty);

    bool HasUnsavedEdits();
    /// False when the panel refused its values or they could not be written. The user was told.
    bool SaveCurrent();
    /// Offers to save the shown panel if it is dirty. After false it must stay in view.
    bool CheckState();
    /// Loads the shown panel from its settings file, when "New Files" is chosen.
    void NewFilePref(bool askFirst);
    void ItemSelected();

    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;

private:
    void AddDestinationChoice(float left);
    LibPreferenceItem* ItemAt(int32 fullIndex) const;
    void Select(LibPreferenceItem* item);
    void ChangeDestination();
    bool AdoptChosenDestination();
    void ShowDefaults();
    void UpdateSaveButton();
    void SaveToOpenFile();
    bool SaveForNewFiles();

    BView* m_background = nullptr;
    BOutlineListView* m_list = nullptr;
    BRadioButton* m_newFiles = nullptr;
    BRadioButton* m_currentFile = nullptr;
    BCheckBox* m_dismissOnSave = nullptr;
    BButton* m_saveButton = nullptr;
    BRect m_panelArea;

    std::vector<std::unique_ptr<LibPreferenceItem>> m_items;
    LibPreferenceView* m_shown = nullptr;
    /// Where the shown panel was loaded from. The radio buttons are ahead of it during a change.
    bool m_forNewFiles = false;
};
