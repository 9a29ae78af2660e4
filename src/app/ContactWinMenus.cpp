#include "app/ContactWin.h"

#include "app/FileStatistics.h"
#include "calendar/tab/CalendarTabView.h"
#include "contacts/ContactTable.h"
#include "foundation/files/LibFile.h"
#include "model/Commands.h"
#include "model/settings/SettingsFolder.h"
#include "model/store/ContactDataLooper.h"
#include "platform/app/BApplication.h"
#include "platform/storage/BDirectory.h"
#include "platform/storage/BEntry.h"
#include "toolkit/menubar/MainMenuBar.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/menus/qBarMenuItem.h"
#include "toolkit/widgets/menus/qMenuItem.h"

#include <span>

namespace {

constexpr char kOpenRecent[] = "Open Recent";
/// The server answers at once, unless it is stalled or busy with a long commit.
constexpr bigtime_t kMenuPatience = 500'000;

enum Target { kWindow, kApplication };

/// Without a label a separator, and without a command a cascade of the `children`.
struct MenuEntry {
    const char* label = nullptr;
    uint32 command = 0;
    Target target = kWindow;
    char shortcut = 0;
    uint32 modifiers = 0;
    const char* image = nullptr;
    const MenuEntry* children = nullptr;
    size_t childCount = 0;
};

constexpr MenuEntry kSeparator;

constexpr MenuEntry Cascade(const char* label, std::span<const MenuEntry> children = {}) {
    return {.label = label, .children = children.data(), .childCount = children.size()};
}

constexpr MenuEntry kApplicationMenuStart[] = {
    {"About…", MSG_SHOW_ABOUT, kApplication},
};

constexpr MenuEntry kApplicationMenuEnd[] = {
    {"Feedback…", MSG_SEND_FEEDBACK, kApplication},
    kSeparator,
    {"Quit", B_QUIT_REQUESTED, kApplication, 'Q'},
};

constexpr MenuEntry kImportMenu[] = {
    {"Contacts…", MSG_IMPORT_CONTACTS, kApplication},
    {"Events…", MSG_IMPORT_EVENTS, kApplication},
    {"Holidays…", MSG_IMPORT_HOLIDAYS, kApplication},
};

constexpr MenuEntry kFileMenu[] = {
    {"New…", MSG_NEW_FILE},
    {"Open…", MSG_OPEN_FILE, kWindow, 'O'},
    Cascade(kOpenRecent),
    {"Save As…", MSG_SAVE_AS},
    kSeparator,
    {"Page Setup…", MSG_PAGE_SETUP, kApplication, 'P', B_SHIFT_KEY},
    {"Page Layout…", MSG_PAGE_LAYOUT, kApplication, 'P', B_CONTROL_KEY},
    {"Print…", MSG_PRINT, kApplication, 'P'},
    kSeparator,
    Cascade("Import", kImportMenu),
    {"Export…", MSG_SHOW_EXPORT, kApplication},
    kSeparator,
    {"Properties…", MSG_FILE_PROPERTIES, kApplication},
};

constexpr MenuEntry kEditMenu[] = {
    {"Duplicate", MSG_DUPLICATE_ITEM},
    {"Delete", MSG_DELETE_ITEM, kWindow, 'D'},
    {"Select All", MSG_SELECT_ALL, kWindow, 'A'},
    kSeparator,
    {"Find…", MSG_FIND, kApplication, 'F'},
    kSeparator,
    {"Preferences…", MSG_OPEN_PREFERENCES, kApplication},
};

constexpr MenuEntry kMarkMenu[] = {
    {"All", MSG_MARK_CONTACTS, kApplication, 0, 0, "QF:CHECK_BOX_IMAGE"},
    {"None", MSG_UNMARK_CONTACTS, kApplication, 0, 0, "QF:UNCHECK_BOX_IMAGE"},
};

constexpr MenuEntry kDeskbarMenu[] = {
    {"All", MSG_DESKBAR_ON, kApplication, 0, 0, "QF:CHECK_BOX_IMAGE"},
    {"None", MSG_DESKBAR_OFF, kApplication, 0, 0, "QF:UNCHECK_BOX_IMAGE"},
};

constexpr MenuEntry kContactMenu[] = {
    {"New…", MSG_NEW_CONTACT, kApplication, 'N'},
    {"Edit…", MSG_EDIT_SELECTED_CONTACT, kWindow, 'E'},
    kSeparator,
    Cascade("Mark", kMarkMenu),
    Cascade("Deskbar", kDeskbarMenu),
    {"E-mail…", MSG_EMAIL_CONTACT, kWindow, 'M'},
    {"Call…", MSG_CALL_CONTACT},
    {"Groups…", MSG_SHOW_GROUPS, kApplication, 'G'},
};

constexpr MenuEntry kEventMenu[] = {
    {"New…", MSG_NEW_EVENT, kApplication, 'N', B_SHIFT_KEY},
    {"Edit…", MSG_EDIT_EVENT, kWindow, 'E', B_SHIFT_KEY},
    kSeparator,
    {"Goto Today", MSG_GOTO_TODAY, kWindow, 'T'},
    {"Goto Date…", MSG_SHOW_GOTO_DATE},
    kSeparator,
    {"List", MSG_SHOW_LIST_VIEW, kWindow, 'L', B_SHIFT_KEY},
    {"Monthly", MSG_SHOW_MONTH_VIEW, kWindow, 'M', B_SHIFT_KEY},
    {"Weekly", MSG_SHOW_WEEK_VIEW, kWindow, 'W', B_SHIFT_KEY},
    {"Daily", MSG_SHOW_DAY_VIEW, kWindow, 'D', B_SHIFT_KEY},
};

constexpr MenuEntry kOptionsMenu[] = {
    {"Tip Of The Day…", MSG_TIP_OF_THE_DAY},
    {"Dial Number…", MSG_DIAL_NUMBER, kApplication},
};

const BHandler* TargetOf(const MenuEntry& entry) {
    return entry.target == kApplication ? be_app : nullptr;
}

void AddEntries(MainMenuBar& bar, std::span<const MenuEntry> entries) {
    for (const MenuEntry& entry : entries) {
        if (!entry.label) {
            bar.AddSeparator();
        } else if (entry.command != 0) {
            bar.AddMenuItem(entry.label, entry.command, entry.shortcut, entry.modifiers,
                            TargetOf(entry));
        } else {
            bar.AddCascadeMenu(entry.label);
            for (const MenuEntry& child : std::span(entry.children, entry.childCount))
                bar.AddCascadeMenuItem(child.label, child.command, 0, 0, TargetOf(child),
                                       child.image);
        }
    }
}

void AddMenu(MainMenuBar& bar, const char* label, std::span<const MenuEntry> entries) {
    bar.AddMenu(label);
    AddEntries(bar, entries);
}

/// A label for each entry of an installed folder, which may be missing.
std::vector<std::string> DocumentLabels(const char* folderName) {
    const BPath folder = EtcPath(folderName);
    Libmkdir(folder.Path());
    std::vector<std::string> labels = BDirectory(folder.Path()).EntryNames();
    for (std::string& label : labels)
        label += " …";
    return labels;
}

} // namespace

