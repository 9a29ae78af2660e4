#pragma once

#include "contacts/ContactColumns.h"
#include "contacts/ContactDisplayView.h"
#include "contacts/ContactDragProxy.h"
#include "foundation/text/LibStringList.h"
#include "model/context/WindowContext.h"
#include "platform/support/Heap.h"
#include "toolkit/table/TableListView.h"

#include <memory>
#include <memory_resource>
#include <span>
#include <vector>

class BList;
class BMessageQueue;
class ItemsCounterProxy;
class pimContact;
class pimContactList;

/// A row for each contact that passes the filter, with columns that follow the user's kinds of
/// address, e-mail and telephone number. Rows borrow their contacts from the master list.
///
/// The store must exist before it. Add `Container()` to the window, not the table. Callers hold the
/// window's lock; the store lock is taken where it is needed. The window receives
/// `MSG_CONTACT_INVOKED`, `MSG_CONTACT_SELECTION`, `MSG_LAYOUT_MENU` and `MSG_TABLE_CELL_EDITED`.
class ContactTable : public ContactDisplayView, public TableListView {
public:
    /// `withCounter` adds the row counter and the layout menu beside the horizontal scroll bar.
    /// It lists the contacts of `context`, in columns for its kinds and in its layouts.
    ContactTable(const WindowContext& context, BRect frame, const char* name, uint32 resizingMode,
                 bool withCounter);
    ~ContactTable() override;

    // Rows.
    // Rows take the places that the sort keys give them.
    /// Adds a row, or returns null for a contact that the filter refuses. `count` updates the
    /// counter and `fill` the cells, which the row's place then follows.
    TableListItem* AddContact(pimContact* contact, bool select, bool count, bool fill);
    /// Adds, in one step, the rows of those that the filter admits.
    void AddAll(const pimContactList& contacts);
    /// Replaces all rows by those of the master list.
    void ListContacts();
    /// Builds beforehand the rows of contacts that are on their way into the master list, in its
    /// order, such as those of a file still being read. `AddAll` takes those of its own contacts
    /// instead of building them again. The contacts must outlive the rows, or be let go of only
    /// after `DropPreparedRows`. The texts of the first rows, as many as the table's height shows,
    /// are drawn out of sight on the calling thread, which then draws them sooner.
    void PrepareRows(std::span<pimContact* const> contacts);
    /// Destroys the prepared rows that `AddAll` has not taken.
    void DropPreparedRows();
    /// Returns the contact's uid.
    uint32 UpdateContactItem(TableListItem* row, const pimContact* contact, bool redraw);
    /// Refreshes the rows of the notification's uids, without filtering them again. True when a row
    /// was removed because its contact has been deleted.
    bool ContactChanged(const BMessage* message);
    /// The same for this notification and those of the same command that wait right behind it in
    /// the queue of the looper that handles them, which the caller has locked. Takes those out.
    /// True when any row was removed.
    bool ContactsChanged(const BMessage* first, BMessageQueue& queue);
    /// Removes only the row. Locks the window if the table is in one.
    void DeleteContact(uint32 uid);
    void SetEditLock(uint32 uid, bool editable);
    /// With `post`, asks the application to open the first selected contact.
    void ItemSelected(bool post);
    void UpdateCounter();
    /// Null without a counter.
    const ItemsCounterProxy* Counter() const { return m_counter; }
    /// Destroys the rows.
    void MakeEmpty() override;

    // Columns.
    /// Ignores a notify code other than that of the address, e-mail or telephone kinds.
    void UpdateContactColumns(uint32 code);
    void UpdateAllContactColumns();
    bool AddColumn(TableColumn* column) override;

    // Layouts.
    /// Null without a counter.
    const AddOnMenuProxy* LayoutMenu() const { return m_layoutMenu; }
    /// Also applies the current layout.
    void UpdateLayoutMenu();
    void SetCurrentLayoutMenu();
    /// Acts on the choice that `MSG_LAYOUT_MENU` announced.
    void LayoutChange();
    void RestoreLayout(const char* name);
    void SaveLayout();

    /// Carries the cell of a `MSG_TABLE_CELL_EDITED` into its contact. Returns the uid for the
    /// caller to save, or 0 when nothing changed.
    [[nodiscard]] uint32 IncellEdit(const BMessage* message);

    void AttachedToWindow() override;
    void ProcessPopupMenu(const BPoint& where) override;
    void FillOwedCells(TableListItem& row) override;

private:
    const WindowContext m_context;

    /// A generated column, with its key taken apart once and not for every row.
    struct KindColumn {
        contact_columns::Key key;
        int32 index;
    };

    /// Null when the master list no longer holds the row's contact. Needs the store lock.
    pimContact* ContactOf(const TableListItem& row) const;

    TableListItem* NewRow(pimContact* contact);
    /// Draws out of sight what the table first shows of the rows prepared so far: the labels, the
    /// texts of the rows that fill its height, and a count as long as theirs.
    void PrepareToDraw(const BList& rows);
    /// The next prepared row if it is that of `contact`, which the caller then owns, or null.
    TableListItem* TakePreparedRow(const pimContact* contact);
    /// Needs the store lock.
    bool RowChanged(uint32 uid);
    void AddFixedColumns();
    void FollowKinds(uint32 code);
    void RefillRows();
    /// Also empties the cells of entries that the contact no longer has.
    void RefreshCells(TableListItem& row, const pimContact& contact) const;
    /// Fills the cells of the contact itself, and leaves those of its entries owed.
    void FillCells(TableListItem& row, const pimContact& contact) const;
    /// The cells of its addresses, numbers and e-mail addresses.
    void FillKindCells(TableListItem& row, const pimContact& contact) const;

    ContactDragProxy m_dragProxy;
    LibStringList m_accessChoices;
    std::vector<KindColumn> m_addressColumns;
    std::vector<KindColumn> m_emailColumns;
    std::vector<KindColumn> m_phoneColumns;

    /// Those of `PrepareRows`, in order, and null where `AddAll` has taken one. The list of them
    /// lies in memory of its own, which goes back to the system when they have been taken: the
    /// heap would keep the room of a pointer for each contact of the file for good. It grows by a
    /// reply's rows at a time, and on large pages would take a whole one for the last few.
    struct PreparedRows {
        ScratchMemory memory{ScratchMemory::Pages::Small};
        std::pmr::vector<TableListItem*> rows{&memory};
        /// Of the first rows, whose texts have been drawn out of sight.
        float drawnHeight = 0;
        /// Of the count last drawn out of sight.
        int32 countDigits = 0;
    };
    std::unique_ptr<PreparedRows> m_prepared;
    size_t m_nextPrepared = 0;
    /// The number of columns when they were built.
    int32 m_preparedColumns = 0;
    ItemsCounterProxy* m_counter = nullptr;
    AddOnMenuProxy* m_layoutMenu = nullptr;
    /// The first switch after the menu was built does not save the layout that is left.
    bool m_keepLayout = true;
    bool m_layoutMenuBuilt = false;
};
