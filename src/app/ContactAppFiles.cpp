/*
 * Opens, creates, copies and changes the data file and asks the user whatever has to be settled
 * first. Requests to open a file after start-up pass through OpenChosenFile, which deals with
 * unsaved changes and unapplied edits before DoneOpeningFile does the reading; LoadDatabase and
 * Save As call the latter directly. Several questions are asynchronous: the method returns, and
 * the answer arrives as a message that takes up the work again. An empty m_path means that no file
 * is open, in which case the welcome box is shown or the program quits.
 */
#include "app/ContactApp.h"

#include "app/ContactWin.h"
#include "app/FileRecords.h"
#include "foundation/files/LibFile.h"
#include "foundation/files/LibFileTools.h"
#include "model/Commands.h"
#include "model/settings/SettingsFolder.h"
#include "model/settings/SharedGeneralData.h"
#include "model/store/ContactDataLooper.h"
#include "model/store/podInterface.h"
#include "platform/app/BInvoker.h"
#include "platform/app/BMessage.h"
#include "platform/interface/dialogs/BAlert.h"
#include "platform/storage/BDirectory.h"
#include "platform/storage/BEntry.h"
#include "toolkit/shell/MessageBoxes.h"

#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace {

// A link in the settings folder that points to the file opened last. DoneOpeningFile renews it,
// and the next start follows it.
constexpr char kLastOpenedLink[] = "last_opened_db";

// The values of these three enums are button positions, left to right, as BAlert reports them.
// Changing the order of the labels in a box means changing its enum as well.
enum WelcomeButton { kCancel, kSelect, kCreate };
enum UnsavedChangesButton { kDontSave, kKeepThem, kSaveAs };
enum BackupButton { kNeither, kStartEmpty, kRestore };

LibString FollowLinks(const char* path) {
    const BEntry entry(path, true);
    // A path that cannot be resolved comes back as it was given.
    return entry.InitCheck() == B_OK ? entry.Path() : path;
}

LibString BackupOf(const LibString& path) {
    // Links are followed first, so the backup is looked for beside the real file and not beside
    // the link: a link to "plan" leads to "plan.backup" in the folder of "plan".
    LibString backup = FollowLinks(path);
    backup += ".backup";
    return backup;
}

bool IsEmptyFile(const LibString& path) {
    std::error_code error;
    // On failure file_size gives the largest value there is, not 0, so a file whose size cannot be
    // read does not count as empty.
    return fs::is_regular_file(path.String(), error) && fs::file_size(path.String(), error) == 0;
}

/// A file that is opened without asking the user anything first.
bool HasContent(const LibString& path) {
    std::error_code error;
    if (!fs::is_regular_file(path.String(), error))
        return false;
    // The error has to be tested as well, since the value returned on failure is greater than 0.
    const uintmax_t size = fs::file_size(path.String(), error);
    return !error && size > 0;
}

/// Where the server moved the backup of a file that it started empty; empty when none is found.
LibString BackupSetAside(const LibString& backup) {
    const fs::path named(backup.String());
    const std::string prefix = named.filename().string() + "-";
    std::error_code error;
    LibString latest;
    for (const auto& entry : fs::directory_iterator(named.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        // Names are compared as text and the one that sorts last wins: for "plan.backup",
        // "plan.backup-b" is taken over "plan.backup-a". The result is a bare file name without
        // its folder.
        if (name.starts_with(prefix) && (latest.IsEmpty() || name > latest.String()))
            latest = name.c_str();
    }
    return latest;
}

/// Empty when the message names no file.
LibString FirstFileOf(const BMessage& message) {
    entry_ref ref;
    return message.FindRef("refs", &ref) == B_OK ? FollowLinks(ref.Path()) : LibString();
}

/// Empty when the name is blank.
LibString SavePathOf(const BMessage& reply) {
    BPath path;
    LibGetFilePath(&reply, path);
    return LibString(reply.FindString("name")).IsBlank() ? LibString() : FollowLinks(path.Path());
}

bool IsSameFile(const LibString& first, const LibString& second) {
    std::error_code ignored;
    // Compares the files themselves, so two different paths to one file match. If the check fails,
    // as when neither exists yet, the answer is false.
    return std::filesystem::equivalent(first.String(), second.String(), ignored);
}

bool WantsTipOfDay() {
    const ContactData lock;
    return ContactData::data->general.TipOfDay();
}

} // namespace

