/*
 * Runs the application's page setup, page layout and print commands. Printer settings and a
 * reference to the layout template live in members that these commands share. Page setup and a
 * saved layout also write them to the store. Setup marks the reference dirty, a saved layout
 * clears the mark, and printing refuses to start while the mark is set or no template is named, so
 * the working order is setup, layout, print. Printing builds its pages under the window's lock,
 * releases that, and then holds the store lock while the pages are printed.
 */
#include "app/ContactApp.h"

#include "app/ContactWin.h"
#include "calendar/tab/CalendarTabView.h"
#include "calendar/tab/EventList.h"
#include "contacts/ContactTable.h"
#include "foundation/files/LibFile.h"
#include "model/settings/defaults/SharedContactData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactDataLooper.h"
#include "model/store/podInterface.h"
#include "platform/interface/BPrintJob.h"
#include "platform/storage/BEntry.h"
#include "printing/PageTemplate.h"
#include "printing/layout/PageSetupWindow.h"
#include "printing/pages/PagePrintWindow.h"
#include "printing/pages/PrintProgressWindow.h"
#include "toolkit/shell/LibMessage.h"
#include "toolkit/shell/MessageBoxes.h"

namespace {

/// Set in the layout reference when the paper has changed since the template was applied.
constexpr char kDirty[] = "dirty";

struct WindowQuitter {
    // Quit must be called with the window locked, and it destroys the window, so a plain delete
    // would not do. No unlock follows, since the lock goes with the window.
    void operator()(BWindow* window) const {
        if (window->Lock())
            window->Quit();
    }
};

template <typename Window>
using ScopedWindow = std::unique_ptr<Window, WindowQuitter>;

void StoreRecord(uint32 kind, const BMessage& record) {
    // Held across both calls, so that no other holder of the store lock comes between the store
    // and the commit.
    const ContactData lock;
    ContactData::data->database.Store(kind, 0, record);
    ContactData::data->database.Commit();
}

void StoreLayoutReference(BMessage& reference, bool dirty) {
    // AddBool on a name that exists appends a second value, while FindBool returns the first.
    // Without the removal, marking a clean reference would leave false, true, and ReadTemplate
    // would still see false.
    reference.RemoveName(kDirty);
    reference.AddBool(kDirty, dirty);
    StoreRecord(KIND_PRINT_LAYOUT, reference);
}

std::unique_ptr<BPrintJob> CreateJob(BWindow* mainWindow, const BMessage* settings) {
    const BAutolock lock(mainWindow);
    auto job = std::make_unique<BPrintJob>(mainWindow->Title());
    // The job takes ownership of the message it is given, so it gets a copy and the caller keeps
    // its own.
    if (settings)
        job->SetSettings(new BMessage(*settings));
    return job;
}

/// Tells the user why not.
bool ReadTemplate(const BMessage* reference, LibMessage& layout) {
    entry_ref ref;
    if (!reference || reference->FindRef("ref", &ref) != B_OK) {
        LibInfoNoWait("The page layout has yet to be defined. Please select Page Layout and then "
                      "select Print again.");
        return false;
    }
    // FindBool gives false for a missing name, so a reference without the mark counts as clean.
    if (reference->FindBool(kDirty)) {
        LibInfoNoWait("The page setup has invalidated the page layout. Please select Page Layout "
                      "and then select Print again.");
        return false;
    }

    const BPath path(&ref);
    if (path.InitCheck() != B_OK) {
        LibError("Unable to find the print layout '%s'.  Try selecting or creating a layout in the "
                 "Print Layout window.",
                 path.Leaf());
        return false;
    }
    // An entry_ref names a file by directory and leaf name, so it still yields a path after the
    // file is gone.
    if (!LibExists(path.Path())) {
        LibError("The layout definition '%s' no longer exists.  Please choose another layout.",
                 path.Leaf());
        return false;
    }
    // A file that restores to an empty message is treated like one that cannot be read.
    if (!layout.Restore(path.Path()) || layout.IsEmpty()) {
        LibError("Unable to read the print layout '%s'.  Try selecting or creating a layout in the "
                 "Print Layout window.",
                 path.Leaf());
        return false;
    }
    return true;
}

/// The caller holds the store lock.
LibString OwnerName() {
    // Uid 0 means that no owner is set. That case and an owner whose contact is not found both
    // give an empty name.
    const uint32 uid = ContactData::data->contactDefaults.Defaults().Owner();
    const pimContact* owner =
        uid != 0 ? ContactData::data->contacts.FindByUid(uid, false) : nullptr;
    return owner ? owner->Name().GetFullName(pimName::kFirstMiddleLast) : LibString();
}

status_t PrintWithProgress(PagePrintWindow& pages, BPrintJob& job, const LibDate& startDate,
                           const char* fileName) {
    const ScopedWindow<PrintProgressWindow> progress(new PrintProgressWindow);
    progress->SetPosition(LibWindow::kCenter);
    progress->Pop();
    {
        // Taken for OwnerName and kept through the last page, so that the records stay the same
        // during the run. The scope ends before the commit, which runs without the store lock.
        const ContactData lock;
        pages.Start(startDate, fileName, OwnerName());
        if (const status_t status = pages.PrintAll(job, *progress); status != B_OK) {
            job.CancelJob();
            return status;
        }
    }
    return job.CommitJob();
}

} // namespace