void ContactWin::BuildMenus() {
    m_menuBar = new MainMenuBar(this, true, false);
    m_menuBar->MakeAppIconMenuCurrent();
    AddEntries(*m_menuBar, kApplicationMenuStart);
    BuildBookmarkMenu();
    AddEntries(*m_menuBar, kApplicationMenuEnd);

    AddMenu(*m_menuBar, "File", kFileMenu);
    m_compressItem = new qBarMenuItem("Compress", MSG_COMPRESS);
    m_menuBar->AddMenuItem(m_compressItem, be_app);
    AddMenu(*m_menuBar, "Edit", kEditMenu);
    AddMenu(*m_menuBar, "Contact", kContactMenu);
    AddMenu(*m_menuBar, "Event", kEventMenu);
    AddMenu(*m_menuBar, "Options", kOptionsMenu);
    AddChild(m_menuBar);
}

void ContactWin::BuildBookmarkMenu() {
    for (const std::string& label : DocumentLabels(kBookmarkFolder))
        m_menuBar->AddMenuItem(label.c_str(), MSG_SHOW_BOOKMARK, 0, 0, be_app);
}

void ContactWin::BuildManualMenu() {
    const std::vector<std::string> labels = DocumentLabels(kManualFolder);
    if (labels.empty()) {
        m_menuBar->AddCascadeMenuItem("( Needs to be installed )", 0);
        m_menuBar->Disable("Manual");
        return;
    }
    for (const std::string& label : labels)
        m_menuBar->AddCascadeMenuItem(label.c_str(), MSG_SHOW_MANUAL_ITEM, 0, 0, be_app);
    m_menuBar->AddCascadeSeparator();
    m_menuBar->AddCascadeMenuItem("Contents…", MSG_SHOW_MANUAL_CONTENTS, 0, 0, be_app);
}

