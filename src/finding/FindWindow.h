#pragma once

#include "model/context/WindowContext.h"
#include "toolkit/shell/LibWindow.h"

#include <array>

class BButton;
class BCheckBox;
class ContactTable;
class FinderView;
class LibPictureButton;
class LibTabView;
class TableListItem;
class TableListView;
class TaskList;
class pimQuery;
class pimQueryItem;

constexpr uint32 MSG_FIND_ADD_CRITERIA = 'fadi';
constexpr uint32 MSG_FIND_REMOVE_CRITERIA = 'frmi';
constexpr uint32 MSG_FIND_CLEAR = 'fclr';
constexpr uint32 MSG_FIND_RUN = 'cfnd';
constexpr uint32 MSG_FIND_TAB_SELECTED = 'ftsl';

/// Searches the contacts or the events by criteria, and lists what it finds in tables that borrow
/// the records from the master lists. Any thread that is without the store lock may call the public
/// operations.
class FindWindow : public LibWindow {
public:
    enum Tab : int32 { kContactsTab, kEventsTab };

    /// Finds in and shows the records and settings of `context`.
    explicit FindWindow(const WindowContext& context);

    void SelectTab(int32 index);
    /// Applies what is being typed into the results, and asks for it to be saved.
    void FinishCellEdits();
    /// Drops the results of both tabs, for another data file. The criteria stay.
    void MakeEmpty();

    /// A text that it does not know leaves that part of the condition as it was.
    static void TranslateItem(const TableListItem* row, pimQueryItem* condition);

    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;
    void Show() override;
    /// Only hides the window.
    bool QuitRequested() override;

private:
    const WindowContext m_context;
    struct Page {
        uint32 kind = 0;
        FinderView* view = nullptr;
        TableListView* results = nullptr;
        // What changes of the records have left to do. See `CatchUp`.
        bool searchOwed = false;
        bool countOwed = false;
    };

    // FindWindow.cpp
    void AddPage(Tab tab, uint32 kind, const char* name, const char* label, const char* image);
    void AddResultTables();
    void AddButtons(BView* panel);
    Page& CurrentPage();
    TableListView* Criteria();
    bool EditsACriterion();
    void AddQuery();
    void RemoveQuery();
    void Clear();
    void TabSelected();
    void CriteriaSelected();
    void ButtonState();

    // FindWindowResults.cpp
    void Find();
    void BuildQuery(pimQuery& query);
    void ListMatches(const pimQuery& query);
    void UpdateResultCounter();
    static void EmptyResults(Page& page);
    void InCellEdit(const BMessage* message);
    void RequestDeletion();
    void ContactChanged(const BMessage* notification);
    void EventChanged(const BMessage* notification);
    void CatchUp();

    LibTabView* m_tabView;
    std::array<Page, 2> m_pages;
    ContactTable* m_contactResults = nullptr;
    TaskList* m_eventResults = nullptr;
    BCheckBox* m_ignoreCase = nullptr;
    LibPictureButton* m_removeButton = nullptr;
    BButton* m_clearButton = nullptr;
    BButton* m_findButton = nullptr;
};
