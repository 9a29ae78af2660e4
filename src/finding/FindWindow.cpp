/*
 * Builds the window and routes its messages. Each tab has a Page that pairs a FinderView with a
 * table of results, while one set of buttons serves both tabs, so most operations reach their
 * tables through CurrentPage. A message normally passes through DispatchMessage to its handler and
 * then on to CatchUp, which does the work that changes of the records have left owed. The results
 * may hold an edit that is not saved yet, so changing tabs, clearing and hiding all go through
 * FinishCellEdits.
 */
#include "finding/FindWindow.h"

#include "calendar/tab/TaskList.h"
#include "contacts/ContactTable.h"
#include "finding/CriteriaLabels.h"
#include "finding/FinderView.h"
#include "model/Commands.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactData.h"
#include "platform/app/BApplication.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/text/BTextView.h"
#include "platform/support/BAutolock.h"
#include "services/dialogs/DialogPanel.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/table/TableListColumn.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/lists/LibScrollView.h"
#include "toolkit/widgets/panes/LibTabBitmap.h"
#include "toolkit/widgets/panes/LibTabView.h"

namespace {

constexpr BRect kFrame(0, 0, 432, 330);
// Leaves 30 on the right for the picture buttons, which start at 402 + 3 = 405 and are 24 wide,
// and 40 at the bottom for the row with Clear and Find.
constexpr BRect kTabViewFrame(0, 5, kFrame.right - 30, kFrame.bottom - 40);
constexpr float kTabHeight = 22;
constexpr int32 kPictureButtonSize = 24;
constexpr float kMinimumRowHeight = 10;

/// Does nothing but have the window's thread catch up.
constexpr uint32 kShown = 'fshn';

} // namespace

FindWindow::FindWindow(const WindowContext& context)
    : LibWindow(kFrame, "find", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
      m_context(context), m_tabView(new LibTabView(kTabViewFrame, "tab_view")) {
    SetTitle("Find");
    m_tabView->SetTabHeight(kTabHeight);
    m_tabView->SetFontSize(12);
    m_tabView->SetTabSelection(MSG_FIND_TAB_SELECTED);
    // The order of these steps matters: AddResultTables puts its tables into the pages, and
    // TabSelected needs both tables and the buttons.
    AddPage(kContactsTab, KIND_CONTACT, "contacts", "Contacts", "QF:FIND_CONTACT_IMAGE");
    AddPage(kEventsTab, KIND_EVENT, "events", "Events", "QF:FIND_EVENT_IMAGE");
    AddResultTables();

    BView* panel = AddDialogPanel(*this);
    panel->AddChild(m_tabView);
    AddButtons(panel);
    // Sets the first state of the buttons. With no criteria yet, Remove, Clear and Find all start
    // disabled.
    TabSelected();

    // Subscribing comes last, under the store lock, because the handlers of the notifications use
    // the result tables.
    const ContactData lock;
    m_context.contacts.Subscribe(this);
    m_context.events.Subscribe(this);
}

void FindWindow::AddPage(Tab tab, uint32 kind, const char* name, const char* label,
                         const char* image) {
    BRect frame = m_tabView->Bounds().InsetByCopy(5, 5);
    frame.bottom -= kTabHeight;
    auto* view = new FinderView(frame, name);
    for (const criteria::Field& field : criteria::kFields) {
        // A field with offeredFor 0, such as "created", matches neither page and is not listed,
        // but TranslateItem still knows it when it is typed.
        if (field.offeredFor == kind)
            view->FieldColumn()->AddItem(field.label);
    }
    m_tabView->AddTab(view, new LibTabBitmap(image));
    // Finds the new tab by its enum value, so pages have to be added in the order of Tab.
    m_tabView->TabAt(tab)->SetLabel(label);
    m_pages[tab] = {kind, view};
}

void FindWindow::AddResultTables() {
    // Both pages are built with the same frame, so the contacts page can answer for the two of
    // them.
    const BRect frame = m_pages[kContactsTab].view->ResultsFrame();
    m_contactResults =
        new ContactTable(m_context, frame, "contact_results", B_FOLLOW_ALL_SIDES, false);
    m_eventResults =
        new TaskList(m_context, frame, "event_results", nullptr, 0, MSG_EDIT_EVENT, false);
    // The tables are kept twice: by their own type for what only contacts or events can do, and in
    // the page for what is common to both.
    m_pages[kContactsTab].results = m_contactResults;
    m_pages[kEventsTab].results = m_eventResults;
    for (const Page& page : m_pages)
        page.view->AddChild(page.results->Container());
}

void FindWindow::AddButtons(BView* panel) {
    // Starts just right of the tab view and below the height of its tabs. Each button added moves
    // the corner down past itself.
    BPoint corner = kTabViewFrame.RightTop() + BPoint(3, kTabHeight);
    const auto addPicture = [&](const char* name, const char* image, uint32 command,
                                const char* tip) {
        auto* button = new LibPictureButton(corner, kPictureButtonSize, kPictureButtonSize, name,
                                            image, command);
        button->AddTip(MSG_SHOW_TIP, tip);
        panel->AddChild(button);
        corner.y = button->Frame().bottom + 3;
        return button;
    };
    addPicture("add_button", "QF:ADD_IMAGE", MSG_FIND_ADD_CRITERIA, "Add criteria");
    m_removeButton = addPicture("remove_button", "QF:REMOVE_IMAGE", MSG_FIND_REMOVE_CRITERIA,
                                "Remove selected criteria");

    m_ignoreCase = new BCheckBox(LibRect(5, kFrame.bottom - 29, 100, 17), "ignore_case",
                                 "Ignore case", nullptr);
    m_clearButton =
        new BButton(LibRect(268, 298, 75, 23), "clear", "Clear", new BMessage(MSG_FIND_CLEAR));
    m_findButton =
        new BButton(LibRect(350, 298, 75, 23), "find", "Find", new BMessage(MSG_FIND_RUN));
    panel->AddChild(m_ignoreCase);
    panel->AddChild(m_clearButton);
    panel->AddChild(m_findButton);
    SetDefaultButton(m_findButton);
    SetEscapeMessage(new BMessage(B_QUIT_REQUESTED));
}

void FindWindow::DispatchMessage(BMessage* message, BHandler* handler) {
    // The criteria table keeps Enter from the default button, though a criterion's text editor has
    // no use for it. An editor in a table of results keeps it.
    if (message->what == B_KEY_DOWN && LibString(message->FindString("bytes")) == "\n" &&
        EditsACriterion() && m_findButton->IsEnabled())
        return Find();

    // Read beforehand, so that the message is not needed after its dispatch. A quit request can
    // skip CatchUp, since QuitRequested hides the window and CatchUp does nothing for a hidden
    // one.
    const bool quitting = message->what == B_QUIT_REQUESTED;
    LibWindow::DispatchMessage(message, handler);
    if (!quitting)
        CatchUp();
}

void FindWindow::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_FIND_ADD_CRITERIA:
        return AddQuery();
    case MSG_FIND_REMOVE_CRITERIA:
        return RemoveQuery();
    case MSG_FIND_CLEAR:
        return Clear();
    case MSG_FIND_RUN:
        return Find();
    case MSG_FIND_CRITERIA_SELECTED:
        return CriteriaSelected();
    // Rows can also go by the Delete key, which the criteria table allows, and so without
    // RemoveQuery.
    case MSG_TABLE_ROW_REMOVED:
        return ButtonState();
    case MSG_FIND_TAB_SELECTED:
        return TabSelected();
    case MSG_CONTACT_INVOKED:
        return m_contactResults->ItemSelected(true);
    case MSG_EDIT_EVENT:
        return m_eventResults->EditCurrentSelection();
    case MSG_NEW_CONTACT:
        be_app->PostMessage(MSG_NEW_CONTACT);
        return;
    case MSG_DELETE_ITEM:
        return RequestDeletion();
    case MSG_TABLE_CELL_EDITED:
        return InCellEdit(message);
    case NOTIFY_CONTACTS:
        return ContactChanged(message);
    case NOTIFY_EVENTS:
        return EventChanged(message);
    case kShown:
        return;
    default:
        return LibWindow::MessageReceived(message);
    }
}

