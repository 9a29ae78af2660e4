/*
 * Builds the main window, keeps its title, size limits and saved state, and runs the file panels.
 * The menus are built before the tabs, which are placed by the bar's lower edge, and the
 * subscriptions to the store come after both. Size depends on the tab, so the saved state holds
 * one size for the window and one for each page. Showing a file panel disables the file menu items
 * until the panel is discarded.
 */
#include "app/ContactWin.h"

#include "app/ContactApp.h"
#include "calendar/tab/CalendarTabView.h"
#include "contacts/ContactTable.h"
#include "contacts/ContactsView.h"
#include "model/Commands.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactDataLooper.h"
#include "model/store/podInterface.h"
#include "platform/interface/BScreen.h"
#include "platform/interface/Theme.h"
#include "platform/storage/BPath.h"
#include "platform/storage/FileTypes.h"
#include "platform/support/BAutolock.h"
#include "toolkit/files/LibFilePanel.h"
#include "toolkit/menubar/MainMenuBar.h"
#include "toolkit/widgets/panes/LibTabBitmap.h"
#include "toolkit/widgets/panes/LibTabView.h"

namespace {

constexpr float kWidth = 542;
constexpr float kContactsHeight = 404;
constexpr float kEventsHeight = 599;
constexpr float kSmallestEventsHeight = 601;
constexpr float kTabHeight = 22;

// SettingsChanged has a case for each of these codes. One added here without a case there would be
// passed on to LibWindow as unknown.
constexpr uint32 kSubscribedSettings[] = {
    NOTIFY_DATE,          NOTIFY_TIME,           NOTIFY_LAYOUTS,      NOTIFY_CALENDAR,
    NOTIFY_DAILY,         NOTIFY_EMAIL_ACCOUNTS, NOTIFY_PHONE_LOCALE, NOTIFY_ADDRESS,
    NOTIFY_GROUPS,        NOTIFY_PRIORITY,       NOTIFY_CATEGORY,     NOTIFY_EVENT_DEFAULTS,
    NOTIFY_EVENT_FILTERS, NOTIFY_PROPERTY,
};

struct PanelKind {
    const char* title;
    file_panel_mode mode;
    uint32 reply;
    uint32 nodeFlavors;
};

// Indexed by ContactWin::FilePanel, so the rows must keep the order of that enum.
constexpr PanelKind kPanelKinds[ContactWin::kFilePanelCount] = {
    {"New", B_SAVE_PANEL, MSG_NEW_FILE_CHOSEN, B_DIRECTORY_NODE},
    {"Open", B_OPEN_PANEL, MSG_OPEN_FILE_CHOSEN, B_FILE_NODE},
    {"Save As", B_SAVE_PANEL, MSG_SAVE_AS_CHOSEN, B_DIRECTORY_NODE},
};

struct SizeKeys {
    const char* width;
    const char* height;

    void Add(BMessage& state, BPoint size) const {
        state.AddFloat(width, size.x);
        state.AddFloat(height, size.y);
    }

    // Yields a size when both floats are there, so that half a pair leaves the present size alone.
    std::optional<BPoint> Find(const BMessage& state) const {
        if (!state.HasFloat(width) || !state.HasFloat(height))
            return std::nullopt;
        return BPoint(state.FindFloat(width), state.FindFloat(height));
    }
};

// These names are part of the saved state. After a change of name, a state saved earlier no longer
// yields that size.
constexpr SizeKeys kWindowSize = {"width", "height"};
constexpr SizeKeys kContactsSize = {"contact_tab_width", "contact_tab_height"};
constexpr SizeKeys kEventsSize = {"event_tab_width", "event_tab_height"};

/// Prepares the window before a page is taken out of it.
class MainTabView : public LibTabView {
public:
    using LibTabView::LibTabView;

