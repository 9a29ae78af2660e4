#pragma once

#include "platform/interface/dialogs/BFilePanel.h"
#include "platform/storage/BPath.h"
#include "toolkit/shell/LibWindow.h"
#include "translators/TranslatorPanels.h"

struct FormatContext;
class BButton;
class LibFilePanel;
class LibMenuButton;
class LibPictureButton;
class LibStringView;
class pimTranslator;

constexpr uint32 MSG_IE_CANCEL = 100;
constexpr uint32 MSG_IE_APPLY = 110;
constexpr uint32 MSG_IE_SELECT_FILE = 120;
constexpr uint32 MSG_IE_OPEN_FILE = 125;
constexpr uint32 MSG_IE_PANEL_SELECTED = 130;
constexpr uint32 MSG_IE_FILE_CHOSEN = 'imfo';

/// A chosen file, a menu of translators and the settings panel of the selected one. The window is
/// only ever hidden, and keeps its choices.
class ImportExportWindow : public LibWindow {
public:
    ImportExportWindow(const FormatContext& context, const char* title, int32 extraHeight,
                       int32 fileRowTop, bool withOpenButton, int32 menuTop, file_panel_mode mode);
    ~ImportExportWindow() override;

    /// Takes the panel over. Its name is a translator's key, and its label that translator's.
    void AddPanel(LibPreferenceView* panel);
    /// Leaves nothing to do but choose a file. Any thread may call it.
    void Reset();

    /// The current panel sees every message first.
    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override { return false; }

protected:
    virtual void AddPanels() {}
    /// True when the window may go.
    virtual bool Apply() { return true; }
    virtual void FileOpened() {}
    virtual void EnableApplyButton(bool enable);

    /// Shows the panel that the menu names, with its translator's current settings.
    void PanelSelected();
    void SelectPanel(const char* label);
    LibPreferenceView* FindPanel(const char* label) const;
    void EnablePanel(const char* label, bool enable);
    /// Enables the menu items of the translators of this kind, disables the others, and selects the
    /// first. False when there is none.
    bool OfferTranslators(uint32 kind);
    /// Gives the selected translator its panel's settings. Null when there is none.
    pimTranslator* PrepareTranslator();

    const FormatContext& Formats() const { return m_context; }

    BView* m_view;
    LibPictureButton* m_fileButton;
    LibPictureButton* m_openButton = nullptr;
    LibMenuButton* m_translatorMenu;
    BPath m_path;

private:
    void AddFileRow(float top, bool withOpenButton);
    BButton* AddButton(const char* name, const char* label, uint32 command, float fromRight);
    void SettingsChanged();
    void Action();
    void SelectFile();
    void OpenFile(const BMessage* reply);

    const FormatContext& m_context;
    int32 m_extraHeight;
    file_panel_mode m_mode;
    BButton* m_applyButton;
    LibStringView* m_pathView;
    std::vector<LibPreferenceView*> m_panels;
    LibPreferenceView* m_currentPanel = nullptr;
    std::unique_ptr<LibFilePanel> m_filePanel;
};
