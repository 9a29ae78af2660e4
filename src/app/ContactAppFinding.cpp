/*
 * Brings up, hides and clears the finder, group and sync windows, each held by a member that runs
 * a given function on its window. Showing passes Windows() along through Prepare or Pop, while the
 * other methods go through Use. The methods at the end serve a change of data file: edits are
 * finished first, the windows that edit are handed out for locking, and the finders are emptied
 * once the records have been exchanged.
 */
#include "app/ContactApp.h"

#include "app/ContactWin.h"
#include "app/Queues.h"
#include "finding/FindWindow.h"
#include "finding/GroupWin.h"
#include "finding/QuickContactFind.h"
#include "platform/app/BMessage.h"
#include "services/sync/ContactSyncWindow.h"

namespace {

BLooper* AskingLooper(const BMessage& request) {
    // A pointer from another program means nothing in this one.
    void* looper = nullptr;
    if (!request.IsSourceRemote())
        request.FindPointer("return", &looper);
    return static_cast<BLooper*>(looper);
}

} // namespace

void ContactApp::Find() {
    const int32 tab = m_mainWindow->CurrentTab();
    m_findWindow.Prepare(
        [&](FindWindow& window) {
            window.SelectTab(tab);
            window.Pop();
        },
        std::cref(Windows()));
}

void ContactApp::QuickContactShow(const BMessage* message) {
    m_quickFinder.Prepare(
        [&](QuickContactFind& finder) {
            // Asking for the field first lets a request choose 0 as its reply command; only a
            // request without the field gets MSG_QUICK_FIND_APPLY.
            finder.SetReplyCommand(message->HasInt32("reply")
                                       ? static_cast<uint32>(message->FindInt32("reply"))
                                       : MSG_QUICK_FIND_APPLY);
            finder.SetReturnHandler(AskingLooper(*message));
            if (message->HasString("label"))
                finder.SetApplyButtonLabel(message->FindString("label"));
            finder.SetSelectionPolicy(message->FindBool("single"));
            finder.Pop();
        },
        std::cref(Windows()));
}

void ContactApp::QuickContactHide(const BMessage* message) {
    m_quickFinder.Use([&](QuickContactFind& finder) {
        // The finder is shared, so a hide from one requester must not close it while it serves
        // another.
        if (finder.Serves(AskingLooper(*message)))
            finder.Hide();
    });
}

void ContactApp::ShowGroups() {
    m_groupWindow.Prepare(
        [](GroupWin& window) {
            window.BuildGroupList();
            window.Pop();
        },
        std::cref(Windows()));
}

void ContactApp::ShowSyncWindow() {
    m_syncWindow.Pop(std::cref(Windows()));
}

void ContactApp::FinishFindEdits() {
    m_findWindow.Use([](FindWindow& window) { window.FinishCellEdits(); });
}

// The order is fixed, since ReadDatabase unpacks the pair as find window, then group window. A
// slot stays null when Use does not run its function.
std::array<BLooper*, 2> ContactApp::FindersThatEdit() const {
    std::array<BLooper*, 2> windows = {};
    m_findWindow.Use([&](FindWindow& window) { windows[0] = &window; });
    m_groupWindow.Use([&](GroupWin& window) { windows[1] = &window; });
    return windows;
}

void ContactApp::EmptyFinders() {
    m_findWindow.Use([](FindWindow& window) { window.MakeEmpty(); });
    m_quickFinder.Use([](QuickContactFind& finder) { finder.Cancel(); });
    m_groupWindow.Use([](GroupWin& window) { window.MakeEmpty(); });
    // A confirmation still queued here or at the main window was given for a record of the
    // previous file, and its uid may now name another one.
    DropQueued(*this, {MSG_CONFIRM_DELETE});
    DropQueued(*m_mainWindow, {MSG_CONFIRM_DELETE});
}