void FindWindow::Show() {
    LibWindow::Show();
    // CatchUp leaves its work owed while the window is hidden. This message gives it a turn at
    // once, where it would otherwise wait for the next one to arrive.
    PostMessage(kShown);
}

// Ends the edits while the window is still up, so that what was typed into the results is saved.
// Returning false keeps the window alive, with its criteria and results ready for the next Show.
bool FindWindow::QuitRequested() {
    Criteria()->ClearCurrentEdit();
    FinishCellEdits();
    Hide();
    return false;
}

void FindWindow::SelectTab(int32 index) {
    // The caller may be on another thread, so the window is locked before its views are touched.
    const BAutolock lock(this);
    m_tabView->Select(index);
}

FindWindow::Page& FindWindow::CurrentPage() {
    // Any selection other than the events tab, even none at all, counts as contacts, so the index
    // stays within the two pages.
    return m_pages[m_tabView->Selection() == kEventsTab ? kEventsTab : kContactsTab];
}

bool FindWindow::EditsACriterion() {
    const BView* focus = CurrentFocus();
    // Without a focus the cast gives null and the parent is not asked for. The parent check tells
    // an editor in the criteria from one in the results.
    return dynamic_cast<const BTextView*>(focus) && focus->Parent() == Criteria();
}

TableListView* FindWindow::Criteria() {
    return CurrentPage().view->Criteria();
}

// Appends a row that reads "Include" and "that contains", leaving its field and value blank, then
// selects it and opens it for editing.
void FindWindow::AddQuery() {
    TableListView* table = Criteria();
    table->ClearCurrentEdit();
    auto* row = new TableListItem(table->NextUid(), table, 0, false, false, kMinimumRowHeight);
    // The row has to be in the table before IndexOf can find it below.
    table->AddItem(row);
    row->SetString(FinderView::kAction, criteria::kInclude);
    row->SetString(FinderView::kComparison, criteria::kComparisons[0].label);
    table->Select(table->IndexOf(row));
    table->ScrollToSelection();
    int32 position = FinderView::kAction;
    table->EditNextCell(position, row);
    ButtonState();
}

// Only Clear and Find are brought up to date here; the Remove button is set in CriteriaSelected.
void FindWindow::RemoveQuery() {
    Criteria()->RemoveCurrentSelection();
    ButtonState();
}

void FindWindow::Clear() {
    // Has to come before EmptyResults, which drops the rows and any edit still open in them. Only
    // the current tab is cleared; the other keeps its criteria and results.
    FinishCellEdits();
    Criteria()->DeleteAllItems();
    EmptyResults(CurrentPage());
    CriteriaSelected();
    ButtonState();
}

void FindWindow::TabSelected() {
    // CurrentPage is already the new tab here. FinishCellEdits goes through both pages, so an edit
    // left open in the old tab is still saved.
    FinishCellEdits();
    CriteriaSelected();
    ButtonState();
}

void FindWindow::CriteriaSelected() {
    m_removeButton->SetEnabled(Criteria()->CountSelected() > 0);
}

// Enter in a criterion depends on this too, as DispatchMessage starts a search only while Find is
// enabled.
void FindWindow::ButtonState() {
    for (BButton* button : {m_clearButton, m_findButton})
        button->SetEnabled(!Criteria()->IsEmpty());
}
