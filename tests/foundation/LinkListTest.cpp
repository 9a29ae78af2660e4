/*
 * Pins down how LinkList links, owns and sorts its items, and above all where calls leave its
 * built-in cursor. A table of short scripts spells out the cursor rules, and a random run then
 * checks them against a Model built on std::list, comparing the two after every step. Items made
 * with new are handed to the list, which deletes them on removal; what UnLinkNext returns belongs
 * to the caller again.
 */
#include "foundation/LinkList.h"

#include <gtest/gtest.h>

#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <random>

namespace {

using Letters = LinkList<char>;

void Fill(Letters& list, std::string_view letters) {
    for (const char letter : letters)
        list.Insert(new char(letter));
}

/// The items, with the one under the cursor in brackets, and the cursor's index.
std::string Describe(Letters& list) {
    std::string text;
    // Items are compared by address, so of two equal letters only the one under the cursor gets
    // brackets. The walk itself must not move the cursor.
    for (const char* item : list)
        text += item == list.Current() ? std::string{'[', *item, ']'} : std::string{*item};
    return text + " " + std::to_string(list.Position(nullptr));
}

// Maps each letter to its node through the two hooks. The letters must differ, since a second
// equal one would overwrite the first one's entry, and NodeUnlinking must run while the node still
// holds its item, because the key is read from it.
class IndexedLetters : public Letters {
public:
    std::map<char, Node*> index;

protected:
    void NodeLinked(Node* node) override { index[*node->Item()] = node; }
    void NodeUnlinking(Node* node) override { index.erase(*node->Item()); }
};

// Only key takes part in the order; id records the order of insertion and shows how ties end up.
struct Entry {
    int key = 0;
    int id = 0;
    bool operator>(const Entry& other) const { return key > other.key; }
};

// At namespace scope, so that the captureless lambdas of DO can take their addresses.
constexpr char kB = 'b';
constexpr char kAbsent = 'z';

} // namespace

// Becomes a plain function pointer in the table, so the steps cannot use local variables. They are
// parted by semicolons, as a comma outside parentheses would split the macro's argument.
#define DO(steps) [](Letters& l) { steps; }

TEST(LinkList, LeavesTheCursorWhereCallersExpectIt) {
    // Get outside the list leaves the cursor alone, while a failed Remove(index) loses it but
    // keeps the old index: "abc 1" has no brackets. A successful Remove(index) steps back to the
    // previous item, or on to the new head when the head went. UnLinkNext prefers the following
    // item: taking b from abc leaves "a[c] 1", and only at the tail does it step back. An index of
    // -1 or of the list's size goes with no current item.
    const std::tuple<const char*, void (*)(Letters&), const char*> cases[] = {
        {"abc", DO(l.Remove()), "abc -1"},
        {"", DO(l.First()), " 0"},
        {"ab", DO(l.First(); l.Next(); l.Next(); l.Next()), "ab 2"},
        {"abcdef", DO(l.Get(4); l.Get(3); l.Get(6); l.Get(-1)), "abc[d]ef 3"},
        {"abc", DO(l.Remove(0)), "[b]c 0"},
        {"abc", DO(l.Remove(2)), "a[b] 1"},
        {"a", DO(l.Remove(0)), " 0"},
        {"abc", DO(l.Get(1); l.Remove(3)), "abc 1"},
        {"abcdef", DO(l.Remove(2, 3)), "a[b]ef 1"},
        {"abcdef", DO(l.Remove(0, 2)), "[d]ef 0"},
        {"abcdef", DO(l.Remove(4, INT32_MAX)), "abc[d] 3"},
        {"abcb", DO(l.Remove(&kB, false)), "[a]cb 0"},
        {"bbabc", DO(l.Remove(&kB, true)), "ac -1"},
        {"abc", DO(l.Get(1); delete l.UnLinkNext()), "a[c] 1"},
        {"abc", DO(l.Get(2); delete l.UnLinkNext()), "a[b] 1"},
        {"bab", DO(l.Get(1); delete l.UnLinkNext(&kB)), "b[a] 1"},
        {"abc", DO(l.First(); l.UnLinkNext(&kAbsent)), "abc -1"},
        {"abcb", DO(l.Get(&kB); l.Next(); l.FindNext(&kB)), "abc[b] 3"},
        {"abc", DO(l.InsertAfter(new char('x'), 1)), "ab[x]c 2"},
        {"", DO(l.InsertAfter(new char('x'), 5)), "x -1"},
        {"cab", DO(l.Get(1); l.SortAscend()), "abc 1"},
        {"abcd", DO(l.MoveTo(l.Tail()->Previous()); l.Remove()), "a[b]d 1"},
        {"abcd", DO(l.MoveTo(l.Head()->Next()); l.Next()), "ab[c]d 2"},
        {"abcde", DO(l.MoveTo(l.Tail()); l.Get(2)), "ab[c]de 2"},
    };
    for (int row = 1; const auto& [letters, steps, expected] : cases) {
        Letters list;
        Fill(list, letters);
        steps(list);
        EXPECT_EQ(Describe(list), expected) << "row " << row++;
    }
}

