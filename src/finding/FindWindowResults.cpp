/*
 * Runs the searches and keeps their results in step with the records. Find turns the rows of the
 * criteria table into a pimQuery, checks it, and has ListMatches fill the table of the current
 * page and its counter. Notifications mark work as owed on a page, and CatchUp does it later, once
 * the message queue is empty. Edits made in the results go the other way, through InCellEdit to
 * the save function of the context.
 */
#include "finding/FindWindow.h"

#include "calendar/tab/TaskList.h"
#include "contacts/ContactTable.h"
#include "finding/CriteriaLabels.h"
#include "finding/FinderView.h"
#include "model/Commands.h"
#include "model/query/QueryResult.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactData.h"
#include "platform/app/BApplication.h"
#include "platform/app/BMessageQueue.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/support/BAutolock.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/table/FinishEdit.h"

#include <cinttypes>

namespace {

constexpr char kResults[] = "Results";

// Searches in two passes: the include criteria go over all records, and the exclude criteria only
// over what the first pass kept. If 12 records are included and 3 of those excluded, `use` gets 9.
// It must be done with the list when it returns, as both results end with this call.
template <typename List>
void WithMatches(const pimQuery& query, const List& all, const auto& use) {
    const QueryResult<List> included(query, all, pimQueryItem::kInclude);
    const QueryResult<List> remaining(query, included.Records(), pimQueryItem::kExclude);
    use(remaining.Records());
}

// Deleted records still take up places in the list: 50 records with 4 deleted count as 46.
int32 CountLive(const auto& records) {
    return records.Size() - records.CountDeleted();
}

} // namespace

// A row of "Include", "e-mail", "that begins with" and "jo" becomes kInclude, "email_addr",
// kBeginsWith and "jo". For the action, any text but "Include" makes an exclusion, even a blank
// one.
void FindWindow::TranslateItem(const TableListItem* row, pimQueryItem* condition) {
    const auto says = [row](FinderView::Column column, std::string_view label) {
        return row->CellAt(column).FindString() == label;
    };
    condition->SetAction(says(FinderView::kAction, criteria::kInclude) ? pimQueryItem::kInclude
                                                                       : pimQueryItem::kExclude);
    // Goes through the fields of both kinds and those that are not offered, so a label typed by
    // hand is found as well.
    for (const criteria::Field& field : criteria::kFields) {
        if (says(FinderView::kField, field.label))
            condition->SetField(field.key);
    }
    for (const criteria::Comparison& comparison : criteria::kComparisons) {
        if (says(FinderView::kComparison, comparison.label))
            condition->SetOperator(comparison.code);
    }
    condition->SetValue(row->CellAt(FinderView::kValue).FindString());
}

void FindWindow::BuildQuery(pimQuery& query) {
    // Makes one condition for each row, in the order of the rows, which lets Find use the query's
    // error index as a row index.
    for (int32 index = 0; const TableListItem* row = Criteria()->ItemAt(index); ++index) {
        auto* condition = new pimQueryItem;
        query.Insert(condition);
        TranslateItem(row, condition);
    }
    query.SetCaseInsensitive(m_ignoreCase->Value() == B_CONTROL_ON);
}

void FindWindow::Find() {
    // A click on a button leaves the focus, and so the editor, in the cell.
    Criteria()->ClearCurrentEdit();
    // ListMatches will empty the table, so an open edit is saved first. The search then also sees
    // the new value.
    FinishCellEdits();

    pimQuery query;
    BuildQuery(query);
    if (query.IsEmpty()) {
        LibWarning("At least one criteria needs to be added.");
    } else if (!query.Validate()) {
        Criteria()->Select(query.ErrorIndex());
        Criteria()->ScrollToSelection();
        // The index counts from 0 and the text from 1, so an error at index 2 is reported as
        // criteria 3.
        LibError("Criteria %" PRId32 " is invalid.\n\nThe value %s.", query.ErrorIndex() + 1,
                 query.ErrorMessage().String());
    } else {
        ListMatches(query);
    }
}

void FindWindow::ListMatches(const pimQuery& query) {
    Page& page = CurrentPage();
    EmptyResults(page);

    // Held until the rows are in and counted, because the tables borrow the records that the
    // search finds.
    const ContactData lock;
    if (page.kind == KIND_CONTACT) {
        WithMatches<pimContactList>(query, m_context.contacts,
                                    [&](const auto& found) { m_contactResults->AddAll(found); });
    } else {
        m_eventResults->BuildPriorityList();
        m_eventResults->BuildRepeatList();
        WithMatches<pimEventList>(query, m_context.events,
                                  [&](const auto& found) { m_eventResults->AddAll(found); });
    }
    UpdateResultCounter();
}

