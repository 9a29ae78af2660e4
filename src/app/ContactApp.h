#pragma once

#include "app/OnDemandWindow.h"
#include "app/ServerNotice.h"
#include "model/context/WindowContext.h"
#include "model/events/pimStatusList.h"
#include "toolkit/shell/LibApp.h"
#include "toolkit/shell/UnappliedEdits.h"
#include "translators/ImportTarget.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class BMessage;
class ContactInfoWin;
class ContactSyncWindow;
class ContactWin;
class DialWin;
class EventTipWindow;
class EventWindow;
class ExportWindow;
class FilePropertiesWin;
class FindWindow;
class GroupWin;
class ImportHolidayWin;
class ImportWindow;
class LibDate;
class LibSound;
class PageSetupWindow;
class podInterface;
class ProgressWin;
class PropertyEditorWindow;
class QuickContactFind;
class qAboutWindow;
class LibPreferenceWindow;
class FileReading;
struct FileRecords;

/// The planner's application object. It owns the store and the windows, opens the data file, and
/// turns the commands that windows post into work. Its operations run on the application's thread,
/// and each source holds those of one concern.
class ContactApp : public LibApp, public ImportTarget {
public:
    static constexpr char kDisplayName[] = "Tidewater Planner";

    /// Opens the first file on the command line, or else the one that was open last.
    ContactApp();
    ~ContactApp() override;

    void MessageReceived(BMessage* message) override;
    /// Always agrees, once the last changes have been sent to the database server.
    bool QuitRequested() override;
    void Pulse() override;
    void ReadyToRun() override;
    /// Opens the first of the files.
    void RefsReceived(BMessage* message) override;
    LibWindow* Window() override;

    ContactWin* MainWindow() const { return m_mainWindow; }
    /// What the formats and their windows read and fill: the store's own objects.
    const FormatContext& Formats() const { return *m_context; }
    /// The same with what only the windows read and fill, for every window that the application
    /// makes.
    const WindowContext& Windows() const { return *m_context; }

    // ContactAppImport.cpp. These run on their caller's thread.
    bool ImportContact(pimTranslator* translator, const entry_ref& file,
                       bool showProgress) override;
    /// Writes what went amiss in the translator's last import to standard error.
    static void LogProblems(const pimTranslator& translator);
    /// For contacts that have been read already; takes them out of the list.
    bool ImportContacts(pimObjects& contacts, bool showProgress);
    bool ImportEvent(pimTranslator* translator, const entry_ref& file, bool showProgress) override;
    void AddNewEvents(pimObjects& events) override;

protected:
    /// As if the launch had handed over these files; the command line is not read.
    explicit ContactApp(const BMessage& launchFiles);

private:
    /// Without files, the launch is to do what an option asks, and no file is read ahead.
    explicit ContactApp(const std::optional<BMessage>& launchFiles);

    // ContactApp.cpp
    void FinishStartUp();
    void PostPending();
    void GeneralPrefChanged();
    void SaveWindowState();
    void RestoreWindowState();
    /// True when what the user was asked about lets the program go on with `then`. After edits
    /// were applied, `then` is posted again instead, so that it follows their storing.
    bool GoesOn(std::initializer_list<EditsSettled> settled, const BMessage& then);
    /// Asks about what the card and the event editor hold and have not applied, as their window
    /// would lose it; then as `GoesOn`.
    bool EditsLetGoOn(const BMessage& then);
    void ShutDown();
    /// Hands the store's objects to the formats; the store's own registry is made now.
    void InstallFormats();

    // ContactAppCommands.cpp
    void PopMainWindow(const BMessage* message);
    void DisplayMap(const BMessage* message);

