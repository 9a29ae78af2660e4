#pragma once

#include "app/OnDemandWindow.h"
#include "foundation/text/LibString.h"
#include "model/context/WindowContext.h"
#include "toolkit/shell/UnappliedEdits.h"
#include "toolkit/table/TableDropHandler.h"

#include <memory>
#include <span>
#include <vector>

class CalendarTabView;
class ContactTable;
class ContactsView;
class GotoDateWin;
class LibFilePanel;
class LibTabView;
class MainMenuBar;
class TableListView;
class TipOfDayWin;
class ZuraruvWindow;
class entry_ref;
class pimEvent;
class pimObjects;
class pimTranslator;
class pimUids;
class qBarMenuItem;

/// The main window: the menu bar, the Contacts and Events tabs, and the card that edits a contact.
///
/// Any thread may call the public operations. They lock the window, so a caller that holds the
/// store lock must have locked the window first. Those that reach the card lock that too, and must
/// not be called with the store lock held at all.
class ContactWin : public LibWindow, public TableDropHandler {
public:
    enum Tab : int32 { kContactsTab, kEventsTab };
    enum FilePanel { kNewPanel, kOpenPanel, kSaveAsPanel, kFilePanelCount };

    /// In the settings folder: a link for each file of the "Open Recent" menu.
    static constexpr char kRecentFolder[] = "Recent";
    /// Among the installed files: the documents that the menus offer.
    static constexpr char kBookmarkFolder[] = "Bookmarks";
    static constexpr char kManualFolder[] = "Manual";

    /// Hands `context`, which outlives it, to the windows and tabs that it makes.
    explicit ContactWin(const WindowContext& context);
    ~ContactWin() override;

    // The window's own lock guards what these lead to. A tab that is not shown has no `Window()`.
    ContactTable* Table() const;
    ContactsView* ContactsTab() const { return m_contactsTab; }
    CalendarTabView* EventsTab() const { return m_eventsTab; }
    Tab CurrentTab() const;

    // ContactWin.cpp
    /// Names the data file in the title; null for none.
    void SetPath(const char* path);
    /// Sets the size limits for the tab.
    void TabSelected(int32 tab);
    /// Its place, its size under each tab, and what it shows.
    void ArchiveState(BMessage& state);
    void RestoreState(const BMessage& state);
    void ShowNewFilePanel();
    void ShowOpenFilePanel();
    void ShowSaveAsFilePanel();
    /// For a panel in which the user has chosen. Enables the file menu again.
    void DiscardFilePanel(FilePanel which);

    // ContactWinMenus.cpp
    void EnableFileMenuItems(bool enable);
    void EnableMenuBar(bool enable);
    /// Leaves `label` alone when the application menu has no such item.
    void AppMenuItem(int32 index, LibString& label);
    /// Fills the bar's current cascade with the installed manual's pages. The bar that the window
    /// builds has no cascade for them.
    void BuildManualMenu();

    // ContactWinRecords.cpp
    /// Removes every record from both tabs.
    void MakeEmpty();
    /// Fills both empty tabs with the records and the settings of a file that has just been read.
    void ListRecords();
    /// These bring the views into line with the record as the master list holds it.
    void RefreshContact(uint32 uid);
    void RefreshEvent(uint32 uid);
    void ModifyEvent(pimEvent* event);
    /// From the views only.
    void DeleteEvent(uint32 uid);
    /// Ends the edits that are going on in the tables' cells, and asks for them to be saved.
    void FinishCellEdits();
    /// These only post to the store, and take no lock.
    static void PostSaveRequest(uint32 kind, uint32 uid);
    static void PostSaveRequest(uint32 kind, const pimUids& uids);
    static void PostSaveRequest(uint32 kind, std::span<const uint32> uids);

    // ContactWinContacts.cpp
    /// Restores the archived contact in place or adds it, and returns its uid. Only `setCardUid`
    /// reaches the card.
    uint32 AddContact(const BMessage& data, bool setCardUid, bool save);
    void SelectContact(uint32 uid);
    /// These reach the card.
    void NewContact();
    void EditContact(uint32 uid);
    /// Drops what the card holds, and any Apply that is on its way, for another data file.
    void CancelCard();
    /// Asks the user about what was typed on the card and not applied. Hold no lock.
    EditsSettled SettleCardEdits();

