/*
 * Runs the template part of the delimited text panel, where named sets of settings are kept as
 * files in one settings folder and offered in a menu. BuildTemplates fills the menu from that
 * folder, and TemplateMessageReceived carries out what is picked. Choosing a template loads its
 * file into the panel. New and Rename first swap the menu for a name entry, and ConfirmName then
 * finishes the one that m_pendingCommand remembers. m_templateIndex is the menu position of the
 * template in use, 0 for none, and the actions on a template find its file through it.
 */
#include "translators/text/PrefTransDelimView.h"

#include "foundation/files/LibFile.h"
#include "foundation/text/Ascii.h"
#include "model/settings/SettingsFolder.h"
#include "platform/interface/dialogs/BAlert.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/FileContents.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/shell/LibMessage.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "translators/text/pimTranslatorDelim.h"

#include <cstdio>

namespace {

constexpr uint32 kNoTemplate = 'notp';
constexpr uint32 kPickTemplate = 'ptmp';
constexpr uint32 kNewTemplate = 'ntmp';
constexpr uint32 kDuplicateTemplate = 'dtmp';
constexpr uint32 kSaveTemplate = 'stmp';
constexpr uint32 kRenameTemplate = 'rmtp';
constexpr uint32 kRemoveTemplate = 'rtmp';
constexpr uint32 kConfirmName = 'pdcn';
constexpr uint32 kCancelName = 'pdcl';

// These end the menu, and act on the template that is shown.
constexpr struct {
    const char* label;
    uint32 command;
} kActions[] = {
    {"Duplicate", kDuplicateTemplate},
    {"Save", kSaveTemplate},
    {"Rename…", kRenameTemplate},
    {"Remove", kRemoveTemplate},
};

constexpr float kTemplateMenuWidth = 182;
// Bounds the search for a free name in DuplicateTemplate: the last one tried ends in "copy 1000".
constexpr int kLastCopy = 1000;

bool Confirm(const char* action, const LibString& question) {
    // Go gives the position of the pressed button, so 0 is Cancel and 1 is the action. The alert
    // deletes itself when it closes, so nothing is freed here.
    return (new BAlert("", question, "Cancel", action))->Go() == 1;
}

/// Whether the path may be written.
bool ReplaceTemplate(const BPath& path) {
    return !LibExists(path.Path()) ||
           Confirm("Replace",
                   LibString().Formatted(
                       "The template '%s' already exists.  Do you wish to replace?", path.Leaf()));
}

/// Trims the name, and tells the user when it cannot be that of a file in the folder.
bool ValidateTemplateName(LibString& name) {
    // The trimmed name goes back to the caller, so " Home " is saved as "Home". Trimming first
    // also makes a name of nothing but spaces count as empty.
    name.SetTo(ascii::Trim(name.View()));
    if (name.IsEmpty())
        LibError("Please enter a name for the template");
    else if (name.Contain('/') || name == "." || name == "..")
        LibError("The name of a template cannot contain '/', or be '.' or '..'.");
    else
        return true;
    return false;
}

// A view counts its calls of Hide, and two of them would need two of Show to undo, so the tests
// keep the calls paired. Passing the view to its own IsHidden leaves hidden parents out of the
// answer.
void SetShown(BView* view, bool shown) {
    if (shown && view->IsHidden(view))
        view->Show();
    else if (!shown && !view->IsHidden(view))
        view->Hide();
}

} // namespace

void PrefTransDelimView::AddTemplateControls() {
    m_templateMenu = AddMenu("templates", "Template", kFirstRow, kTemplateMenuWidth);
    m_nameEntry = new LibEditEntry(BPoint(kLeft + kDivider + 2, kFirstRow + 4),
                                   kTemplateMenuWidth - 10, "template_entry");
    m_nameEntry->SetFontSize(kFontSize);
    // Leaves room for the ending of a copy within the length of a file name.
    m_nameEntry->SetMaxChars(200);
    AddChild(new LibEditFrame(m_nameEntry, "frame", "Template", kDivider));
    m_confirmButton =
        AddButton("check", "QF:CHECK_IMAGE", kConfirmName, "Confirm Template Name", kFirstRow, 0);
    m_cancelButton =
        AddButton("cross", "QF:CANCEL_IMAGE", kCancelName, "Cancel Template Name", kFirstRow, 1);
    // Comes last because it touches the menu, the entry and both buttons, which must all exist by
    // now.
    ShowTemplateMenu(true);
}