void ContactApp::RefsReceived(BMessage* message) {
    const LibString path = FirstFileOf(*message);
    if (path.IsEmpty())
        return;
    // Before start-up is done the path is only noted, and a later one replaces it; LoadDatabase
    // then tries it first.
    if (m_started)
        OpenChosenFile(path, false);
    else
        m_launchPath = path;
}

void ContactApp::StartReadingFirstFile(const BMessage& launchFiles, podInterface& database) {
    // One that is to hand over to the program already running opens no file.
    if (!IsRegistered())
        return;
    LibString path = FirstFileOf(launchFiles);
    if (path.IsEmpty())
        path = FollowLinks(SettingsPath(kLastOpenedLink).Path());
    // An empty or missing file may need a question to the user, so it is not read ahead but left
    // to LoadDatabase.
    if (!HasContent(path))
        return;
    // No file has been read yet, so the switch is as it always starts.
    const bool backup = SharedGeneralData().Backup();
    m_firstReading = std::make_unique<FileReading>(database, path, backup);
}

void ContactApp::LoadDatabase() {
    if (!m_launchPath.IsEmpty() && DoneOpeningFile(m_launchPath, false))
        return AddToRecentlyOpened(m_launchPath);

    const LibString last = FollowLinks(SettingsPath(kLastOpenedLink).Path());
    // If the last file is the one that was handed over, it has just failed to open and is not
    // tried a second time.
    if (!LibExists(last) || last == m_launchPath || !DoneOpeningFile(last, false))
        ShowWelcome();
}

void ContactApp::ShowWelcome() {
    // Keeps a second box from opening over the first; FileSelection clears the flag once the user
    // has answered.
    if (std::exchange(m_welcomeShown, true))
        return;
    // A reading begun ahead of time is dropped before the database it was given is closed.
    m_firstReading.reset();
    // The server outlives the program, and must not take changes into the file of an earlier run.
    ContactData::data->database.Close();

    auto* box = new BAlert("",
                           "Welcome to Tidewater Planner.\n\nA file needs to be selected or "
                           "created while the application is being used. Please select or create "
                           "a file to continue.",
                           "Cancel", "Select", "Create");
    box->Go(new BInvoker(new BMessage(MSG_FILE_SELECTION), this));
}

void ContactApp::FileSelection(const BMessage* message) {
    m_welcomeShown = false;
    const int32 which = message->FindInt32("which");
    if (which != kCancel)
        m_mainWindow->PostMessage(which == kSelect ? MSG_OPEN_FILE : MSG_NEW_FILE);
    else if (m_path.IsEmpty()) // A file may have been handed over while the box was up.
        PostMessage(B_QUIT_REQUESTED);
}

void ContactApp::OpenSelectedFile(const BMessage* message) {
    const LibString path = FirstFileOf(*message);
    if (path.IsEmpty())
        return;
    // The panel is discarded only once there is a path, so a reply that names no file leaves it
    // alone.
    m_mainWindow->DiscardFilePanel(ContactWin::kOpenPanel);
    OpenChosenFile(path, false);
}

void ContactApp::NewSelectedFile(const BMessage* message) {
    const LibString path = SavePathOf(*message);
    if (path.IsEmpty())
        return;
    m_mainWindow->DiscardFilePanel(ContactWin::kNewPanel);
    OpenChosenFile(path, true);
}

void ContactApp::SaveToSelectedFile(const BMessage* message) {
    const LibString path = SavePathOf(*message);
    if (path.IsEmpty())
        return;
    m_mainWindow->DiscardFilePanel(ContactWin::kSaveAsPanel);

    LibString openPath;
    ContactData::data->database.GetPath(openPath);
    // The database's own path is preferred, and m_path stands in when it has none. The check comes
    // before the copy, which would otherwise have the open file as both source and target.
    if (IsSameFile(path, openPath.IsEmpty() ? m_path : openPath))
        return LibInfoNoWait("Unable to save database to itself.");
    // The work goes on in the copy, which is to hold what was applied from them.
    if (!EditsLetGoOn(*message))
        return;

    if (const status_t status = CopyDatabase(path); status != B_OK) {
        LibError("The file could not be saved as '%s'.\n\n%s", BPath(path).Leaf(),
                 DatabaseStatusText(status).String());
    } else {
        // Called directly, because OpenChosenFile would first ask once more about the unsaved
        // changes that may have led to this copy.
        DoneOpeningFile(path, false);
    }
}