    // ContactWinServices.cpp
    /// May wait for the user's answer, and reaches the card.
    void EmailContact(uint32 uid);

    // ContactWinDrops.cpp
    /// Imports the files that are dropped on the contact table or, with the command key, finds one.
    bool IsAllowed(const BMessage* message) override;

    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;
    /// Leaves the decision to the application.
    bool QuitRequested() override;
    void MenusBeginning() override;
    void WindowActivated(bool active) override;

private:
    const WindowContext& m_context;

    // ContactWin.cpp
    void BuildTabs();
    void ShowFilePanel(FilePanel which, const char* name);

    // ContactWinMenus.cpp
    void BuildMenus();
    void BuildBookmarkMenu();
    void UpdateOpenRecentMenu();
    void UpdateCompressItem();

    // ContactWinCommands.cpp
    void SwitchTabByKey(const BMessage& keyUp);
    /// False for a message that is no notification.
    bool SettingsChanged(const BMessage* message);
    void CalendarChange();
    void DailyCalendarChange();
    void EventChanged(const BMessage* message);
    void ShowNewEvent();
    void ShowNewTodo();
    void GotoDate();
    void InsertTableItem(const LibString& name);
    void ContactSelected();
    void ContactFilter();
    /// Null when the user is in none.
    TableListView* SelectableTable() const;
    void SelectAll();

    // ContactWinRecords.cpp
    void InCellEdit(const BMessage* message);
    void FinishCellEdit(TableListView& table);
    void Duplicate();
    void DuplicateContact(uint32 uid);
    void DuplicateEvent(uint32 uid);

    // ContactWinDrops.cpp
    bool FindDropped(const entry_ref& first, int32 count);
    /// False when the contact is unknown and the user wants it imported; then `read` holds what
    /// the file holds.
    bool FindContact(pimTranslator* translator, const entry_ref& file, pimObjects& read);

    // ContactWinDeleting.cpp
    void DeleteItem();
    void DeleteRequested(const BMessage* request);
    /// Asks about each record, and then has the application delete those that are to go.
    void ConfirmDeletion(uint32 kind, const std::vector<uint32>& uids);
    std::vector<uint32> SelectedUids() const;
    /// Tells the user why not.
    bool MayDelete(uint32 kind, uint32 uid, LibString& name);

    // ContactWinContacts.cpp
    void EditCurrentContact();
    void EditNeighborContact(uint32 uid, int32 direction);
    void InitContactWindow();
    void ShowContactWindow();
    /// 0 when it shows no stored contact.
    uint32 CardUid() const;
    /// Makes this the one row that cannot be edited in place; 0 for none.
    void SetCardRow(uint32 uid);
    void ContactChange(BMessage* message);
    void ContactCancel();
    void ContactClear();
    void CallContact();

    // ContactWinServices.cpp
    void EmailContact();
    void PostTipOfDay();

    MainMenuBar* m_menuBar = nullptr;
    qBarMenuItem* m_compressItem = nullptr;
    LibTabView* m_tabView = nullptr;
    ContactsView* m_contactsTab = nullptr;
    CalendarTabView* m_eventsTab = nullptr;
    uint32 m_markedView = 0;
    /// How the box of the last confirmation was left.
    bool m_applyToAll = false;

    /// The contact that the card was last stepped to; a step from any other is stale.
    uint32 m_cardStepUid = 0;
    uint32 m_cardRowUid = 0;
    /// The card's serial at its last Apply, and the uid under which that was stored.
    int32 m_appliedSerial = 0;
    uint32 m_appliedUid = 0;

    std::unique_ptr<LibFilePanel> m_filePanels[kFilePanelCount];
    /// Of the open data file, as the title shows it; empty while there is none.
    LibString m_path;
    OnDemandWindow<ZuraruvWindow> m_card;
    OnDemandWindow<GotoDateWin> m_gotoDateWindow;
    OnDemandWindow<TipOfDayWin> m_tipWindow;
};
