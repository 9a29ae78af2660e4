/*
 * Runs random insertions and removals on a `RowsByUid` and a `std::multimap` side by side. After
 * each step it compares the size and the rows of the uid just drawn; a sweep over the uids and a
 * walk over all entries end each round. The generator is seeded with the number of uids, so a
 * failing step comes back on the next run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "TableFixture.h"
#include "toolkit/table/RowsByUid.h"

namespace {

/// Rows of the fixture's table that are in none of its lists, so that only the index under test
/// holds them.
class RowIndex : public TableFixture {
protected:
    TableListItem* NewRow(int32 uid) {
        return m_rows.emplace_back(std::make_unique<TableListItem>(uid, table)).get();
    }

private:
    // Only grows, even when a row leaves the index, so no address is used twice and a stale
    // pointer cannot pass for a newer row.
    std::vector<std::unique_ptr<TableListItem>> m_rows;
};

std::vector<TableListItem*> RowsWith(const RowsByUid& index, int32 uid) {
    std::vector<TableListItem*> rows;
    index.ForEachWith(uid, [&](TableListItem* row) { rows.push_back(row); });
    // The order among rows of one uid is not compared, so both overloads sort by address.
    std::ranges::sort(rows);
    return rows;
}

std::vector<TableListItem*> RowsWith(const std::multimap<int32, TableListItem*>& model, int32 uid) {
    std::vector<TableListItem*> rows;
    for (auto [entry, end] = model.equal_range(uid); entry != end; ++entry)
        rows.push_back(entry->second);
    std::ranges::sort(rows);
    return rows;
}

} // namespace

// Few uids give runs of neighbouring slots and many rows to a uid; many give a large table.
TEST_F(RowIndex, FindsEveryRowThroughRandomInsertionsAndRemovals) {
    for (const int32 uids : {7, 300, 100'000}) {
        std::mt19937 random(static_cast<uint32>(uids));
        RowsByUid index;
        std::multimap<int32, TableListItem*> model;
        for (int step = 0; step < 5'000; ++step) {
            // Shifts part of the range below zero: 7 uids give -2 to 4.
            const auto uid = static_cast<int32>(random() % uids) - uids / 3;
            if (random() % 3 != 0 || model.empty()) {
                TableListItem* row = NewRow(uid);
                index.Insert(uid, row);
                model.emplace(uid, row);
            } else {
                auto doomed = model.begin();
                std::advance(doomed, random() % std::min<size_t>(model.size(), 64));
                // Half of the removals go for the uid just drawn, or the next higher one present,
                // instead of one of the 64 lowest entries.
                if (random() % 2)
                    doomed =
                        model.lower_bound(uid) == model.end() ? doomed : model.lower_bound(uid);
                index.Erase(doomed->first, doomed->second);
                model.erase(doomed);
            }
            // As before a long run of rows is added.
            if (step == 2'500)
                index.Reserve(index.Size() + 10'000);
            ASSERT_EQ(index.Size(), model.size()) << uids << ' ' << step;
            ASSERT_EQ(RowsWith(index, uid), RowsWith(model, uid)) << uids << ' ' << step;
        }
        // Steps by 100 through 100'000 uids and by 1 through the two smaller ranges.
        for (int32 uid = -uids / 3; uid < uids - uids / 3; uid += std::max(1, uids / 1000))
            ASSERT_EQ(RowsWith(index, uid), RowsWith(model, uid)) << uids << ' ' << uid;
        size_t visited = 0;
        index.ForEach([&](int32 uid, TableListItem* row) {
            ++visited;
            EXPECT_EQ(std::ranges::count(RowsWith(model, uid), row), 1);
        });
        EXPECT_EQ(visited, model.size());

        index.Clear();
        EXPECT_EQ(index.Size(), 0u);
        // The model still has its rows, so its first uid is one that the index held until `Clear`.
        EXPECT_TRUE(RowsWith(index, model.begin()->first).empty());
    }
}