void ContactWin::UpdateOpenRecentMenu() {
    BMenu* menu = m_menuBar->FindItem(kOpenRecent)->Submenu();
    menu->RemoveItems(0, menu->CountItems(), true);

    BDirectory folder(SettingsPath(kRecentFolder).Path());
    for (BEntry entry; folder.GetNextEntry(&entry) == B_OK;) {
        entry_ref link;
        if (!entry.IsSymLink() || entry.GetRef(&link) != B_OK)
            continue;
        auto* message = new BMessage(MSG_OPEN_FILE_CHOSEN);
        message->AddRef("refs", &link);
        menu->AddItem(new qMenuItem(link.Name(), message));
    }
    menu->SetTargetForItems(this);
}

// A menu that waited for a server which does not answer would leave the window dead meanwhile.
void ContactWin::UpdateCompressItem() {
    if (ContactData::data->database.IsStalled())
        return;
    const FileStatistics file(kMenuPatience);
    if (file.status == B_TIMED_OUT)
        return;
    const double share = file.FractionUsed(1);
    m_compressItem->SetPercent(static_cast<float>(share));
    m_compressItem->SetEnabled(share < 1);
}

void ContactWin::MenusBeginning() {
    const BAutolock lock(this);
    UpdateOpenRecentMenu();
    UpdateCompressItem();

    const bool onEvents = CurrentTab() == kEventsTab;
    const bool contact = !onEvents && Table()->CountSelected() > 0;
    const bool event = onEvents && m_eventsTab->IsAnEventSelected();
    const uint32 view = m_eventsTab->CurrentView();
    const std::pair<uint32, bool> states[] = {
        {MSG_DUPLICATE_ITEM, contact || event},
        {MSG_DELETE_ITEM, contact || event},
        {MSG_SELECT_ALL, SelectableTable() != nullptr},
        {MSG_EDIT_SELECTED_CONTACT, contact},
        {MSG_EMAIL_CONTACT, contact},
        {MSG_CALL_CONTACT, contact},
        {MSG_EDIT_EVENT, event},
        {MSG_SHOW_GOTO_DATE, onEvents && view != MSG_SHOW_LIST_VIEW},
    };
    for (const auto& [command, enabled] : states)
        m_menuBar->SetCommandEnabled(command, enabled);

    m_menuBar->SetMarked(std::exchange(m_markedView, view), false);
    m_menuBar->SetMarked(view, true);
}

void ContactWin::EnableFileMenuItems(bool enable) {
    const BAutolock lock(this);
    for (const uint32 command : {MSG_NEW_FILE, MSG_OPEN_FILE, MSG_SAVE_AS, MSG_IMPORT_CONTACTS,
                                 MSG_IMPORT_EVENTS, MSG_IMPORT_HOLIDAYS})
        m_menuBar->SetCommandEnabled(command, enable);
}

void ContactWin::EnableMenuBar(bool enable) {
    const BAutolock lock(this);
    m_menuBar->SetEnabled(enable);
}

void ContactWin::AppMenuItem(int32 index, LibString& label) {
    const BAutolock lock(this);
    if (const BMenuItem* item = m_menuBar->SubmenuAt(0)->ItemAt(index))
        label = item->Label();
}