void ContactApp::PageSetup() {
    const auto job = CreateJob(m_mainWindow, m_printSettings.get());
    // Leaving the dialog without accepting keeps the earlier settings and does not mark the
    // layout.
    if (job->ConfigPage() != B_OK)
        return;
    m_printSettings.reset(job->Settings());
    StoreRecord(KIND_PRINT_SETTINGS, *m_printSettings);
    // The template was laid out for the former page, so it is marked until PageLayoutSaved
    // replaces it.
    if (m_printLayout)
        StoreLayoutReference(*m_printLayout, true);
}

void ContactApp::PageLayout() {
    if (!m_printSettings) {
        return LibInfoNoWait("The default system printer has changed. Please select Page Setup and "
                             "then select Page Layout again.");
    }
    BAutolock mainWindowLock(m_mainWindow);
    // Both snapshots are taken under the window's lock, which is released before the layout window
    // is prepared from them.
    const TableSnapshot contacts(m_mainWindow->Table());
    const TableSnapshot events(m_mainWindow->EventsTab()->EventTable());
    mainWindowLock.Unlock();
    m_pageLayoutWindow.Prepare(
        [&](PageSetupWindow& window) {
            window.SetTables(contacts, events);
            window.PageSetup(m_printSettings.get(), m_printLayout.get());
            window.Pop();
        },
        std::cref(Windows()));
}

void ContactApp::PageLayoutSaved(const BMessage* message) {
    // A copy of its own is needed, because StoreLayoutReference alters the reference.
    m_printLayout = std::make_unique<BMessage>(*message);
    StoreLayoutReference(*m_printLayout, false);
}

void ContactApp::PagePrint() {
    LibMessage layout;
    // Checked before the print dialog, so that the user does not fill that in for nothing.
    if (!ReadTemplate(m_printLayout.get(), layout))
        return;

    // No lock is held yet, or the other windows could neither redraw nor save behind the dialog.
    const auto job = CreateJob(m_mainWindow, m_printSettings.get());
    if (job->ConfigJob() != B_OK)
        return;
    // Kept apart until it is known not to be null, so that a failure leaves the former settings in
    // place.
    std::unique_ptr<BMessage> settings(job->Settings());
    if (!settings)
        return LibError("Error obtaining settings from print server.");
    m_printSettings = std::move(settings);

    BAutolock mainWindowLock(m_mainWindow);
    const CalendarTabView& events = *m_mainWindow->EventsTab();
    const LibDate startDate = events.CurrentViewDate();
    // The window is given the address of the local layout, which is declared earlier and so is
    // destroyed after it.
    const ScopedWindow<PagePrintWindow> pages(new PagePrintWindow(
        Windows(), m_printSettings.get(), &layout, m_mainWindow->Table(), events.EventTable()));
    mainWindowLock.Unlock();

    if (pages->PagesPerSheet() == 0)
        return page_template::WarnThatNoPageFits();
    const status_t status = PrintWithProgress(*pages, *job, startDate, m_path);
    // A cancelled run is the user's own choice and needs no message.
    if (status != B_OK && status != B_CANCELED)
        LibError("Unable to print. The printer refused the pages, or they could not be written.");
}
