/*
 * Gives the table tests a three-column table, a window that records messages and helpers to read,
 * change and point at the table. A test first arranges the table directly, then calls `Show`,
 * which hands the view tree to a window. `Read` works before and after that, while `Change` and
 * `Received` need the window. Hooks of the table and messages to the window are collected in
 * public members, which tests compare with what they expect.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/driver/Driver.h"
#include "toolkit/table/TableColumnLabelView.h"
#include "toolkit/table/TableListView.h"
#include "toolkit/widgets/lists/LibScrollView.h"

using Texts = std::vector<std::string>;

constexpr uint32 kNameFlags = TABLE_COLUMN_SORTABLE | TABLE_COLUMN_TRUNCATED_LABEL;

/// Notes the calls of its hooks.
class WatchedTable : public TableListView {
public:
    using TableListView::TableListView;

    void ColumnChanged(int32 index, int32 change) override { changes.push_back({index, change}); }
    void BeginSortItems() override { ++sorts; }
    // Asks for the sorting from inside the hook, so a test can tell whether it was already up to
    // date when the hook ran. Only the latest call's keys are kept.
    void SortingChanged() override {
        ++sortingChanges;
        int32 keys[16];
        TableSortMode modes[16];
        sortingSeen.clear();
        for (int32 rank = 0; rank < Sorting(keys, modes); ++rank)
            sortingSeen.emplace_back(keys[rank], modes[rank]);
    }
    void ProcessPopupMenu(const BPoint&) override { ++popups; }
    // Does nothing until a test sets `fillOwed`; calling an empty `std::function` would throw.
    void FillOwedCells(TableListItem& row) override {
        if (fillOwed)
            fillOwed(row);
    }

    std::vector<std::pair<int32, int32>> changes;
    int sorts = 0;
    int sortingChanges = 0;
    /// The sorting as the last `SortingChanged` found it.
    std::vector<std::pair<int32, TableSortMode>> sortingSeen;
    int popups = 0;
    std::function<void(TableListItem&)> fillOwed;
};

/// Keeps what the table posts to it.
class TableWindow : public BWindow {
public:
    static constexpr uint32 kInvoked = 'invk';

    explicit TableWindow(BView* content)
        : BWindow(content->Bounds().OffsetToCopy(100, 100), "table", B_TITLED_WINDOW, 0) {
        AddChild(content);
    }

    // Stores a copy, since the looper deletes the message once it has been dispatched.
    void MessageReceived(BMessage* message) override { received.push_back(*message); }

    std::vector<BMessage> received;
};

/// A table of First, Middle and Last, each 100 wide. It is in no window until `Show`.
class TableFixture : public testing::Test {
protected:
    explicit TableFixture(bool outline = false) {
        table = new WatchedTable(BRect(2, 2, 501, 201), &container, "people", B_FOLLOW_ALL,
                                 B_WILL_DRAW | B_NAVIGABLE, B_MULTIPLE_SELECTION_LIST, outline,
                                 true, true, false, B_FANCY_BORDER, 0, 0, true);
        // The constructor above has set `container` to the scroll view around the table. It is
        // owned here until `Show`, so a test that never shows the table still frees it.
        unshown.reset(container);
        table->SetNotify(true);
        // In an outline the expander takes index 0, and `first` moves to index 1.
        if (outline)
            table->AddColumn(new TableColumn("arrow", "", 0, TABLE_COLUMN_EXPANDER));
        for (auto [name, label] :
             {std::pair{"first", "First"}, {"middle", "Middle"}, {"last", "Last"}})
            table->AddColumn(new TableColumn(name, label, 100, kNameFlags, 40));
    }

    // Leaves `middle` unset. The row is not in the table until the caller adds it, and belongs to
    // the caller until then.
    TableListItem* MakeRow(int32 uid, const char* first, const char* last = "") {
        auto* row = new TableListItem(uid, table);
        row->SetString("first", first);
        row->SetString("last", last);
        return row;
    }

    void AddPeople() {
        table->AddItem(MakeRow(1, "Cleo", "Marsh"));
        table->AddItem(MakeRow(2, "Abe", "Young"));
        table->AddItem(MakeRow(3, "Bea", "Marsh"));
    }

    // Releases the views to the window, so it can be called only once.
    void Show() { window = driver::Show(new TableWindow(unshown.release())); }

    /// Runs under the window's lock, once there is a window.
    template <typename Reader>
    auto Read(Reader reader) {
        if (!window)
            return reader();
        // The result is made first and assigned under the lock, so a reader must return a type
        // that can be default-constructed, and not a reference.
        decltype(reader()) result{};
        driver::Inspect(window.get(), [&] { result = reader(); });
        return result;
    }

    void Change(const std::function<void()>& change) { driver::Change(window.get(), change); }

    Texts Cells(const char* column = "first") {
        return Read([&] {
            Texts texts;
            for (int32 index = 0; index < table->CountItems(); ++index)
                texts.push_back(table->ItemAt(index)->CellAt(column).FindString());
            return texts;
        });
    }

    Texts ShownColumns() {
        return Read([&] {
            Texts names;
            for (const TableColumn* column : table->DisplayColumns()) {
                if (column->IsShown())
                    names.push_back(column->Name());
            }
            return names;
        });
    }

    std::vector<BMessage> Received(uint32 what) {
        // Copies all messages under the lock and filters the copy outside it.
        std::vector<BMessage> found = Read([&] { return window->received; });
        std::erase_if(found, [what](const BMessage& message) { return message.what != what; });
        return found;
    }

    // The point is worked out when this is called; after a scroll or a sort it may lie on another
    // row.
    driver::Spot Cell(int32 row, const char* column) {
        return {table, Read([&] {
                    const BRect frame =
                        table->ItemAt(row)->ItemColumnFrame(table->IndexOfColumn(column), table);
                    return frame.LeftTop() + BPoint(9, 7);
                })};
    }

    // Columns are 100 wide with 1 between them, so 50, 150 and 250 hit `first`, `middle` and
    // `last`.
    driver::Spot Header(float x, float y = 8) { return {table->HeaderView(), BPoint(x, y)}; }

    // Belongs to the view tree, so it is valid only while `unshown` or `window` holds that tree.
    WatchedTable* table = nullptr;
    LibScrollView* container = nullptr;
    std::unique_ptr<BView> unshown;
    driver::OwnedWindow<TableWindow> window;
};
