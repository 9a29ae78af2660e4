#pragma once

#include "foundation/text/LibResult.h"
#include "toolkit/widgets/menus/qMenuEdit.h"

class BPath;
class PageSetupWindow;

/// The menu of template files in a `PageSetupWindow`. Leaving a template for another saves it.
class PrintLayoutTemplate : public qMenuEdit {
public:
    PrintLayoutTemplate(BRect frame, const Commands& commands);

    /// Selects and loads a template; false when the folder has none of that name.
    bool Open(const char* name);
    /// The menu shows its first name before any is chosen. This makes the window agree with it.
    void EnsureLoaded();
    /// Fails when there is no template, or its file could not be written.
    [[nodiscard]] LibResult SaveCurrent();

    void GetPath(BPath& path) const;
    static void GetRootPath(BPath& path);

    void BuildList() override;
    bool ItemExists(const LibString& name) override;
    void NewItemAdded(const LibString& name) override;
    bool IsReservedName(const LibString& name) override;
    bool ItemRenamed(const char* oldName, const LibString& newName) override;
    bool ItemRemoved(const char* name, int32 index) override;
    void DuplicateItem(const char* name, int32 index) override;
    void ItemSelected(const char* name, int32 index) override;

private:
    static BPath PathOf(const char* name);
    static bool IsTaken(const char* name);

    PageSetupWindow* SetupWindow() const;
    LibResult Save(const LibString& name) const;
    /// A new template that could not be saved is only logged: Apply says so in the end.
    void SaveOrLog(const LibString& name) const;
    /// Tells the user when the template that is left could not be saved.
    void SaveLeftTemplate(const LibString& name) const;
};
