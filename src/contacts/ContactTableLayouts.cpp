/*
 * Fills the layout menu and moves column layouts between the table and the settings. The settings'
 * current uid ties the methods together: `SaveLayout` writes into the layout it names, and
 * `RestoreLayout` changes it. Where both locks are needed, the window's is taken before the
 * store's, and nested calls take them again.
 */
#include "contacts/ContactTable.h"

#include "model/Commands.h"
#include "model/settings/formats/SharedLayoutData.h"
#include "model/store/ContactData.h"
#include "platform/app/BApplication.h"
#include "platform/interface/BWindow.h"
#include "platform/support/BAutolock.h"
#include "toolkit/widgets/lists/AddOnMenuProxy.h"
#include "toolkit/widgets/lists/LibScrollView.h"

namespace {

constexpr char kSaveLabel[] = "Save";
constexpr char kEditLabel[] = "Edit…";

} // namespace

void ContactTable::UpdateLayoutMenu() {
    if (!m_layoutMenu)
        return;
    const BAutolock windowLock(Window());
    const ContactData lock;
    m_layoutMenu->MakeEmpty();
    m_keepLayout = true;
    for (const TableLayout* layout : m_context.layouts.Layouts())
        m_layoutMenu->AddItem(layout->Name());
    m_layoutMenu->AddSeparatorItem();
    m_layoutMenu->AddItem(kSaveLabel);
    m_layoutMenu->AddItem(kEditLabel);

    // Marks the current layout first, because the next line restores whichever name the menu then
    // shows.
    SetCurrentLayoutMenu();
    RestoreLayout(m_layoutMenu->Text());
}

void ContactTable::SetCurrentLayoutMenu() {
    if (!m_layoutMenu)
        return;
    const BAutolock windowLock(Window());
    const ContactData lock;
    SharedLayoutData& settings = m_context.layouts;
    const TableLayout* current = settings.Layouts().Find(settings.CurrentUid());
    // Falls back on the first layout when the current one has been deleted, and records that
    // choice in the settings.
    if (!current)
        current = settings.Layouts().First();

    if (current) {
        settings.SetCurrentUid(current->Uid());
        m_layoutMenu->SetMarked(current->Name(), true);
    } else {
        m_layoutMenu->SetMarked(m_layoutMenu->Text(), false);
    }
    Container()->InvalidateAddOn(LibScrollView::kHorizontalStrip);
}

void ContactTable::LayoutChange() {
    if (!m_layoutMenu)
        return;
    const LibString choice = m_layoutMenu->Text();
    if (choice == kEditLabel) {
        BMessage request(MSG_SHOW_PREFERENCES);
        request.AddString("name", "Layouts");
        be_app->PostMessage(&request);
        // Choosing a command leaves it as the menu's text, so the mark is put back on the current
        // layout.
        SetCurrentLayoutMenu();
    } else if (choice == kSaveLabel) {
        SaveLayout();
        SetCurrentLayoutMenu();
    } else {
        // Saving must precede restoring. On a switch from A to B the current uid still names A, so
        // the columns go into A; after `RestoreLayout` they would overwrite B.
        if (!std::exchange(m_keepLayout, false))
            SaveLayout();
        RestoreLayout(choice);
    }
}

void ContactTable::RestoreLayout(const char* name) {
    const ContactData lock;
    SharedLayoutData& settings = m_context.layouts;
    // An unknown name leaves both the table and the current uid alone.
    if (TableLayout* layout = settings.Layouts().Find(name)) {
        settings.SetCurrentUid(layout->Uid());
        Restore(*layout);
    }
}

void ContactTable::SaveLayout() {
    const ContactData lock;
    SharedLayoutData& settings = m_context.layouts;
    if (TableLayout* layout = settings.Layouts().Find(settings.CurrentUid())) {
        Archive(*layout);
        m_context.store(settings);
    }
}
