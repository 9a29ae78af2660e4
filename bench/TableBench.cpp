/*
 * Compares a table of many rows with one of few, and measures its sorting and its memory. Table
 * makes fifty columns and fills some of them with text that depends only on row and column.
 * ShownTable puts such a table in a window and times forty repeats of a step, each with its
 * repaint. ManyAgainstFew sets the times for 50,000 and 100 rows against each other, so a result
 * near 1 means that the step does not depend on the number of rows.
 */
#include <malloc.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Limit.h"
#include "support/driver/Driver.h"
#include "toolkit/table/TableListView.h"
#include "toolkit/widgets/lists/LibScrollView.h"

namespace {

constexpr int32 kManyRows = 50'000;
constexpr int32 kFewRows = 100;
constexpr int32 kColumns = 50;
constexpr int32 kFilledColumns = 12;

/// Eight to twenty letters, in no order.
std::string TextOf(uint32 row, uint32 column) {
    // Unsigned overflow wraps, so a cell has the same text in every run. The letters come from the
    // upper bits, as the lowest bits of such a generator repeat after a few steps. Row 0 and
    // column 0 give 1013904223 first; its upper half is 15470, a multiple of 26, so the first of
    // eight letters is 'a'.
    uint32 random = row * 2654435761u + column * 40503u;
    std::string text(8 + (row + column) % 13, ' ');
    for (char& letter : text) {
        random = random * 1664525 + 1013904223;
        letter = static_cast<char>('a' + (random >> 16) % 26);
    }
    return text;
}

struct Table {
    Table() {
        LibScrollView* scrollView = nullptr;
        view = new TableListView(BRect(2, 2, 801, 501), &scrollView, "table");
        container.reset(scrollView);
        for (int32 index = 0; index < kColumns; ++index) {
            const std::string name = "address1/Kind " + std::to_string(index);
            view->AddColumn(new TableColumn(name.c_str(), name.c_str(), 90,
                                            TABLE_COLUMN_SORTABLE | TABLE_COLUMN_TRUNCATED_LABEL));
        }
    }

    void Fill(int32 rows) const {
        for (int32 uid = 0; uid < rows; ++uid) {
            auto* row = new TableListItem(uid, view);
            view->AddItem(row);
            // Every fourth column gets text, from 0 to 44. The other 38 stay empty.
            for (int32 column = 0; column < kFilledColumns; ++column)
                row->SetString(view->ColumnAt(column * 4)->Name(), TextOf(uid, column).c_str());
        }
    }

    TableListView* view;
    std::unique_ptr<BView> container;
};

using Step = void (*)(TableListView& table, int32 round);

/// A table on the screen, scrolled to the middle of its rows.
class ShownTable {
public:
    explicit ShownTable(int32 rows) {
        m_table.Fill(rows);
        // This gives the container away. From here on m_table.view is a plain pointer to something
        // that m_table no longer owns.
        m_window = driver::ShowInWindow(m_table.container.release());
        driver::Change(m_window.get(),
                       [&] { m_table.view->ScrollTo(0, m_table.view->ItemFrame(rows / 4).top); });
    }

    /// The time of forty steps, each painted.
    double SecondsToRepeat(Step step) {
        double seconds = 0;
        driver::Change(m_window.get(), [&] {
            const auto repeat = [&] {
                for (int32 round = 0; round < 40; ++round) {
                    step(*m_table.view, round);
                    m_window->UpdateIfNeeded();
                }
            };
            // Timed inside Change, so that what Change does around the function is not counted.
            seconds = ThreadSeconds(repeat, 1);
        });
        return seconds;
    }

private:
    Table m_table;
    decltype(driver::ShowInWindow(nullptr)) m_window;
};

double ManyAgainstFew(Step step) {
    // Both tables are filled before either is timed.
    ShownTable manyRows(kManyRows);
    ShownTable fewRows(kFewRows);
    return QuickestRatio([&] { return manyRows.SecondsToRepeat(step); },
                         [&] { return fewRows.SecondsToRepeat(step); }, 12);
}

double SecondsPerRow(int32 rows) {
    // The temporary table is built and destroyed inside the timed function, so both are part of
    // the cost.
    return ThreadSeconds([rows] { Table().Fill(rows); }, 3) / rows;
}

} // namespace

LIMIT(table_scroll_page_50000_against_100, 1.5) {
    return ManyAgainstFew(
        [](TableListView& table, int32 round) { table.ScrollBy(0, round % 2 ? -480 : 480); });
}

LIMIT(table_resize_column_50000_against_100, 1.5) {
    // The width runs from 50 to 89 and so changes in each step.
    return ManyAgainstFew(
        [](TableListView& table, int32 round) { table.ColumnAt(0)->SetWidth(50 + round); });
}

LIMIT(table_find_uid_50000_against_100, 1.5) {
    return ManyAgainstFew([](TableListView& table, int32) {
        // The stride is 500 for 50,000 rows and 1 for 100, so both tables get the same number of
        // lookups, for 100 items spread over all rows.
        const int32 stride = table.CountItems() / kFewRows;
        for (int32 lookup = 0; lookup < 5'000; ++lookup)
            table.ItemAtUid(lookup % kFewRows * stride);
    });
}

// A cost in proportion to the number of rows would make this 10.
LIMIT(table_fill_row_50000_against_5000, 2) {
    return SecondsPerRow(kManyRows) / SecondsPerRow(kManyRows / 10);
}

LIMIT(table_sort_against_stable_sort, 4) {
    Table table;
    table.Fill(kManyRows);
    std::vector<std::string> keys;
    keys.reserve(kManyRows);
    for (int32 row = 0; row < kManyRows; ++row)
        keys.push_back(TextOf(row, 0));

    int32 column = 0;
    // Each call takes the next filled column, beginning with 4. The eleventh reaches 44; a twelfth
    // would reach 48, which has no text.
    const auto sortByNextColumn = [&] { table.view->SetSortKey(column += 4); };
    const auto sortKeys = [&] {
        // Sorting keys itself would give later runs sorted input.
        std::vector<std::string> copy = keys;
        std::stable_sort(copy.begin(), copy.end());
    };
    return ThreadSeconds(sortByNextColumn) / ThreadSeconds(sortKeys);
}

LIMIT(table_bytes_per_row, 1536) {
    // Large blocks that malloc maps on their own are missing from uordblks and are counted in
    // hblkhd.
    const auto allocated = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    Table table;
    // Taken once the columns exist, so that they are not charged to the rows.
    const size_t before = allocated();
    table.Fill(kManyRows);
    return static_cast<double>(allocated() - before) / kManyRows;
}
