#include "contacts/ContactTable.h"

#include "model/Commands.h"
#include "model/records/Prefetch.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactData.h"
#include "platform/app/BApplication.h"
#include "platform/app/BMessageQueue.h"
#include "platform/interface/BWindow.h"
#include "platform/support/BAutolock.h"
#include "platform/support/BList.h"
#include "toolkit/table/RowCommand.h"
#include "toolkit/table/TableColumnLabelView.h"
#include "toolkit/widgets/lists/AddOnMenuProxy.h"
#include "toolkit/widgets/lists/ItemsCounterProxy.h"
#include "toolkit/widgets/lists/LibScrollView.h"

#include <memory>
#include <string>
#include <utility>

namespace {

constexpr int kStripWidth = 175;
constexpr float kFontSize = 10;
constexpr float kMinimumRowHeight = 10;
/// The most contacts taken at once, so that the window still draws during a long batch.
constexpr int32 kLongestRun = 512;

const pimContact* FindContact(const SharedContactList& contacts, uint32 uid) {
    return contacts.FindByUid(uid);
}

int32 CountNotified(const BMessage& notification) {
    int32 count = 0;
    ForEachNotifiedUid(notification, [&](uint32) { ++count; });
    return count;
}

} // namespace

ContactTable::ContactTable(const WindowContext& context, BRect frame, const char* name,
                           uint32 resizingMode, bool withCounter)
    : TableListView(frame, nullptr, name, resizingMode, B_WILL_DRAW | B_FRAME_EVENTS,
                    B_MULTIPLE_SELECTION_LIST, false, true, true, false, B_FANCY_BORDER,
                    withCounter ? kStripWidth : 0, 0, true),
      m_context(context) {
    SetFontSize(kFontSize);
    SetNotify(true);
    SetInvocationMessage(new BMessage(MSG_CONTACT_INVOKED));
    SetSelectionMessage(new BMessage(MSG_CONTACT_SELECTION));
    SetDraggingFlag(TABLE_DRAG_OUT);
    SetDragProxy(&m_dragProxy);

    if (withCounter) {
        m_counter = new ItemsCounterProxy(BRect(115, 3, 165, 11));
        m_layoutMenu = new AddOnMenuProxy("layout", BRect(3, 2, 110, 12), MSG_LAYOUT_MENU, nullptr,
                                          true, true, kFontSize);
        Container()->AddOnProxy(m_counter, LibScrollView::kHorizontalStrip);
        Container()->AddOnProxy(m_layoutMenu, LibScrollView::kHorizontalStrip);
    }

    AddFixedColumns();
    for (const char* access : {"Private", "Protected", "Public"})
        m_accessChoices.Add(access);
}

ContactTable::~ContactTable() {
    DropPreparedRows();
}

void ContactTable::AttachedToWindow() {
    Container()->AdjustScrollStep(B_HORIZONTAL, 30, 60);
    Container()->AdjustScrollStep(B_VERTICAL, 15, 45);
    if (!std::exchange(m_layoutMenuBuilt, true))
        UpdateLayoutMenu();
    TableListView::AttachedToWindow();
}

TableListItem* ContactTable::AddContact(pimContact* contact, bool select, bool count, bool fill) {
    const ContactData lock;
    if (!IsAllowed(contact))
        return nullptr;

    TableListItem* row = NewRow(contact);
    if (fill)
        FillCells(*row, *contact);
    AddItem(row, SortedIndexOf(row));
    if (count)
        UpdateCounter();
    if (select) {
        Select(IndexOf(row));
        ScrollToSelection();
    }
    return row;
}

TableListItem* ContactTable::NewRow(pimContact* contact) {
    auto* row = new TableListItem(static_cast<int32>(contact->Uid()), this, 0, false, false,
                                  kMinimumRowHeight);
    row->SetUserData(contact);
    return row;
}