// A panel also says so when it goes after a choice. If that choice failed, the welcome box is up.
void ContactApp::ClosePanel() {
    m_mainWindow->EnableFileMenuItems(true);
    if (m_path.IsEmpty() && !m_welcomeShown)
        PostMessage(B_QUIT_REQUESTED);
}

void ContactApp::DefragDatabase() {
    ContactData::data->database.Defragment();
}

void ContactApp::OpenChosenFile(const LibString& path, bool mayCreate, bool asked) {
    if (!asked) {
        // Changes still held back are sent first, so that the question below takes account of
        // them.
        SendChanges();
        // True means that a box is up. The open stops here, and UnsavedChangesAnswered starts it
        // again with asked set to true.
        if (AskAboutUnsavedChanges(AfterQuestion::kOpen, path, mayCreate))
            return;
    }
    // What the card and the event editor hold belongs to the file that is open, and is dropped
    // with it.
    BMessage again(kOpenAfterEdits);
    again.AddString("path", path.String());
    again.AddBool("create", mayCreate);
    if (!EditsLetGoOn(again))
        return;
    // If the open fails while an earlier file is still in use, that file stays; the welcome box
    // comes up only when there is none.
    if (DoneOpeningFile(path, mayCreate))
        AddToRecentlyOpened(path);
    else if (m_path.IsEmpty())
        ShowWelcome();
}

// A loss that was just reported may not have reached the application yet.
bool ContactApp::ChangesUnsaved() const {
    const podInterface& database = ContactData::data->database;
    // A noted failure counts only as long as the connection is the same: one noted at 2
    // reconnections no longer counts when the database reports 3.
    return database.LostChanges() != B_OK ||
           (m_savingFailed && database.Reconnections() == m_reconnectionsAtFailure);
}

bool ContactApp::AskAboutUnsavedChanges(AfterQuestion after, const LibString& path,
                                        bool mayCreate) {
    // One box at a time. A further request is told to stop as well, and the pending box keeps the
    // path it was made with.
    if (m_askingAboutChanges)
        return true;
    if (!ChangesUnsaved())
        return false;
    m_askingAboutChanges = true;

    const char* before = after == AfterQuestion::kQuit ? "you quit"
                         : IsSameFile(path, m_path)    ? "the file is read again"
                                                       : "another file is opened";
    const status_t lost = ContactData::data->database.LostChanges();
    LibString text;
    // A loss reported by the database comes before the failure noted earlier as the reason shown.
    text.Formatted("Your changes to '%s' have not been saved.\n\n%s\n\nDo you wish to save them "
                   "with Save As before %s?",
                   BPath(m_path).Leaf(),
                   (lost != B_OK ? DatabaseStatusText(lost) : m_savingFailure).String(), before);
    // The answer carries all that is needed to go on, since this method has returned by the time a
    // button is pressed; the box adds the button as "which".
    auto* answer = new BMessage(kUnsavedChangesAnswer);
    answer->AddInt32("after", static_cast<int32>(after));
    answer->AddString("path", path.String());
    answer->AddBool("create", mayCreate);
    auto* box = new BAlert("", text.String(), "Don't Save", "Cancel", "Save As…");
    box->Go(new BInvoker(answer, this));
    return true;
}

void ContactApp::UnsavedChangesAnswered(const BMessage* message) {
    // Cleared before anything else, so that the step that follows may ask again. Cancel matches no
    // case below, and everything stays as it is.
    m_askingAboutChanges = false;
    switch (message->FindInt32("which")) {
    case kDontSave:
        if (static_cast<AfterQuestion>(message->FindInt32("after")) == AfterQuestion::kQuit) {
            // Set before the quit is posted, because the quit is handled later, when this answer
            // is no longer at hand.
            m_mayLoseChanges = true;
            PostMessage(B_QUIT_REQUESTED);
        } else {
            OpenChosenFile(message->FindString("path"), message->FindBool("create"), true);
        }
        return;
    case kSaveAs:
        // Save As does not go on with the open or the quit that led to the question; the user has
        // to ask for that again.
        m_mainWindow->PostMessage(MSG_SAVE_AS);
        return;
    }
}