void FindWindow::UpdateResultCounter() {
    const Page& page = CurrentPage();
    // ListMatches calls this with the store lock already held, so the lock has to nest.
    const ContactData lock;
    const int32 total =
        page.kind == KIND_CONTACT ? CountLive(m_context.contacts) : CountLive(m_context.events);
    // With 9 rows and 46 live records, this reads "Results: 9 of 46 found".
    page.view->ResultsLabel()->SetText(LibString().Formatted(
        "%s: %" PRId32 " of %" PRId32 " found", kResults, page.results->CountItems(), total));
}

// Callers that want an open edit kept must run FinishCellEdits first, as Find and Clear do.
void FindWindow::EmptyResults(Page& page) {
    page.results->ClearCurrentEdit(false);
    page.results->MakeEmpty();
    page.view->ResultsLabel()->SetText(kResults);
    // Nothing is owed to an empty table. Were searchOwed left set, CatchUp could refill a table
    // that MakeEmpty has just emptied, since the criteria stay.
    page.searchOwed = false;
    page.countOwed = false;
}

void FindWindow::MakeEmpty() {
    const BAutolock lock(this);
    for (Page& page : m_pages)
        EmptyResults(page);
}

// The message names the table that was edited, and a name that fits neither table of results is
// ignored. A uid of 0 means that there is nothing to save.
void FindWindow::InCellEdit(const BMessage* message) {
    const LibString name = message->FindString("name");
    if (name == m_eventResults->Name()) {
        if (const uint32 uid = m_eventResults->IncellEdit(message))
            m_context.save(KIND_EVENT, {uid});
    } else if (name == m_contactResults->Name()) {
        if (const uint32 uid = m_contactResults->IncellEdit(message))
            m_context.save(KIND_CONTACT, {uid});
    }
}

void FindWindow::FinishCellEdits() {
    const BAutolock lock(this);
    BMessageQueue& queue = *MessageQueue();
    // Edits that are already waiting in the queue come first, oldest first, so that the text still
    // in an editor is applied last and wins. Taking them off the queue keeps them from being
    // applied a second time.
    while (const BMessage* waiting = queue.FindMessage(MSG_TABLE_CELL_EDITED, 0))
        InCellEdit(queue.RemoveMessage(waiting).get());
    for (const Page& page : m_pages) {
        if (const std::optional<BMessage> edit = FinishEdit(*page.results))
            InCellEdit(&*edit);
    }
}

// Deletes nothing itself, but passes the kind and the uid of each selected row to the application
// for confirmation. With no row selected, the request goes out without uids.
void FindWindow::RequestDeletion() {
    const Page& page = CurrentPage();
    BMessage request(MSG_CONFIRM_DELETE);
    request.AddInt32("kind", static_cast<int32>(page.kind));
    for (int32 nth = 0; const TableListItem* row = page.results->GetSelectedAtOccurance(nth); ++nth)
        request.AddInt32("uid", row->Uid());
    be_app->PostMessage(&request);
}

void FindWindow::ContactChanged(const BMessage* notification) {
    // A change of contacts owes a new count at most, not a new search.
    if (m_contactResults->ContactsChanged(notification, *MessageQueue()))
        m_pages[kContactsTab].countOwed = true;
}

// Each event of a batch is announced with its uid, and then the end of the batch without one.
void FindWindow::EventChanged(const BMessage* notification) {
    uint32 uid = 0;
    if (notification->FindInt32("uid", 0, &uid) != B_OK) {
        CurrentPage().searchOwed = true;
        return;
    }
    if (!m_eventResults->HasEvent(uid))
        return;

    // The search may be a while yet, and an edit of a stale cell would undo the change.
    const ContactData lock;
    // When the event is not found, its row stays as it is, but the count is still owed.
    if (pimEvent* event = m_context.events.FindByUid(uid, false))
        m_eventResults->Modify(event);
    m_pages[kEventsTab].countOwed = true;
}

// Waits until the user can see the results, is not typing into them, and no further change is on
// its way. Nobody asked for this search, so criteria that are not ready raise no box.
void FindWindow::CatchUp() {
    Page& page = CurrentPage();
    // Of five notifications that arrive together, the first four stop here because others are
    // waiting, so the work is done once, after the fifth.
    if (!(page.searchOwed || page.countOwed) || IsHidden() || !MessageQueue()->IsEmpty())
        return;
    if (std::exchange(page.countOwed, false))
        UpdateResultCounter();
    // The open editor is tested first, so that the flag is not cleared while the user types. The
    // search then stays owed until a message comes after the edit has ended.
    if (page.results->EditItem() || !std::exchange(page.searchOwed, false))
        return;

    pimQuery query;
    BuildQuery(query);
    // The flag is already cleared, so criteria that are not ready drop this search, and the old
    // results stay listed.
    if (!query.IsEmpty() && query.Validate())
        ListMatches(query);
}