void ContactTable::PrepareRows(std::span<pimContact* const> contacts) {
    if (!m_prepared)
        m_prepared = std::make_unique<PreparedRows>();
    if (m_prepared->rows.empty())
        m_preparedColumns = CountColumns();
    // The window draws the first rows as soon as it has them all. Their letters are measured here,
    // while the rest of the file is still on its way, or it would set up fonts for them then.
    const BFont& font = Font();
    BList rows;
    for (pimContact* contact : contacts) {
        if (!IsAllowed(contact))
            continue;
        TableListItem* row = NewRow(contact);
        FillCells(*row, *contact);
        row->ForEachText([&](std::string_view text) { font.LearnLetters(text); });
        m_prepared->rows.push_back(row);
        rows.AddItem(row);
    }
    // `AddAll` then adds them all in one step, and the list takes its part of that in at once.
    PrepareList(&rows);
    // Those that fill the table from its top are drawn out of sight, which readies this thread to
    // draw them: the pictures of their letters, and the fallback fonts of some.
    PrepareToDraw(rows);
}

void ContactTable::PrepareToDraw(const BList& rows) {
    if (m_prepared->drawnHeight == 0 && HeaderView()) {
        const BFont& labels = HeaderView()->Font();
        for (const TableColumn* column : DisplayColumns())
            labels.PrepareToDraw(column->ShownLabel());
    }
    const BFont& font = Font();
    for (int32 index = 0; index < rows.CountItems() && m_prepared->drawnHeight <= Bounds().Height();
         ++index) {
        const auto* row = static_cast<const TableListItem*>(rows.ItemAt(index));
        row->ForEachText([&](std::string_view text) { font.PrepareToDraw(text); });
        m_prepared->drawnHeight += row->Height() + 1;
    }
    // The count is drawn in a size that only its number of digits decides, so a count of each
    // length sets up the font of the one that will be shown.
    const auto count = static_cast<int32>(m_prepared->rows.size());
    const int32 digits = static_cast<int32>(std::to_string(count).size());
    if (const BView* strip = Container()->AddOnStrip(LibScrollView::kHorizontalStrip);
        m_counter && strip && digits != m_prepared->countDigits) {
        m_counter->PrepareToDraw(count, strip->Font());
        m_prepared->countDigits = digits;
    }
}

void ContactTable::DropPreparedRows() {
    if (const std::unique_ptr<PreparedRows> prepared = std::move(m_prepared)) {
        // The list prepared them all, so one that was not taken leaves the rest unused.
        if (m_nextPrepared < prepared->rows.size())
            ForgetPreparedList();
        for (const TableListItem* row : prepared->rows)
            delete row;
    }
    m_nextPrepared = 0;
}

TableListItem* ContactTable::TakePreparedRow(const pimContact* contact) {
    if (!m_prepared || m_nextPrepared == m_prepared->rows.size() ||
        m_prepared->rows[m_nextPrepared]->UserData() != contact)
        return nullptr;
    return std::exchange(m_prepared->rows[m_nextPrepared++], nullptr);
}

void ContactTable::AddAll(const pimContactList& contacts) {
    const ContactData lock;
    // Those built before a column came or went have the wrong number of cells.
    if (m_preparedColumns != CountColumns())
        DropPreparedRows();
    BList rows;
    const auto add = [&](pimContact* contact) {
        std::unique_ptr<TableListItem> row(TakePreparedRow(contact));
        if (!IsAllowed(contact))
            return;
        if (!row) {
            row.reset(NewRow(contact));
            FillCells(*row, *contact);
        }
        rows.AddItem(row.release());
    };
    if (m_prepared && m_nextPrepared < m_prepared->rows.size()) {
        // Prepared rows have their cells already, so only each contact and its row are read; both
        // lie scattered, and are asked for a few places ahead.
        constexpr size_t kAhead = 16;
        const std::pmr::vector<TableListItem*>& prepared = m_prepared->rows;
        auto ahead = contacts.begin();
        for (size_t skipped = 0; skipped < kAhead && ahead != contacts.end(); ++skipped)
            ++ahead;
        for (pimContact* contact : contacts) {
            // Under "All" only whether the contact is deleted is read, which lies in its first
            // bytes.
            if (ahead != contacts.end() && ShowsAll())
                __builtin_prefetch(*ahead++);
            else if (ahead != contacts.end())
                prefetch::Ask(*ahead++);
            if (m_nextPrepared + kAhead < prepared.size())
                prefetch::Ask(prepared[m_nextPrepared + kAhead]);
            add(contact);
        }
    } else {
        prefetch::ForEach(contacts, prefetch::Reach::Record, add);
    }
    DropPreparedRows();
    AddList(&rows);
    SortItems();
    UpdateCounter();
}

