#pragma once

#include "foundation/text/LibStringList.h"
#include "model/context/WindowContext.h"
#include "model/events/pimEventType.h"
#include "model/events/pimStatusList.h"
#include "toolkit/table/TableDragProxy.h"
#include "toolkit/table/TableListView.h"

#include <span>

class ItemsCounterProxy;
class pimEvent;
class pimEventList;
struct EventColumn;

/// A table with a row for each event, not for each occurrence. A row has its event's uid and
/// borrows the event from the master list, so empty the table before that list.
class EventList : public TableListView, public TableDragProxy {
public:
    /// Add `*container` to the window, not the table. It lists the events of `context`, in its
    /// formats and through its current filter.
    EventList(const WindowContext& context, BRect frame, const char* name,
              LibScrollView** container, uint32 resizingMode, uint32 selectionCommand,
              uint32 invocationCommand, bool counter);

    /// Whether the event belongs here: at least it is not deleted and passes the current filter.
    /// The caller holds the store lock.
    virtual bool IsAllowed(const pimEvent* event) const;
    virtual bool AcceptsType(pimEventType type) const { return true; }

    /// Ignores an event that is not allowed. Rows take the places that the sort keys give them.
    void Add(pimEvent* event);
    /// The same for each of them, in one step.
    void AddAll(const pimEventList& events);
    /// Refills, adds or removes the event's row, as the event now requires.
    void Modify(pimEvent* event);
    /// The same for a caller that holds the store lock.
    void ModifyHeld(pimEvent* event);
    void RemoveByUid(uint32 uid);
    /// The rows whose first occurrence has that status.
    void Remove(pimStatus status);
    /// Lists the master list anew. Locked rows stay locked.
    void Update();
    /// Refills the rows that are there.
    void Refresh();
    void MakeEmpty() override;
    /// The caller holds the store lock.
    void SetItem(TableListItem* row, pimEvent* event);
    void UpdateCounter();

    bool HasEvent(uint32 uid) const { return RowOf(uid) != nullptr; }
    static pimEvent* EventOf(const TableListItem* row) {
        return static_cast<pimEvent*>(row->UserData());
    }
    /// False locks the row, true releases it.
    void SetEditLock(uint32 uid, bool editable);

    void BuildPriorityList();
    void BuildRepeatList();
    void PriorityChange();
    /// The category column offers the store's own list, so there is nothing to do.
    void CategoriesChange() {}

    /// Writes the cell that a `MSG_TABLE_CELL_EDITED` names into its event. Returns the uid to
    /// save, or 0 when the cell says what the event says already.
    [[nodiscard]] uint32 IncellEdit(const BMessage* message);
    /// Asks the application to open the first selected event.
    void EditCurrentSelection();

    void AttachedToWindow() override;
    void ProcessPopupMenu(const BPoint& where) override;
    BMessage* DragContents(TableListItemList& rows) override;

protected:
    void AddColumns(std::span<const EventColumn> columns);

private:
    TableListItem* RowOf(uint32 uid) const { return ItemAtUid(static_cast<int32>(uid)); }
    TableColumn* NewColumn(const EventColumn& column);
    LibStringList* ChoicesFor(const char* key);
    void RequestNewEvent() const;
    // The caller of these holds the store lock.
    TableListItem* NewRow(pimEvent* event);
    void AddHeld(pimEvent* event);
    void SetDateCells(TableListItem* row, const pimEvent& event) const;
    const char* RepeatName(const pimEvent& event) const;

    const WindowContext m_context;
    LibStringList m_typeNames;
    LibStringList m_accessNames;
    LibStringList m_statusNames;
    LibStringList m_priorityNames;
    LibStringList m_repeatNames;
    ItemsCounterProxy* m_counter = nullptr;
};