int32 ContactApp::AskAboutBackup(const LibString& path, bool isNew) {
    const LibString backup = BackupOf(path);
    // Without a backup there is nothing to choose, and the caller goes on as if the user had said
    // Start Empty.
    if (!LibExists(backup))
        return kStartEmpty;
    LibString text;
    if (isNew) {
        text.Formatted("A backup of '%s' lies where the new file is to be made: '%s'.",
                       BPath(path).Leaf(), BPath(backup).Leaf());
    } else {
        text.Formatted("The file '%s' is empty, but a backup of it lies beside it: '%s'.",
                       BPath(path).Leaf(), BPath(backup).Leaf());
    }
    text += "\n\nDo you wish to restore the backup? Otherwise the file starts empty, and the "
            "backup is kept under another name.";
    // Without an invoker, Go waits for the user and returns the button's position, which is a
    // BackupButton value.
    return (new BAlert("", text.String(), "Cancel", "Start Empty", "Restore"))->Go();
}

bool ContactApp::DoneOpeningFile(const LibString& path, bool mayCreate) {
    const bool isNew = !LibExists(path);
    // A file that the server would start afresh may be one that lost its contents.
    int32 backupChoice = kNeither;
    // Asks for a missing file that may be created and for an existing empty one. A missing file
    // that may not be created skips the question and ends as B_ENTRY_NOT_FOUND below.
    if ((isNew && mayCreate) || IsEmptyFile(path)) {
        backupChoice = AskAboutBackup(path, isNew);
        if (backupChoice == kNeither)
            return false;
    }
    // Looked up before the read, because the server may move the backup away while it starts the
    // file empty.
    const bool hadBackup = LibExists(BackupOf(path));
    const status_t status =
        isNew && !mayCreate ? B_ENTRY_NOT_FOUND
                            : ReadDatabase(path, backupChoice == kRestore ? BackupOf(path) : "");
    if (status == B_OK && hadBackup && backupChoice == kStartEmpty) {
        LibInfoNoWait("The file '%s' starts empty. Its earlier backup is kept as '%s'.",
                      BPath(path).Leaf(), BackupSetAside(BackupOf(path)).String());
    }
    if (status != B_OK) {
        LibError("The file '%s' could not be %s.\n\n%s", BPath(path).Leaf(),
                 isNew && mayCreate ? "created" : "opened", DatabaseStatusText(status).String());
        return false;
    }

    // The flag falls with the first file that opens, whether or not a tip is wanted, so later
    // files bring none up.
    if (std::exchange(m_firstOpen, false) && WantsTipOfDay())
        m_mainWindow->PostMessage(MSG_TIP_OF_THE_DAY);
    // Reached only on success, so a file that failed to open does not replace the one remembered
    // for the next start.
    LibSymLink(path, SettingsPath(kLastOpenedLink).Path());
    return true;
}

void ContactApp::AddToRecentlyOpened(const LibString& path) {
    const BPath recent = SettingsPath(ContactWin::kRecentFolder);
    Libmkdir(recent.Path());
    BDirectory folder(recent.Path());
    // A full disk may still take a link, which would then stand in the folder's place for good.
    if (folder.InitCheck() != B_OK)
        return;
    LibSymLink(path, recent.Path());

    // Takes the chance to clear out links whose target no longer exists; entries that are not
    // links are left alone.
    for (BEntry entry; folder.GetNextEntry(&entry) == B_OK;) {
        if (entry.IsSymLink() && !LibExists(entry.Path()))
            entry.Remove();
    }
}

void ContactApp::SetDataFilePath(const LibString& path) {
    m_path = path;
    // The window is given null, not an empty string, when no file is open.
    m_mainWindow->SetPath(path.IsEmpty() ? nullptr : path.String());
}