void PrefTransDelimView::TemplateMessageReceived(uint32 command) {
    switch (command) {
    case kNoTemplate:
        MarkNoTemplate();
        break;
    case kPickTemplate:
        TemplateSelected();
        break;
    case kNewTemplate:
        AskForName(command, "");
        break;
    case kRenameTemplate:
        AskForName(command, TemplateName());
        break;
    case kDuplicateTemplate:
        DuplicateTemplate();
        break;
    case kSaveTemplate:
        // Picking Save has moved the menu's own selection to that item, and this puts it back on
        // the template. The file is then overwritten without a question, since it is the
        // template's own.
        RestoreTemplate();
        SaveTemplate(TemplateName(), /*ask=*/false);
        break;
    case kRemoveTemplate:
        RemoveTemplate();
        break;
    case kConfirmName:
        ConfirmName();
        break;
    case kCancelName:
        ShowTemplateMenu(true);
        break;
    }
}

// Other methods rely on this order: "None" has to stay at 0, the index that means no template, and
// the kActions have to stay last for EnableTemplate. The choice is dropped at the end because
// positions can shift when the files change.
void PrefTransDelimView::BuildTemplates() {
    m_templateMenu->Clear();
    m_templateMenu->AddItem("None", new BMessage(kNoTemplate));
    AddFolderItems(*m_templateMenu, SettingsPath(m_templateFolder), kPickTemplate);
    m_templateMenu->AddSeparatorItem();
    m_templateMenu->AddItem("New…", new BMessage(kNewTemplate));
    for (const auto& [label, command] : kActions)
        m_templateMenu->AddItem(label, new BMessage(command));
    MarkNoTemplate();
}

void PrefTransDelimView::MarkNoTemplate() {
    // Has to precede RestoreTemplate, which moves the menu to this index.
    m_templateIndex = 0;
    RestoreTemplate();
    EnableTemplate(false);
}

// Swaps the menu with the name entry and its two buttons. Showing the menu resets the choice to
// "None", after a cancel too. Hiding it keeps m_templateIndex, from which RenameTemplate still has
// to find the old file.
void PrefTransDelimView::ShowTemplateMenu(bool show) {
    if (show) {
        m_nameEntry->MakeFocus(false);
        m_nameEntry->Hide();
        MarkNoTemplate();
    } else {
        m_nameEntry->Show();
    }
    SetShown(m_templateMenu, show);
    SetShown(m_confirmButton, !show);
    SetShown(m_cancelButton, !show);
}

// With two templates the menu holds "None", two names, a separator, "New…" and four actions, 9
// items in all. Positions 8 down to 5 are set, and "New…" at 4 stays as it is.
void PrefTransDelimView::EnableTemplate(bool enable) {
    // By position, since a template may be called "Save".
    for (int32 fromEnd = 1; fromEnd <= std::ssize(kActions); ++fromEnd)
        m_templateMenu->SetEnableItem(m_templateMenu->CountItems() - fromEnd, enable);
}

void PrefTransDelimView::RestoreTemplate() {
    m_templateMenu->SetItem(m_templateIndex);
}

// Goes by m_templateIndex and not by the menu's current text, which is that of an action just
// after one is picked. At index 0 the result is "None", which is no template.
LibString PrefTransDelimView::TemplateName() const {
    return m_templateMenu->MenuField()->ItemAt(m_templateIndex)->Label();
}

// The label in the menu doubles as the file name, so a typed name has to pass ValidateTemplateName
// before it comes here.
BPath PrefTransDelimView::TemplatePath(const char* name) const {
    BPath path = SettingsPath(m_templateFolder);
    path.Append(name);
    return path;
}

void PrefTransDelimView::TemplateSelected() {
    const LibString name = m_templateMenu->Text();
    const BPath path = TemplatePath(name);
    // The file may have gone since the menu was built. Rebuilding reads the folder again and
    // returns to "None".
    if (!LibExists(path.Path())) {
        LibError("The template '%s' is missing, and can not be displayed.", name.String());
        BuildTemplates();
        return;
    }
    // Set once the file is known to exist. From here on the actions of the menu apply to this
    // template.
    m_templateIndex = m_templateMenu->CurrentSelection();
    LibMessage archive;
    archive.Restore(path.Path());
    Restore(archive);
    EnableTemplate(true);
}

