#include "translators/windows/ImportExportWindow.h"

#include "foundation/files/LibFile.h"
#include "model/context/FormatContext.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/services/SharedTranslatorData.h"
#include "model/store/ContactData.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BButton.h"
#include "platform/storage/FileTypes.h"
#include "platform/support/BAutolock.h"
#include "preferences/LibPreferenceView.h"
#include "toolkit/files/LibFilePanel.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/labels/LibStringView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "translators/pimTranslatorManager.h"
#include "translators/text/PrefTransDelimImportView.h"

#include <array>
#include <cstdio>

namespace {

constexpr float kMargin = 8;
constexpr int32 kPictureButtonSize = 24;

constexpr const char* kOfferedTypes[] = {
    kVolumeType,    kFolderType, kPlainTextType, kXmlType,    kVcardType,
    kVcalendarType, kLdifType,   kMailType,      kPersonType,
};

/// The window outlives changes to these, and Apply must not write an outdated panel back.
std::array<SharedData*, 5> FollowedSettings(const FormatContext& context) {
    return {&context.date, &context.translators, &context.addressKinds, &context.phoneKinds,
            &context.emailKinds};
}

} // namespace

ImportExportWindow::ImportExportWindow(const FormatContext& context, const char* title,
                                       int32 extraHeight, int32 fileRowTop, bool withOpenButton,
                                       int32 menuTop, file_panel_mode mode)
    : LibWindow(BRect(0, 0, 320, 365 + extraHeight), "import", B_TITLED_WINDOW_LOOK,
                B_NORMAL_WINDOW_FEEL, B_NOT_ZOOMABLE | B_NOT_CLOSABLE | B_NOT_RESIZABLE),
      m_view(new BView(Bounds(), "view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW)),
      m_translatorMenu(
          new LibMenuButton(BPoint(kMargin, menuTop), "translator", "Translator", 73, 236)),
      m_context(context), m_extraHeight(extraHeight), m_mode(mode) {
    SetTitle(title);
    m_view->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
    AddChild(m_view);
    AddFileRow(fileRowTop, withOpenButton);
    m_view->AddChild(m_translatorMenu);
    AddButton("cancel", "Cancel", MSG_IE_CANCEL, 160);
    m_applyButton = AddButton("apply", title, MSG_IE_APPLY, 80);
    m_applyButton->SetEnabled(false);
    SetDefaultButton(m_applyButton);
    SetEscapeMessage(new BMessage(MSG_IE_CANCEL));

    const ContactData lock;
    for (SharedData* settings : FollowedSettings(m_context))
        settings->Subscribe(this);
}

ImportExportWindow::~ImportExportWindow() {
    const ContactData lock;
    if (!ContactData::Running())
        return;
    for (SharedData* settings : FollowedSettings(m_context))
        settings->UnSubscribe(this);
}

void ImportExportWindow::AddFileRow(float top, bool withOpenButton) {
    const auto addButton = [&](float left, const char* name, const char* image, uint32 command,
                               const char* tip) {
        auto* button = new LibPictureButton(BPoint(left, top), kPictureButtonSize,
                                            kPictureButtonSize, name, image, command);
        button->AddTip(MSG_SHOW_TIP, tip);
        m_view->AddChild(button);
        return button;
    };
    m_fileButton = addButton(kMargin, "select_file", "QF:GENERIC_FILE_IMAGE", MSG_IE_SELECT_FILE,
                             "Select file to import");

    auto* caption = new LibStringView(BRect(37, top + 3, 66, top + 19), "file",
                                      LibString().Formatted("%s :", "File"));
    caption->SetFont(be_bold_font);
    m_view->AddChild(caption);
    m_pathView = new LibStringView(BRect(68, top + 3, 68 + 218, top + 19), "path", "");
    m_view->AddChild(m_pathView);

    if (withOpenButton) {
        m_openButton = addButton(m_pathView->Frame().right + 3, "open_btn", "QF:MAGNIFY_IMAGE",
                                 MSG_IE_OPEN_FILE, "Open current file");
    }
}

BButton* ImportExportWindow::AddButton(const char* name, const char* label, uint32 command,
                                       float fromRight) {
    const BRect frame =
        BRect(0, 0, 70, 20).OffsetByCopy(Bounds().right - fromRight, Bounds().bottom - 35);
    auto* button = new BButton(frame, name, label, new BMessage(command));
    m_view->AddChild(button);
    return button;
}

void ImportExportWindow::AddPanel(LibPreferenceView* panel) {
    const BRect area(0, 0, Bounds().Width() - 2 * kMargin, Bounds().Height() - 105 - m_extraHeight);
    panel->PlaceIn(area.OffsetByCopy(kMargin, m_translatorMenu->Frame().bottom + 5));
    panel->Hide();
    m_view->AddChild(panel);
    panel->SetDefault();
    m_panels.push_back(panel);
    m_translatorMenu->AddItem(panel->Label(), new BMessage(MSG_IE_PANEL_SELECTED));
}

LibPreferenceView* ImportExportWindow::FindPanel(const char* label) const {
    for (LibPreferenceView* panel : m_panels) {
        if (std::string_view(label) == panel->Label())
            return panel;
    }
    return nullptr;
}

void ImportExportWindow::EnablePanel(const char* label, bool enable) {
    if (LibPreferenceView* panel = FindPanel(label))
        panel->SetEnabled(enable);
}

void ImportExportWindow::PanelSelected() {
    LibPreferenceView* panel = FindPanel(m_translatorMenu->Text());
    if (!panel)
        return;
    if (m_currentPanel)
        m_currentPanel->Hide();
    m_currentPanel = panel;
    {
        const ContactData lock;
        panel->Restore();
    }
    panel->Show();
    panel->Validate(m_path.Path());
}

void ImportExportWindow::SelectPanel(const char* label) {
    m_translatorMenu->SetText(label);
    PanelSelected();
}

bool ImportExportWindow::OfferTranslators(uint32 kind) {
    LibString first;
    {
        const ContactData lock;
        for (const pimTranslator* translator : pimTranslatorManager::Of(m_context)) {
            const LibString& label = translator->Label();
            const bool matches = translator->Kind() == kind;
            m_translatorMenu->SetEnableItem(label.String(), matches);
            if (matches && first.IsEmpty() && FindPanel(label))
                first = label;
        }
    }
    if (!first.IsEmpty())
        SelectPanel(first);
    return !first.IsEmpty();
}

pimTranslator* ImportExportWindow::PrepareTranslator() {
    LibPreferenceView* panel = FindPanel(m_translatorMenu->Text());
    if (!panel)
        return nullptr;
    const ContactData lock;
    panel->Save();
    pimTranslator* translator = pimTranslatorManager::Of(m_context).FindByName(panel->Name());
    if (!translator)
        std::fprintf(stderr, "Cound not find translator %s\n", m_translatorMenu->Text());
    return translator;
}

void ImportExportWindow::EnableApplyButton(bool enable) {
    m_applyButton->SetEnabled(enable);
}

void ImportExportWindow::Reset() {
    const BAutolock lock(this);
    m_translatorMenu->SetEnabled(false);
    EnableApplyButton(false);
    if (m_openButton)
        m_openButton->SetEnabled(false);
    m_pathView->SetText("");
    EnablePanel(m_translatorMenu->Text(), false);
}

void ImportExportWindow::MessageReceived(BMessage* message) {
    if (m_currentPanel)
        m_currentPanel->MessageReceived(message);
    switch (message->what) {
    case MSG_IE_CANCEL:
        return Hide();
    case MSG_IE_APPLY:
        return Action();
    case MSG_IE_SELECT_FILE:
        return SelectFile();
    case MSG_IE_OPEN_FILE:
        LibOpenEntry(m_path.Path());
        return;
    case MSG_IE_PANEL_SELECTED:
        return PanelSelected();
    case MSG_IE_FILE_CHOSEN:
        return OpenFile(message);
    case NOTIFY_TRANSLATOR:
    case NOTIFY_ADDRESS:
    case NOTIFY_PHONE_LOCALE:
    case NOTIFY_EMAIL_ACCOUNTS:
        return SettingsChanged();
    default:
        return LibWindow::MessageReceived(message);
    }
}

void ImportExportWindow::SettingsChanged() {
    // A hidden import window starts afresh with the next file.
    if (m_mode == B_OPEN_PANEL && IsHidden())
        return;
    if (auto* columns = dynamic_cast<PrefTransDelimImportView*>(m_currentPanel))
        columns->RefreshFields();
    else
        PanelSelected();
}

void ImportExportWindow::Action() {
    // The second click of a double click arrives when the work is done, and would repeat it.
    if (IsHidden())
        return;
    if (m_currentPanel && m_currentPanel->Validate() && Apply())
        Hide();
}

void ImportExportWindow::SelectFile() {
    if (!m_filePanel) {
        m_filePanel = std::make_unique<LibFilePanel>(m_mode, this, MSG_IE_FILE_CHOSEN,
                                                     B_FILE_NODE | B_SYMLINK_NODE);
        for (const char* type : kOfferedTypes)
            m_filePanel->refFilter.AddType(type);
        m_filePanel->Window()->SetTitle(Title());
        m_filePanel->SetButtonLabel(B_DEFAULT_BUTTON, Title());
        if (m_mode == B_SAVE_PANEL)
            m_filePanel->SetSaveText("Untitled Export");
    }
    m_filePanel->Show();
}

void ImportExportWindow::OpenFile(const BMessage* reply) {
    BPath path;
    entry_ref file;
    const bool isValid = m_mode == B_SAVE_PANEL
                             ? LibGetFilePath(reply, path) > 0
                             : reply->FindRef("refs", &file) == B_OK && LibGetFullPath(file, path);
    if (!isValid)
        return;
    m_path = path;
    m_pathView->SetTruncatedText(m_path.Path(), B_TRUNCATE_BEGINNING);
    if (m_filePanel)
        m_filePanel->Hide();
    FileOpened();
}