    // ContactAppEvents.cpp
    void InitEventWindow();
    void ShowEventWindow(const BMessage& archive);
    void EventWindowRequest(const BMessage* message);
    void EditEvent(const BMessage* message);
    /// The day is 0 when no particular occurrence is meant.
    void EditEvent(uint32 uid, int32 occurrenceDay);
    /// Makes this the one event that cannot be edited in place; 0 for none.
    void SetEditedEvent(uint32 uid);
    void AddEvent(BMessage* message);
    void CancelEventEdit();
    /// Asks the user about what was typed in the editor and not applied.
    EditsSettled SettleEventEdits();
    /// Drops what the editor holds, for another data file.
    void CloseEventWindow();
    /// A date that is no occurrence changes nothing.
    void EventStatusChange(uint32 uid, const LibDate& date, pimStatus status);
    void ShowEventTip(const BMessage* message);
    /// Takes only the name of a file that lies directly in the user's sounds folder.
    void PlaySoundFile(const LibString& name);

    // ContactAppDialogs.cpp
    void ShowContactInfo(const BMessage* message);
    void HideContactInfo();
    void EditProperty(const BMessage* message);
    void ShowProperties();
    void DialNumber(const BMessage* message);
    void ShowAboutWindow();
    void TipOfDayClosed(const BMessage* message);
    void ShowPassword();

    // ContactAppFinding.cpp
    void Find();
    void QuickContactShow(const BMessage* message);
    void QuickContactHide(const BMessage* message);
    void ShowGroups();
    void ShowSyncWindow();
    void FinishFindEdits();
    /// The find window and the group window; null for one that has not been made.
    std::array<BLooper*, 2> FindersThatEdit() const;
    void EmptyFinders();

    // ContactAppLaunching.cpp
    void ShowManualItem(const BMessage* message);
    void ShowManualDirectory();
    void ShowBookmark(const BMessage* message);
    void ShowEmail(const BMessage* message);
    void ShowFeedback();
    void ShowWebSite();

    // ContactAppFiles.cpp
    /// What is to happen once the user has answered the question about changes that were lost.
    enum class AfterQuestion { kQuit, kOpen };
    static constexpr uint32 kUnsavedChangesAnswer = 'unsa';
    /// {"path", "create"}: the opening that waited for edits to be applied.
    static constexpr uint32 kOpenAfterEdits = 'opae';

    /// Has the server open the file that the start will open first, and fetch its records, while
    /// the settings and the main window are being made. Only a file that would be opened without
    /// a question.
    void StartReadingFirstFile(const BMessage& launchFiles, podInterface& database);
    void LoadDatabase();
    void ShowWelcome();
    void FileSelection(const BMessage* message);
    void OpenSelectedFile(const BMessage* message);
    void NewSelectedFile(const BMessage* message);
    void SaveToSelectedFile(const BMessage* message);
    void ClosePanel();
    void DefragDatabase();
    /// With `asked`, the user has let the unsaved changes go.
    void OpenChosenFile(const LibString& path, bool mayCreate, bool asked = false);
    /// Changes that reached no file since it was read, and would be lost with the program's memory.
    bool ChangesUnsaved() const;
    /// Asks before they are lost, offering Save As. True when the question is up.
    bool AskAboutUnsavedChanges(AfterQuestion after, const LibString& path = {},
                                bool mayCreate = false);
    void UnsavedChangesAnswered(const BMessage* message);
    /// The only way in which a file is opened. It reports a failure, after which the file that was
    /// open still is.
    bool DoneOpeningFile(const LibString& path, bool mayCreate);
    /// For a file that is missing or empty: cancel (0), start it empty (1) or restore its backup
    /// (2). Without a backup it does not ask.
    int32 AskAboutBackup(const LibString& path, bool isNew);
    void AddToRecentlyOpened(const LibString& path);
    void SetDataFilePath(const LibString& path);

    // ContactAppImport.cpp
    void Import(uint32 command);
    void ShowExportWindow();
    /// With both locks held.
    bool AddContacts(pimObjects& contacts, ProgressWin* progress);

    // ContactAppLoading.cpp
    /// Brings every edit that has been made as far as the server. No lock may be held.
    void SendChanges();
    [[nodiscard]] status_t CopyDatabase(const LibString& path);
    /// Puts the backup in the file's place first, when there is one to restore.
    [[nodiscard]] status_t ReadDatabase(const LibString& path, const LibString& restoreFrom = {});
    /// Leaves no file open when the server cannot go back to the one that was open, which it held
    /// under this name; empty when it held none.
    void ReturnToFile(const LibString& served);
    /// `highestContactUid`, when known, spares reading every contact for its uid.
    void ExchangeRecords(FileRecords& records, std::optional<uint32> highestContactUid = {});
    void MakeEmpty();
    void AnnounceSettings();