TEST(LinkList, CopiesDeeplyAndComparesInOrder) {
    Letters source;
    Fill(source, "abc");
    Letters copy;
    Fill(copy, "x");
    copy = source;
    // Copying walks the source's own cursor off its end, hence index 3. The comparison below stops
    // at the first difference and leaves it on b.
    EXPECT_EQ(Describe(source), "abc 3");
    EXPECT_TRUE(copy.Compare(source));

    *copy.Get(1) = 'x';
    EXPECT_TRUE(copy != source);
    EXPECT_FALSE(copy.Compare(source));
    EXPECT_EQ(Describe(source), "a[b]c 1");
}

TEST(LinkList, HandsBorrowedItemsBackAlive) {
    char borrowed[] = {'a', 'b'};
    Letters list;
    list.Insert(&borrowed[0]);
    list.Insert(&borrowed[1]);
    EXPECT_FALSE(list.InsertAfter(&borrowed[0], 2));
    // The items are on the stack, so they must leave the list undeleted before it is destroyed.
    list.UnLinkAll();
    EXPECT_EQ(Describe(list), " 0");
}

// An exchange sort is not stable, and the list must match its order of ties exactly. Keys 2, 2, 1
// with ids 1, 2, 3 end as ids 3, 2, 1, because swapping the first and last entries carries id 1
// behind id 2; a stable sort would give 3, 1, 2.
TEST(LinkList, SortsTiesAsAFullExchangeSortDoes) {
    std::mt19937 random(1);
    for (const int sortEvery : {1, 7}) {
        LinkList<Entry> list;
        std::vector<Entry> expected;
        for (int id = 1; id <= 70; ++id) {
            expected.push_back({static_cast<int>(random() % 5), id});
            list.Insert(new Entry(expected.back()));
            if (id % sortEvery != 0)
                continue;
            list.SortAscend();
            for (auto p = expected.begin(); p != expected.end(); ++p) {
                for (auto q = p + 1; q != expected.end(); ++q) {
                    if (*p > *q)
                        std::swap(*p, *q);
                }
            }
        }
        for (int32 index = 0; index < list.Size(); ++index)
            ASSERT_EQ(list.Get(index)->id, expected[index].id) << sortEvery;
    }
}

TEST(LinkList, KeepsASubclassIndexUpToDate) {
    IndexedLetters list;
    Fill(list, "edcba");
    list.InsertAfter(new char('f'), 0);
    list.Remove(&kB);
    list.First();
    delete list.UnLinkNext();
    // The list is now f, d, c, a. After sorting, the index must still lead from each letter to the
    // node that holds it.
    list.SortAscend();

    ASSERT_EQ(list.index.size(), 4U);
    for (const auto& [letter, node] : list.index)
        EXPECT_EQ(*list.MoveTo(node), letter);
    list.Clear();
    EXPECT_TRUE(list.index.empty());
}

namespace {

/// What a list should hold, and where its cursor should be: `end()` for nowhere.
struct Model {
    std::list<char> items;
    // Iterators of std::list survive edits to other items, so the cursor needs care only when its
    // own item is erased.
    std::list<char>::iterator cursor = items.end();

    int32 CursorIndex() { return static_cast<int32>(std::distance(items.begin(), cursor)); }
    std::list<char>::iterator At(int32 index) { return std::next(items.begin(), index); }
    bool InRange(int32 index) const { return index >= 0 && index < std::ssize(items); }
};

/// Both directions of the links, the count and the cursor agree with the model.
void ExpectSame(Letters& list, Model& model, int step) {
    const std::string forward(model.items.begin(), model.items.end());
    std::string walked;
    for (const char* item : list)
        walked += *item;
    ASSERT_EQ(walked, forward) << "step " << step;
    ASSERT_EQ(list.Size(), std::ssize(model.items)) << "step " << step;

    std::string backward;
    for (auto* node = list.Tail(); node; node = node->Previous())
        backward += *node->Item();
    ASSERT_EQ(backward, std::string(forward.rbegin(), forward.rend())) << "step " << step;
    ASSERT_EQ(list.Head() == nullptr, model.items.empty()) << "step " << step;
    if (list.Head()) {
        ASSERT_EQ(list.Tail()->Next(), nullptr) << "step " << step;
    }

    // The model has one nowhere for both a lost cursor and one past the end, so the index is
    // compared only while there is a current item. Letters repeat, and the index tells equal ones
    // apart.
    if (model.cursor == model.items.end()) {
        ASSERT_EQ(list.Current(), nullptr) << "step " << step;
    } else {
        ASSERT_NE(list.Current(), nullptr) << "step " << step;
        ASSERT_EQ(*list.Current(), *model.cursor) << "step " << step;
        ASSERT_EQ(list.Position(nullptr), model.CursorIndex()) << "step " << step;
    }
}

} // namespace

