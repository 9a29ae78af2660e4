#include "app/ContactApp.h"

#include "app/ContactWin.h"
#include "app/FileRecords.h"
#include "calendar/editor/EventWindow.h"
#include "contacts/ContactTable.h"
#include "foundation/system/LibSound.h"
#include "model/settings/SettingsFolder.h"
#include "model/settings/SharedGeneralData.h"
#include "model/store/ContactDataLooper.h"
#include "model/store/podInterface.h"
#include "platform/app/BRoster.h"
#include "platform/interface/text/Collation.h"
#include "platform/storage/BMimeType.h"
#include "platform/storage/FileTypes.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/support/Heap.h"
#include "toolkit/shell/LibMessage.h"
#include "translators/pimTranslatorManager.h"

#include <algorithm>
#include <cstdio>
#include <thread>
#include <utility>

namespace {

constexpr char kBuildDate[] = "29 August 2001";
constexpr char kWindowStateFile[] = "WindowSettings";
constexpr bigtime_t kStartUpPulse = 500'000;
constexpr uint32 kLastStartUpPulse = 2;

void RegisterTypes(const BApplication& application) {
    if (BMimeType dataFile(kDataFileType); !dataFile.IsInstalled())
        dataFile.Install();
    if (app_info info; application.GetAppInfo(&info) == B_OK)
        BMimeType(kPlannerSignature).SetAppHint(&info.ref);
}

// Nothing here asks the companion anything, so the first window need not wait while it starts.
std::jthread LaunchCompanion() {
    return std::jthread([] {
        if (!be_roster->IsRunning(kCompanionSignature))
            be_roster->Launch(kCompanionSignature);
    });
}

} // namespace

ContactApp::ContactApp()
    : ContactApp(StartedWithOption() ? std::nullopt : std::optional(FilesOnCommandLine())) {}

ContactApp::ContactApp(const BMessage& launchFiles) : ContactApp(std::optional(launchFiles)) {}

ContactApp::ContactApp(const std::optional<BMessage>& launchFiles)
    : LibApp(kPlannerSignature, kDisplayName, kBuildDate), m_companionLaunch(LaunchCompanion()) {
    // The first file is opened and read while the types, the settings and the windows are made.
    ContactData::data = new ContactDataLooper([&](podInterface& database) {
        database.SetStallNotice([this](bool stalled) { m_serverNotice.Show(stalled); });
        if (launchFiles)
            StartReadingFirstFile(*launchFiles, database);
    });
    RegisterTypes(*this);
    InstallFormats();

    m_mainWindow = new ContactWin(Windows());
    m_mainWindow->Run();
    m_mainWindow->SetPosition(LibWindow::kCenter);

    SetPulseRate(kStartUpPulse);
    {
        const ContactData lock;
        ContactData::data->general.Subscribe(this);
    }
    be_roster->StartWatching(BMessenger(this), B_REQUEST_QUIT);
}

ContactApp::~ContactApp() {
    ShutDown();
    // Registries made from now on would be handed the context that goes with this object.
    pimTranslatorManager::Install();
    if (m_companionLaunch.joinable())
        m_companionLaunch.join();
}

LibWindow* ContactApp::Window() {
    return m_mainWindow;
}

void ContactApp::ReadyToRun() {
    RestoreWindowState();
    ShowMainWindow();
}

void ContactApp::FinishStartUp() {
    if (std::exchange(m_started, true))
        return;
    {
        const BAutolock lock(m_mainWindow);
        m_mainWindow->Table()->UpdateAllContactColumns();
    }
    LoadDatabase();
    // Once the first file has been read, so that reading the collation's data adds nothing to the
    // time of the reading.
    m_collationData = Collation::ReadDataAhead();
    PostPending();
}

// Handled on the spot: posted again, they would fall behind later commands and lose their senders.
void ContactApp::PostPending() {
    for (const auto& message : std::exchange(m_pending, {}))
        MessageReceived(message.get());
}

// The larger windows are built on the first pulses, when the main window is already usable.
void ContactApp::Pulse() {
    if (m_pulseCount == 0) {
        // What listing the file and drawing the window for the first time left free in the heap,
        // which these windows would not fill.
        GiveBackFreePages();
        InitEventWindow();
    }
    if (m_pulseCount == kLastStartUpPulse) {
        InitPreferences();
        SetPulseRate(0);
    }
    ++m_pulseCount;
    LibInterfaceApp::Pulse();
}

void ContactApp::GeneralPrefChanged() {
    const ContactData lock;
    TipManager().SetShowTips(ContactData::data->general.Tips());
}

void ContactApp::SaveWindowState() {
    LibMessage state;
    m_mainWindow->ArchiveState(state);
    state.AddString("db", m_path.String());
    if (const LibResult saved = state.Archive(SettingsPath(kWindowStateFile).Path()); !saved)
        std::fprintf(stderr, "%s\n", saved.Reason().String());
}

void ContactApp::RestoreWindowState() {
    LibMessage state;
    state.Restore(SettingsPath(kWindowStateFile).Path());
    m_mainWindow->RestoreState(state);
}

bool ContactApp::QuitRequested() {
    SendChanges();
    if (!m_mayLoseChanges && AskAboutUnsavedChanges(AfterQuestion::kQuit))
        return false;
    // The user's word on changes that were lost holds for this quit alone: an edit saved from the
    // card below is another change, and a quit cancelled there asks again next time.
    m_mayLoseChanges = false;
    if (!EditsLetGoOn(BMessage(B_QUIT_REQUESTED)))
        return false;
    SaveWindowState();
    m_eventWindow.Hide();
    m_mainWindow->Hide();
    ShutDown();
    return true;
}

bool ContactApp::EditsLetGoOn(const BMessage& then) {
    const EditsSettled card = m_mainWindow->SettleCardEdits();
    const EditsSettled event = card == EditsSettled::kKept ? card : SettleEventEdits();
    return GoesOn({card, event}, then);
}

bool ContactApp::GoesOn(std::initializer_list<EditsSettled> settled, const BMessage& then) {
    if (std::ranges::find(settled, EditsSettled::kKept) != settled.end())
        return false;
    if (std::ranges::find(settled, EditsSettled::kApplied) == settled.end())
        return true;
    PostMessage(&then);
    return false;
}

void ContactApp::InstallFormats() {
    m_context = std::make_unique<WindowContext>(WindowContext::Of(*ContactData::data));
    const ContactData lock;
    pimTranslatorManager::Install(*m_context);
}

// The windows use the store, and their rows borrow its records, so they go first.
void ContactApp::ShutDown() {
    m_firstReading.reset();           // It uses the store's client of the server.
    QuitWindows(false, m_mainWindow); // The others may still call on it.
    QuitWindows(false);
    m_mainWindow = nullptr;
    if (ContactData::data && ContactData::data->Lock())
        ContactData::data->Quit();
}