// Opens the entry and returns; the work itself waits for ConfirmName. The confirm button sends the
// same command for both uses, so m_pendingCommand has to tell them apart.
void PrefTransDelimView::AskForName(uint32 command, const LibString& name) {
    m_pendingCommand = command;
    RestoreTemplate();
    ShowTemplateMenu(false);
    m_nameEntry->SetText(name);
    m_nameEntry->MakeFocus();
    m_nameEntry->SelectAll();
}

void PrefTransDelimView::ConfirmName() {
    // Choosing another file while the name was typed has left no template to rename.
    const bool abandoned = m_pendingCommand == kRenameTemplate && m_templateIndex == 0;
    // The file work runs before ShowTemplateMenu, which sets the index to 0 and would lose the
    // template to rename. A false result leaves the entry open, so that the name can be corrected.
    if (abandoned || (m_pendingCommand == kNewTemplate ? SaveNewTemplate() : RenameTemplate())) {
        ShowTemplateMenu(true);
        BuildTemplates();
    }
}

bool PrefTransDelimView::SaveNewTemplate() {
    LibString name = m_nameEntry->Text();
    if (!ValidateTemplateName(name))
        return false;
    SaveTemplate(name, /*ask=*/true);
    // Also reached when the user declines to replace a file or the write fails, so the entry
    // closes in those cases too.
    return true;
}

void PrefTransDelimView::SaveTemplate(const LibString& name, bool ask) {
    Libmkdir(SettingsPath(m_templateFolder).Path());
    const BPath path = TemplatePath(name);
    if (ask && !ReplaceTemplate(path))
        return;
    // The panel's settings pass through this translator into a message and then to the file.
    // TemplateSelected goes the other way, from file to message to panel.
    pimTranslatorDelim scratch;
    scratch.Use(&Formats());
    Save(&scratch);
    LibMessage archive;
    scratch.Archive(archive);
    if (const LibResult saved = archive.Archive(path.Path()); !saved) {
        // The exact reason goes to stderr, while the user gets the plain message below.
        std::fprintf(stderr, "%s\n", saved.Reason().String());
        LibError("The template '%s' could not be saved.", name.String());
    }
}

bool PrefTransDelimView::RenameTemplate() {
    LibString name = m_nameEntry->Text();
    // An unchanged name stops here, before ReplaceTemplate could find the template's own file and
    // ask about replacing it.
    if (!ValidateTemplateName(name) || name == TemplateName())
        return false;
    const BPath path = TemplatePath(name);
    if (!ReplaceTemplate(path))
        return false;
    // Replacing is allowed because ReplaceTemplate has already asked. A failure is reported but
    // still ends in true, so ConfirmName closes the entry and reads the folder again.
    if (BEntry(TemplatePath(TemplateName()).Path()).Rename(path.Path(), /*replace=*/true) != B_OK)
        LibError("The template '%s' could not be renamed.", TemplateName().String());
    return true;
}

void PrefTransDelimView::DuplicateTemplate() {
    const LibString name = TemplateName();
    BPath copy = TemplatePath(LibString().Formatted("%s copy", name.String()));
    // For "Work" this tries "Work copy", then "Work copy 2", "Work copy 3" and so on until a name
    // is free.
    for (int number = 2; number <= kLastCopy && LibExists(copy.Path()); ++number)
        copy = TemplatePath(LibString().Formatted("%s copy %d", name.String(), number));

    std::string contents;
    // Copies the saved file, so changes made in the panel since then are not in the copy. A failed
    // read skips the write.
    if (LoadFile(TemplatePath(name).Path(), &contents) != B_OK ||
        ReplaceFile(copy.Path(), contents) != B_OK)
        LibError("The template '%s' could not be duplicated.", name.String());
    BuildTemplates();
}

void PrefTransDelimView::RemoveTemplate() {
    // Shows the template again in place of "Remove" while the question is open, and leaves it
    // chosen if the user cancels.
    RestoreTemplate();
    const LibString name = TemplateName();
    if (!Confirm("Remove",
                 LibString().Formatted("Are you certain you want to remove the template '%s'?",
                                       name.String())))
        return;
    BEntry(TemplatePath(name).Path()).Remove();
    BuildTemplates();
}