    void Select(int32 index) override {
        // Null until the view is attached to a window, which BuildTabs does after it has added the
        // pages. The cast relies on this view being used in a ContactWin alone.
        if (auto* window = static_cast<ContactWin*>(Window())) {
            window->FinishCellEdits();
            // The Contacts page cannot have its size back while the Events tab's limits hold.
            if (index == ContactWin::kContactsTab)
                window->TabSelected(index);
        }
        LibTabView::Select(index);
    }
};

void AddPage(LibTabView& tabs, BView* page, const char* label, const char* image) {
    auto* tab = new LibTabBitmap(image);
    tabs.AddTab(page, tab);
    tab->SetLabel(label);
}

} // namespace

ContactWin::ContactWin(const WindowContext& context)
    : LibWindow(BRect(0, 0, kWidth, 500), "ContactWin", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                0),
      m_context(context) {
    const BAutolock windowLock(this);
    BuildMenus();
    BuildTabs();
    m_markedView = m_eventsTab->CurrentView();

    // Follows the window's lock, the order that callers of the public operations must keep too.
    const ContactData lock;
    for (const uint32 code : kSubscribedSettings)
        ContactData::data->Preference(code)->Subscribe(this);
    ContactData::data->contacts.Subscribe(this);
    ContactData::data->events.Subscribe(this);

    // Fetches the first daily style, as no notification has brought one yet. It takes the store
    // lock again while this scope holds it, so that lock has to nest.
    DailyCalendarChange();
    SetPath(nullptr);
}

// The header merely declares LibFilePanel, and unique_ptr needs the full type to delete one, so
// the destructor is defined here.
ContactWin::~ContactWin() = default;

