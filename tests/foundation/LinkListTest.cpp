#include "foundation/LinkList.h"

#include <gtest/gtest.h>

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
    for (const char* item : list)
        text += item == list.Current() ? std::string{'[', *item, ']'} : std::string{*item};
    return text + " " + std::to_string(list.Position(nullptr));
}

class IndexedLetters : public Letters {
public:
    std::map<char, Node*> index;

protected:
    void NodeLinked(Node* node) override { index[*node->Item()] = node; }
    void NodeUnlinking(Node* node) override { index.erase(*node->Item()); }
};

struct Entry {
    int key = 0;
    int id = 0;
    bool operator>(const Entry& other) const { return key > other.key; }
};

constexpr char kB = 'b';
constexpr char kAbsent = 'z';

} // namespace

#define DO(steps) [](Letters& l) { steps; }

TEST(LinkList, LeavesTheCursorWhereCallersExpectIt) {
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
    list.UnLinkAll();
    EXPECT_EQ(Describe(list), " 0");
}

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
    list.SortAscend();

    ASSERT_EQ(list.index.size(), 4U);
    for (const auto& [letter, node] : list.index)
        EXPECT_EQ(*list.MoveTo(node), letter);
    list.Clear();
    EXPECT_TRUE(list.index.empty());
}