void ContactTable::ListContacts() {
    DeleteAllItems();
    AddAll(m_context.contacts);
}

uint32 ContactTable::UpdateContactItem(TableListItem* row, const pimContact* contact, bool redraw) {
    const ContactData lock;
    RefreshCells(*row, *contact);
    if (redraw)
        InvalidateItem(IndexOf(row));
    return contact->Uid();
}

bool ContactTable::ContactChanged(const BMessage* message) {
    const ContactData lock;
    bool removed = false;
    ForEachNotifiedUid(*message, [&](uint32 uid) { removed = RowChanged(uid) || removed; });
    return removed;
}

bool ContactTable::ContactsChanged(const BMessage* first, BMessageQueue& queue) {
    // The store announces a saved batch in runs of contacts. Taking the notifications that wait
    // right behind this one under one store lock spares the windows a lock hand-over for each.
    const ContactData lock;
    bool removed = ContactChanged(first);
    for (int32 taken = CountNotified(*first); taken < kLongestRun;) {
        const BMessage* next = queue.FindMessage(int32{0});
        if (!next || next->what != first->what)
            break;
        const std::unique_ptr<BMessage> notification = queue.RemoveMessage(next);
        removed = ContactChanged(notification.get()) || removed;
        taken += CountNotified(*notification);
    }
    return removed;
}

bool ContactTable::RowChanged(uint32 uid) {
    TableListItem* row = ItemAtUid(static_cast<int32>(uid));
    if (!row)
        return false;
    const pimContact* contact = FindContact(m_context.contacts, row->Uid());
    if (!contact || contact->IsDeleted()) {
        DeleteItem(row);
        UpdateCounter();
        return true;
    }
    row->SetUserData(const_cast<pimContact*>(contact));
    UpdateContactItem(row, contact, true);
    return false;
}

pimContact* ContactTable::ContactOf(const TableListItem& row) const {
    auto* contact = static_cast<pimContact*>(row.UserData());
    return FindContact(m_context.contacts, row.Uid()) == contact ? contact : nullptr;
}

void ContactTable::DeleteContact(uint32 uid) {
    const BAutolock lock(Window());
    DeleteItem(ItemAtUid(static_cast<int32>(uid)));
    UpdateCounter();
}

void ContactTable::SetEditLock(uint32 uid, bool editable) {
    TableListItem* row = ItemAtUid(static_cast<int32>(uid));
    if (!row)
        return;
    if (!editable && row == EditItem())
        ClearCurrentEdit(true);
    row->MakeEditable(editable);
    InvalidateItem(IndexOf(row));
}

void ContactTable::ItemSelected(bool post) {
    if (!post || CountSelected() == 0)
        return;
    BMessage request(MSG_EDIT_CONTACT);
    request.AddInt32("uid", CurrentSelectionUid());
    be_app->PostMessage(&request);
}

void ContactTable::UpdateCounter() {
    if (!m_counter)
        return;
    m_counter->SetNumberOfItems(CountItems());
    Container()->InvalidateAddOn(LibScrollView::kHorizontalStrip);
}

void ContactTable::MakeEmpty() {
    DeleteAllItems();
    UpdateCounter();
}

void ContactTable::ProcessPopupMenu(const BPoint& where) {
    switch (AskRowCommand(this, where)) {
    case RowCommand::None:
        break;
    case RowCommand::New:
        Window()->PostMessage(MSG_NEW_CONTACT);
        break;
    case RowCommand::Edit:
        ItemSelected(true);
        break;
    case RowCommand::Delete:
        Window()->PostMessage(MSG_DELETE_ITEM);
        break;
    }
}