    // ContactAppNotifications.cpp
    void DatabaseNotifcation(const BMessage* message);
    void DatabaseStore(const BMessage* message);
    void DatabaseDelete(const BMessage* message);
    void DatabaseFailure(const BMessage* message);
    /// The server has saved every change that waited in it.
    void DatabaseSaved();

    // ContactAppPreferences.cpp
    void InitPreferences();
    /// Without a label it stays at the panel that it shows.
    void ShowPreferences(const char* panelLabel = nullptr);
    void ReloadPreferences();
    /// Returns once a question of the preference window has been answered, and its work done.
    void SettlePreferences();

    // ContactAppPrinting.cpp
    void PageSetup();
    void PageLayout();
    void PageLayoutSaved(const BMessage* message);
    /// Returns when the job has ended.
    void PagePrint();

    // ContactAppRecords.cpp
    void DeleteItem(const BMessage* message);
    void MarkContacts(bool marked);
    void DeskbarContacts(bool listed);

    /// Made with the store, and handed to every registry of formats and every window.
    std::unique_ptr<WindowContext> m_context;
    /// The commands that came before start-up had chosen the data file.
    std::vector<std::unique_ptr<BMessage>> m_pending;
    bool m_started = false;
    uint32 m_pulseCount = 0;

    /// The open data file; empty while there is none.
    LibString m_path;
    /// The file that was handed over during start-up.
    LibString m_launchPath;
    /// Begun before the main window was built, and null once the start has taken it. Until then,
    /// nothing else may ask the server to open, close or change a file.
    std::unique_ptr<FileReading> m_firstReading;
    bool m_firstOpen = true;
    bool m_welcomeShown = false;
    bool m_savingFailed = false; ///< Since the open file was read.
    LibString m_savingFailure;   ///< Why, as a sentence.
    /// Some failure since then lost changes before they reached the server.
    bool m_changesLostOnTheWay = false;
    /// A server that took the file over since then has been sent everything.
    uint32 m_reconnectionsAtFailure = 0;
    bool m_askingAboutChanges = false;
    bool m_mayLoseChanges = false; ///< The user has said so, on the way out.
    /// Null when the data file has none.
    std::unique_ptr<BMessage> m_printSettings;
    std::unique_ptr<BMessage> m_printLayout;

    /// Who is told the uid of the new event that the editor holds.
    BMessenger m_eventRequester;
    uint32 m_editedEventUid = 0;
    std::unique_ptr<LibSound> m_sound;

    ContactWin* m_mainWindow;
    OnDemandWindow<EventWindow> m_eventWindow;
    WindowHandle<EventTipWindow> m_eventTip;
    OnDemandWindow<ContactInfoWin> m_contactInfoWindow;
    OnDemandWindow<PropertyEditorWindow> m_propertyEditor;
    OnDemandWindow<FilePropertiesWin> m_propertiesWindow;
    OnDemandWindow<ImportWindow> m_importWindow;
    OnDemandWindow<ImportHolidayWin> m_holidayWindow;
    OnDemandWindow<ExportWindow> m_exportWindow;
    OnDemandWindow<PageSetupWindow> m_pageLayoutWindow;
    OnDemandWindow<FindWindow> m_findWindow;
    OnDemandWindow<QuickContactFind> m_quickFinder;
    OnDemandWindow<GroupWin> m_groupWindow;
    OnDemandWindow<ContactSyncWindow> m_syncWindow;
    OnDemandWindow<DialWin> m_dialWindow;
    OnDemandWindow<qAboutWindow> m_aboutWindow;
    WindowHandle<LibPreferenceWindow> m_preferenceWindow;
    /// Told by the store's client of the server, on a thread of its own.
    ServerNotice m_serverNotice;
    /// Joined when the application ends, while the roster is still there.
    std::jthread m_companionLaunch;
    /// So that the first sort finds the data of the user's collation at hand.
    std::jthread m_collationData;
};