void ContactWin::BuildTabs() {
    BRect frame = Bounds();
    frame.top = m_menuBar->yHi() + 2;
    auto* background = new BView(frame, "view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    background->SetViewColor(theme::kPanel);

    m_tabView =
        new MainTabView(BRect(0, 5, Bounds().Width() + 1, Bounds().Height() - 19), "tab_view");
    m_tabView->SetTabHeight(kTabHeight);
    m_tabView->SetFontSize(12);
    m_tabView->SetViewColor(background->ViewColor());
    // MessageReceived answers this message with TabSelected. The Events tab gets its limits that
    // way, since Select sets them in advance for Contacts alone.
    m_tabView->SetTabSelection(MSG_TAB_SELECTED);

    // For a window 500 high the tab view's bounds are 543 by 476. The inset of 5 leaves 5 to 471
    // in height, and the tabs take 22 off the bottom, which puts it at 449.
    BRect page = m_tabView->Bounds().InsetByCopy(5, 5);
    page.bottom -= kTabHeight;
    m_contactsTab = new ContactsView(m_context, page, kWidth, kContactsHeight);
    // Table() goes through m_contactsTab, so this cannot come before the assignment above.
    Table()->SetDropHandler(this);
    AddPage(*m_tabView, m_contactsTab, "Contacts", "QF:CONTACT_TAB");
    m_eventsTab = new CalendarTabView(m_context, page, kWidth, kEventsHeight);
    AddPage(*m_tabView, m_eventsTab, "Events", "QF:EVENT_TAB");

    background->AddChild(m_tabView);
    AddChild(background);
}

ContactTable* ContactWin::Table() const {
    return m_contactsTab->Table();
}

ContactWin::Tab ContactWin::CurrentTab() const {
    return static_cast<Tab>(m_tabView->Selection());
}

void ContactWin::SetPath(const char* path) {
    const BAutolock lock(this);
    m_path = path ? path : "";
    LibString title = ContactApp::kDisplayName;
    // A path that ends in "Friends" gives the display name followed by " : Friends"; null leaves
    // the display name alone.
    if (path)
        title.Formatted("%s : %s", ContactApp::kDisplayName, BPath(path).Leaf());
    SetTitle(title);
}

void ContactWin::TabSelected(int32 tab) {
    // The screen is asked at each call, so the upper limits follow a change of resolution. The
    // least height is 404 on the Contacts tab and 601 otherwise.
    const BRect screen = BScreen().Frame();
    SetSizeLimits(kWidth, screen.Width(),
                  tab == kContactsTab ? kContactsHeight : kSmallestEventsHeight, screen.Height());
}

void ContactWin::ArchiveState(BMessage& state) {
    const BAutolock lock(this);
    const BPoint windowSize(Frame().Width(), Frame().Height());
    // A page learns its size only when it is left.
    const auto sizeOf = [&](const LibTabChildView& page) {
        // The page that shows has a window and takes that window's present size. A hidden page has
        // none and is asked for the size it was given when it was left.
        BPoint size = windowSize;
        if (!page.Window())
            page.GetForcedSize(size.x, size.y);
        return size;
    };

    state.AddPoint("top_left", Frame().LeftTop());
    kWindowSize.Add(state, windowSize);
    state.AddInt32("tab", CurrentTab());
    state.AddInt32("event_view", static_cast<int32>(m_eventsTab->CurrentTaskView()));
    kContactsSize.Add(state, sizeOf(*m_contactsTab));
    kEventsSize.Add(state, sizeOf(*m_eventsTab));
}

// The pages get their sizes first, since selecting a tab gives the window the size of its page.
void ContactWin::RestoreState(const BMessage& state) {
    const BAutolock lock(this);
    // A corner that lies off the present screen, as after a change to a smaller resolution, is
    // ignored and the window stays where it is.
    if (BPoint place;
        state.FindPoint("top_left", &place) == B_OK && BScreen().Frame().Contains(place))
        MoveTo(place);

    if (const auto size = kContactsSize.Find(state))
        ResizeTo(size->x, size->y); // This is the page that shows so far.
    if (const auto size = kEventsSize.Find(state))
        m_eventsTab->SetForcedSize(size->x, size->y);
    // A missing entry reads as 0, which is kContactsTab, so such a state stays on the Contacts
    // page.
    if (state.FindInt32("tab") == kEventsTab) {
        m_tabView->Select(kEventsTab);
        if (uint32 view = 0; state.FindInt32("event_view", &view) == B_OK)
            m_eventsTab->ShowTaskView(view);
    }
    // Comes last, because selecting the Events tab above may have resized the window.
    if (const auto size = kWindowSize.Find(state))
        ResizeTo(size->x, size->y);
}

void ContactWin::ShowNewFilePanel() {
    ShowFilePanel(kNewPanel, "Untitled");
}

void ContactWin::ShowOpenFilePanel() {
    ShowFilePanel(kOpenPanel, nullptr);
}

// The path follows the file when it moves, so that the window need not wait for the server.
void ContactWin::ShowSaveAsFilePanel() {
    // Suggests "Friends Copy" for an open file named "Friends", and "Untitled Copy" when there is
    // none.
    LibString name = m_path.IsEmpty() ? "Untitled" : BPath(m_path).Leaf();
    name += " Copy";
    ShowFilePanel(kSaveAsPanel, name);
}

void ContactWin::ShowFilePanel(FilePanel which, const char* name) {
    const BAutolock lock(this);
    std::unique_ptr<LibFilePanel>& panel = m_filePanels[which];
    // A panel is made on first use and kept until DiscardFilePanel, so showing it again before
    // that reuses it. Its replies go to the application, not to this window.
    if (!panel) {
        const PanelKind& kind = kPanelKinds[which];
        panel = std::make_unique<LibFilePanel>(kind.mode, be_app, kind.reply, kind.nodeFlavors);
        for (const char* type : {kVolumeType, kFolderType, kDataFileType})
            panel->refFilter.AddType(type);
        panel->Window()->SetTitle(kind.title);
    }
    if (name)
        panel->SetSaveText(name);
    EnableFileMenuItems(false);
    panel->Show();
}

void ContactWin::DiscardFilePanel(FilePanel which) {
    const BAutolock lock(this);
    // The next request builds a new panel from kPanelKinds.
    m_filePanels[which].reset();
    EnableFileMenuItems(true);
}

bool ContactWin::QuitRequested() {
    be_app->PostMessage(B_QUIT_REQUESTED);
    // Refusing keeps the window open while the application deals with the request. With true, the
    // window would close by itself.
    return false;
}

void ContactWin::WindowActivated(bool active) {
    if (!active)
        be_app->SetCursor(B_HAND_CURSOR);
}