TEST(LinkList, AgreesWithAPlainListUnderRandomEdits) {
    std::mt19937 random(5);
    Letters list;
    Model model;
    const auto letter = [&] { return static_cast<char>('a' + random() % 6); };
    // Reaches one step beyond either end: with 3 items the result runs from -1 to 3, so refused
    // indexes come up too.
    const auto index = [&] { return static_cast<int32>(random() % (model.items.size() + 2)) - 1; };

    for (int step = 0; step < 20'000; ++step) {
        switch (random() % 12) {
        case 0:
        case 1: {
            const char item = letter();
            list.Insert(new char(item));
            model.items.push_back(item);
            break;
        }
        case 2: {
            const char item = letter();
            const int32 at = index();
            char* made = new char(item);
            // An empty list accepts any index and leaves the cursor nowhere.
            if (model.items.empty()) {
                ASSERT_TRUE(list.InsertAfter(made, at));
                model.items.push_back(item);
            } else if (!model.InRange(at)) {
                ASSERT_FALSE(list.InsertAfter(made, at));
                delete made;
            } else {
                ASSERT_TRUE(list.InsertAfter(made, at));
                model.cursor = model.items.insert(std::next(model.At(at)), item);
            }
            break;
        }
        case 3: {
            const int32 at = index();
            ASSERT_EQ(list.Get(at) != nullptr, model.InRange(at));
            if (model.InRange(at))
                model.cursor = model.At(at);
            break;
        }
        case 4: {
            const int32 at = index();
            ASSERT_EQ(list.Remove(at), model.InRange(at));
            if (!model.InRange(at)) {
                // Unlike a failed Get, a failed Remove drops the cursor.
                model.cursor = model.items.end();
                break;
            }
            const auto gone = model.At(at);
            model.cursor = at > 0 ? std::prev(gone) : std::next(gone);
            model.items.erase(gone);
            break;
        }
        case 5:
            list.First();
            model.cursor = model.items.begin();
            break;
        case 6:
            list.Next();
            if (model.cursor != model.items.end())
                ++model.cursor;
            break;
        case 7: {
            char* item = list.UnLinkNext();
            ASSERT_EQ(item != nullptr, model.cursor != model.items.end());
            if (!item)
                break;
            ASSERT_EQ(*item, *model.cursor);
            delete item;
            // Both neighbours are found before the erase, which invalidates the old cursor.
            const auto next = std::next(model.cursor);
            const bool wasTail = next == model.items.end();
            const auto previous =
                model.cursor == model.items.begin() ? model.items.end() : std::prev(model.cursor);
            model.items.erase(model.cursor);
            model.cursor = wasTail ? previous : next;
            break;
        }
        case 8:
            ASSERT_EQ(list.Remove(), model.cursor != model.items.end());
            if (model.cursor != model.items.end()) {
                const auto gone = model.cursor;
                model.cursor = gone == model.items.begin() ? std::next(gone) : std::prev(gone);
                model.items.erase(gone);
            }
            break;
        case 9: {
            const bool toTail = random() % 2 != 0;
            list.MoveTo(toTail ? list.Tail() : list.Head());
            // An empty list has neither head nor tail, so MoveTo gets null. The model tests for
            // that first, since std::prev needs an item to step back to.
            model.cursor = model.items.empty() ? model.items.end()
                           : toTail            ? std::prev(model.items.end())
                                               : model.items.begin();
            break;
        }
        case 10: {
            const char key = letter();
            list.Remove(&key);
            const auto found = std::find(model.items.begin(), model.items.end(), key);
            if (found == model.items.end()) {
                model.cursor = model.items.end();
            } else {
                model.cursor = found == model.items.begin() ? std::next(found) : std::prev(found);
                model.items.erase(found);
            }
            break;
        }
        case 11:
            // Keeps the lists short enough that their ends are met often.
            if (model.items.size() > 40) {
                list.Clear();
                model.items.clear();
                model.cursor = model.items.end();
            }
            break;
        }
        ExpectSame(list, model, step);
    }
}
