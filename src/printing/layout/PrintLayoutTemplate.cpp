/*
 * Keeps a menu in step with a folder where each template is one file, named as its menu item.
 * Selecting an item saves what the window shows to the file of the item that is left, then loads
 * the chosen file into the window. Adding, renaming, duplicating and removing items turn into
 * operations on files in the same folder. Loading and saving go through the PageSetupWindow around
 * the menu, so they do nothing or fail without it.
 */
#include "printing/layout/PrintLayoutTemplate.h"

#include "foundation/files/LibFile.h"
#include "foundation/files/LibFileTools.h"
#include "platform/interface/dialogs/BAlert.h"
#include "platform/storage/BDirectory.h"
#include "printing/PageTemplate.h"
#include "printing/layout/PageSetupWindow.h"
#include "toolkit/shell/LibMessage.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <cstdio>

namespace {

constexpr int32 kMaxNameLength = 62;

} // namespace

PrintLayoutTemplate::PrintLayoutTemplate(BRect frame, const Commands& commands)
    : qMenuEdit(frame, "PrintLayoutTemplate", "Layout", commands, "Confirm Layout Name",
                "Cancel Layout Name", kMaxNameLength) {
    BuildList();
}

void PrintLayoutTemplate::GetRootPath(BPath& path) {
    path = page_template::TemplatesFolder();
}

void PrintLayoutTemplate::GetPath(BPath& path) const {
    path = PathOf(NameAt(m_currentIndex));
}

BPath PrintLayoutTemplate::PathOf(const char* name) {
    BPath path;
    GetRootPath(path);
    path.Append(name);
    return path;
}

bool PrintLayoutTemplate::IsTaken(const char* name) {
    return BDirectory(page_template::TemplatesFolder().Path()).Contains(name);
}

// Null while the menu is in no window, or in one of another class. Callers test this before they
// load or save.
PageSetupWindow* PrintLayoutTemplate::SetupWindow() const {
    return dynamic_cast<PageSetupWindow*>(Window());
}

void PrintLayoutTemplate::BuildList() {
    // The name is kept because the index loses its meaning once the menu is refilled. If "B" was
    // at 0 and a file "A" is now listed before it, "B" must be found again at 1.
    const LibString current = NameAt(m_currentIndex);
    const BPath folder = page_template::TemplatesFolder();
    Libmkdir(folder.Path());

    MenuButton()->Clear();
    // The count is read before the name is added, so it is the index that the name is about to
    // get.
    for (const std::string& name : BDirectory(folder.Path()).EntryNames()) {
        // A new name may have come to stand in front of the current one.
        if (current == name.c_str())
            m_currentIndex = MenuButton()->CountItems();
        AddItem(name.c_str());
    }
    AppendActions();
}

bool PrintLayoutTemplate::Open(const char* name) {
    if (!IsTaken(name))
        return false;
    if (!MenuButton()->InMenu(name)) {
        // The file may have come into the folder since the menu was built. If the current template
        // is gone, the old index may now belong to another one, so it becomes -1, for none chosen.
        const LibString current = NameAt(m_currentIndex);
        BuildList();
        if (NameAt(m_currentIndex) != current)
            m_currentIndex = -1;
    }
    SetItem(name);
    return true;
}

void PrintLayoutTemplate::EnsureLoaded() {
    if (m_currentIndex < 0)
        SetLastItem();
}

// Writes what the window shows now under whatever name it is given. It must therefore run before
// another template is loaded into the window.
LibResult PrintLayoutTemplate::Save(const LibString& name) const {
    if (name.IsEmpty() || !SetupWindow())
        return LibResult::Failure("No layout is chosen");
    LibMessage layout;
    SetupWindow()->Archive(layout);
    return layout.Archive(PathOf(name).Path());
}

void PrintLayoutTemplate::SaveOrLog(const LibString& name) const {
    if (name.IsEmpty())
        return;
    if (const LibResult saved = Save(name); !saved)
        std::fprintf(stderr, "%s\n", saved.Reason().String());
}

void PrintLayoutTemplate::SaveLeftTemplate(const LibString& name) const {
    if (name.IsEmpty())
        return;
    // The window is about to show another template, so its edits of this one would be lost
    // without a word.
    if (const LibResult saved = Save(name); !saved) {
        std::fprintf(stderr, "%s\n", saved.Reason().String());
        LibError("The layout '%s' could not be saved.", name.String());
    }
}

LibResult PrintLayoutTemplate::SaveCurrent() {
    return Save(NameAt(m_currentIndex));
}

void PrintLayoutTemplate::ItemSelected(const char* name, int32 index) {
    if (*name == '\0' || !SetupWindow())
        return;
    // Saving comes before Restore, which replaces what the window shows. With equal indexes no
    // template is left, so nothing is saved and the file is read again.
    if (m_previousIndex != index)
        SaveLeftTemplate(NameAt(m_previousIndex));
    LibMessage layout;
    layout.Restore(PathOf(name).Path());
    SetupWindow()->Restore(layout);
}

bool PrintLayoutTemplate::IsReservedName(const LibString& name) {
    // A name becomes one component of a path. A slash would lead into another folder, and the two
    // dot names stand for folders themselves.
    return qMenuEdit::IsReservedName(name) || name.Contain('/') || name == "." || name == "..";
}

bool PrintLayoutTemplate::ItemExists(const LibString& name) {
    if (!IsTaken(name))
        return false;
    LibInfoNoWait("Layout already exists by the name '%s'.  Please enter a different name.",
                  name.String());
    return true;
}

void PrintLayoutTemplate::NewItemAdded(const LibString& name) {
    if (!SetupWindow())
        return;
    // The new file starts from the defaults, but with the fonts and page choice that the window
    // had, since SetDefault keeps those.
    SetupWindow()->SetDefault();
    SaveOrLog(name);
}

bool PrintLayoutTemplate::ItemRenamed(const char* oldName, const LibString& newName) {
    return LibMove(PathOf(oldName).Path(), PathOf(newName).Path());
}

void PrintLayoutTemplate::DuplicateItem(const char* name, int32) {
    LibString copy;
    copy.Formatted("%s copy", name);
    // For "A" this tries "A copy", then "A copy 1", "A copy 2" and so on, until the folder has no
    // such name.
    for (int counter = 1; IsTaken(copy); ++counter)
        copy.Formatted("%s copy %d", name, counter);
    LibCopy(PathOf(name).Path(), PathOf(copy).Path());
}

bool PrintLayoutTemplate::ItemRemoved(const char* name, int32) {
    constexpr int32 kRemoveButton = 1;
    LibString question;
    question.Formatted("Are you certain you wish to remove the layout '%s'?", name);
    // Go returns the index of the pressed button, 0 for Cancel and 1 for Remove. The alert deletes
    // itself, so nothing is freed here.
    if ((new BAlert("title", question, "Cancel", "Remove"))->Go() != kRemoveButton)
        return false;
    LibUnlink(PathOf(name).Path());
    return true;
}
