#pragma once

#include "foundation/ListIterator.h"
#include "foundation/ListNode.h"
#include "platform/support/Types.h"

#include <utility>

/// A doubly linked list that owns its items and carries a cursor: a current node and its index.
/// The head's backward link leads to the tail, so that the list needs no pointer of its own to it.
///
/// Walking with First/Next, indexing and searching all move the cursor, so such walks must not
/// interleave and readers need the same lock as writers. `for (T* item : list)` leaves the cursor
/// alone and may be nested.
///
/// T supplies only what the operations in use need: `==` for the searches, `>` for sorting, and a
/// default constructor with assignment for copying. Items are never null.
template <typename T>
class LinkList {
public:
    using Node = ListNode<T>;

    LinkList() = default;
    LinkList(LinkList& other) { Insert(other); }
    LinkList(const LinkList& other) { Insert(other); }
    LinkList(LinkList&& other) noexcept { TakeNodes(other); }
    virtual ~LinkList() { LinkList::Clear(); }

    LinkList& operator=(LinkList& other) { return this == &other ? *this : Assign(other); }
    LinkList& operator=(const LinkList& other) { return this == &other ? *this : Assign(other); }
    LinkList& operator=(LinkList&& other) noexcept;

    /// Appends the item and takes it over. The cursor stays.
    bool Insert(T* item);
    /// Appends a copy of every item of another list, whose cursor ends past its tail.
    void Insert(LinkList& other);
    void Insert(const LinkList& other);
    /// Links the item behind the cursor and moves onto it. On false the item stays the caller's.
    bool InsertAfter(T* item);
    /// The same behind the item at `index`; an empty list takes the item at any index.
    bool InsertAfter(T* item, int32 index);

    T* First();
    /// Null past the tail, and without a cursor.
    T* Next();
    /// The item under the cursor, if any.
    T* Current() const { return m_cursor ? CursorNode()->m_item : nullptr; }
    /// Null, with nothing changed, when the index is out of range. Ascending indexes cost one step.
    Node* Position(int32 index);
    T* Get(int32 index) { return Position(index) ? Current() : nullptr; }
    T* operator[](int32 index) { return Get(index); }
    virtual int32 Size() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    /// These leave the cursor alone.
    ListIterator<T> begin() const { return ListIterator<T>(Head()); }
    ListIterator<T> end() const { return {}; }
    Node* Head() const { return Node::At(m_head); }
    Node* Tail() const { return m_head ? Head()->Back() : nullptr; }

    /// The searches leave the cursor on the item found, or nowhere with index -1.
    T* Get(const T* key);
    bool InList(const T* key) { return Get(key) != nullptr; }
    /// The index of the first equal item. A null key asks for the cursor's index.
    int32 Position(const T* key);
    /// Searches from the cursor, that node included, towards the tail.
    Node* FindNext(const T* key);
    /// Searches from the head for an item that `matches(const T&)` accepts.
    template <typename Predicate>
    T* FindIf(Predicate matches);
    /// Puts the cursor on a node of this list in constant time; null is a search that failed.
    T* MoveTo(Node* node);

    /// True when the lists are equal item by item. Moves both cursors; `==` moves neither.
    bool Compare(LinkList& other);
    bool operator==(const LinkList& other) const;
    bool operator!=(const LinkList& other) const { return !(*this == other); }

    /// Deletes the item under the cursor, which steps back, or onto the new head.
    bool Remove();
    bool Remove(int32 index);
    /// Both ends are included.
    bool Remove(int32 from, int32 to);
    /// Deletes the first equal item, or all of them; with `all` the key must not be in the list.
    void Remove(const T* key, bool all = false);
    virtual void Clear();

    /// Hands back the item under the cursor or, with a key, the next equal one from there on.
    /// The cursor moves to the following node, or to the new tail.
    T* UnLinkNext(const T* key = nullptr);
    /// Empties the list without deleting anything, for lists that only refer to their items.
    void UnLinkAll();

    virtual bool SortCompare(T* a, T* b) { return IsGreater(a, b); }
    /// Not stable, and quadratic unless only the last item is out of place.
    void SortAscend();

protected:
    /// For subclasses that keep an index: every node is announced once it is in the list and again
    /// before it leaves or changes its item. Constructors, the destructor and moves announce
    /// nothing, so a subclass fills its copies itself and moves its index along.
    virtual void NodeLinked(Node*) {}
    virtual void NodeUnlinking(Node*) {}
    /// Deletes an item that the list gives up. A subclass that holds items of more than one type
    /// overrides it, and clears itself in its own destructor, where the override still applies.
    virtual void Dispose(T* item) { delete item; }

private:
    static constexpr int32 kNoPosition = -1;
    /// After MoveTo the index is only counted when somebody asks for it.
    static constexpr int32 kUncounted = -2;

    static bool IsGreater(T* a, T* b);

    template <typename List>
    LinkList& Assign(List& other);
    void TakeNodes(LinkList& other);
    Node* Link(T* item, Node* previous);
    T* Unlink(Node* node);
    void Step(Node* node, int32 distance);
    int32 CursorIndex();
    void DropCursor();
    Node* CursorNode() const { return Node::At(m_cursor); }
    void SetCursor(const Node* node) { m_cursor = Node::NumberOf(node); }
    void SetHead(const Node* node) { m_head = Node::NumberOf(node); }
    template <typename Predicate>
    Node* Seek(Predicate matches);
    bool IsSortedBeforeTail() const;

    // By number, as the nodes link to each other, which leaves room for a subclass's word.
    uint32 m_head = 0;
    uint32 m_cursor = 0;
    int32 m_count = 0;
    int32 m_index = kNoPosition;
};

template <typename T>
LinkList<T>& LinkList<T>::operator=(LinkList&& other) noexcept {
    if (this != &other) {
        Clear();
        TakeNodes(other);
    }
    return *this;
}

template <typename T>
bool LinkList<T>::Insert(T* item) {
    Link(item, Tail());
    return true;
}

template <typename T>
void LinkList<T>::Insert(LinkList& other) {
    Insert(std::as_const(other));
    other.m_cursor = 0;
    other.m_index = other.m_count;
}

template <typename T>
void LinkList<T>::Insert(const LinkList& other) {
    const Node* node = other.Head();
    for (int32 left = other.m_count; left > 0; --left, node = node->Next()) {
        T* copy = new T();
        *copy = *node->m_item;
        Insert(copy);
    }
}

template <typename T>
bool LinkList<T>::InsertAfter(T* item) {
    if (!m_cursor)
        return false;
    Step(Link(item, CursorNode()), 1);
    return true;
}

template <typename T>
bool LinkList<T>::InsertAfter(T* item, int32 index) {
    if (IsEmpty())
        return Insert(item);
    return Position(index) && InsertAfter(item);
}

template <typename T>
T* LinkList<T>::First() {
    m_cursor = m_head;
    m_index = 0;
    return Current();
}

template <typename T>
T* LinkList<T>::Next() {
    if (!m_cursor)
        return nullptr;
    Step(CursorNode()->Next(), 1);
    if (!m_cursor)
        m_index = m_count;
    return Current();
}

template <typename T>
ListNode<T>* LinkList<T>::Position(int32 index) {
    if (index < 0 || index >= m_count)
        return nullptr;

    const int32 fromTail = m_count - 1 - index;
    const int32 fromEnd = fromTail < index ? fromTail : index;
    const int32 fromCursor = index < m_index ? m_index - index : index - m_index;
    if (!m_cursor || m_index == kUncounted || fromEnd < fromCursor) {
        SetCursor(fromTail < index ? Tail() : Head());
        m_index = fromTail < index ? m_count - 1 : 0;
    }
    while (m_index < index)
        Step(CursorNode()->Next(), 1);
    while (m_index > index)
        Step(CursorNode()->Back(), -1);
    return CursorNode();
}

template <typename T>
T* LinkList<T>::Get(const T* key) {
    First();
    FindNext(key);
    return Current();
}

template <typename T>
int32 LinkList<T>::Position(const T* key) {
    if constexpr (requires(T * item) { *item == *key; }) {
        if (key)
            Get(key);
    }
    return CursorIndex();
}

template <typename T>
ListNode<T>* LinkList<T>::FindNext(const T* key) {
    return Seek([key](T& item) { return item == *key; });
}

template <typename T>
template <typename Predicate>
T* LinkList<T>::FindIf(Predicate matches) {
    First();
    Seek(matches);
    return Current();
}

template <typename T>
T* LinkList<T>::MoveTo(Node* node) {
    SetCursor(node);
    m_index = node ? kUncounted : kNoPosition;
    return Current();
}

template <typename T>
bool LinkList<T>::Compare(LinkList& other) {
    if (m_count != other.m_count)
        return false;
    First();
    other.First();
    while (m_cursor && *Current() == *other.Current()) {
        Next();
        if (this != &other)
            other.Next();
    }
    return !m_cursor;
}

template <typename T>
bool LinkList<T>::operator==(const LinkList& other) const {
    if (m_count != other.m_count)
        return false;
    auto theirs = other.begin();
    for (T* item : *this) {
        if (!(*item == **theirs++))
            return false;
    }
    return true;
}

template <typename T>
bool LinkList<T>::Remove() {
    Node* node = CursorNode();
    if (!node)
        return false;
    if (Node* previous = node->Previous()) {
        Step(previous, -1);
    } else {
        SetCursor(node->Next());
        m_index = 0;
    }
    Dispose(Unlink(node));
    return true;
}

template <typename T>
bool LinkList<T>::Remove(int32 index) {
    if (!Position(index))
        DropCursor();
    return Remove();
}

template <typename T>
bool LinkList<T>::Remove(int32 from, int32 to) {
    if (to < from)
        return false;
    if (!Position(from)) {
        DropCursor();
        return true;
    }
    for (int32 index = from; index <= to && Position(from); ++index)
        Remove();
    return true;
}

template <typename T>
void LinkList<T>::Remove(const T* key, bool all) {
    First();
    while (FindNext(key)) {
        Remove();
        if (!all)
            break;
    }
}

template <typename T>
void LinkList<T>::Clear() {
    First();
    while (Remove()) {
    }
}

template <typename T>
T* LinkList<T>::UnLinkNext(const T* key) {
    if constexpr (requires(T * item) { *item == *key; }) {
        if (key)
            FindNext(key);
    } else if (key) {
        Seek([key](T& item) { return &item == key; });
    }

    Node* node = CursorNode();
    if (!node)
        return nullptr;
    if (node->Next()) {
        SetCursor(node->Next());
    } else {
        SetCursor(node->Previous());
        m_index = m_cursor ? m_count - 2 : 0;
    }
    return Unlink(node);
}

template <typename T>
void LinkList<T>::UnLinkAll() {
    First();
    while (m_cursor)
        UnLinkNext();
}

// An exchange sort, because the order in which it leaves equal items shows in the calendar.
template <typename T>
void LinkList<T>::SortAscend() {
    if (m_count < 2)
        return;
    DropCursor();
    for (Node* node = Head(); node; node = node->Next())
        NodeUnlinking(node);

    // Within a sorted run nothing would be exchanged, so only the tail needs comparing.
    const bool onlyTail = IsSortedBeforeTail();
    Node* const tail = Tail();
    for (Node* node = Head(); node != tail; node = node->Next()) {
        for (Node* later = onlyTail ? tail : node->Next(); later; later = later->Next()) {
            if (IsGreater(node->m_item, later->m_item))
                std::swap(node->m_item, later->m_item);
        }
    }

    for (Node* node = Head(); node; node = node->Next())
        NodeLinked(node);
}

template <typename T>
bool LinkList<T>::IsGreater([[maybe_unused]] T* a, [[maybe_unused]] T* b) {
    if constexpr (requires { *a > *b; })
        return *a > *b;
    else
        return false;
}

template <typename T>
template <typename List>
LinkList<T>& LinkList<T>::Assign(List& other) {
    if (this != &other) {
        Clear();
        Insert(other);
    }
    return *this;
}

template <typename T>
void LinkList<T>::TakeNodes(LinkList& other) {
    m_head = std::exchange(other.m_head, 0);
    m_cursor = std::exchange(other.m_cursor, 0);
    m_count = std::exchange(other.m_count, 0);
    m_index = std::exchange(other.m_index, kNoPosition);
}

template <typename T>
ListNode<T>* LinkList<T>::Link(T* item, Node* previous) {
    Node* node = new Node(item);
    Node* const next = previous ? previous->Next() : Head();
    // A new head takes over the link to the tail, which may be itself.
    node->SetBack(previous ? previous : m_head ? Head()->Back() : node);
    node->SetNext(next);
    if (previous)
        previous->SetNext(node);
    else
        SetHead(node);
    (next ? next : Head())->SetBack(node);
    ++m_count;
    NodeLinked(node);
    return node;
}

template <typename T>
T* LinkList<T>::Unlink(Node* node) {
    NodeUnlinking(node);
    Node* const next = node->Next();
    Node* const back = node->Back();
    if (node == Head()) {
        SetHead(next);
        if (next)
            next->SetBack(back);
    } else {
        back->SetNext(next);
        (next ? next : Head())->SetBack(back);
    }
    --m_count;
    T* item = node->m_item;
    delete node;
    return item;
}

template <typename T>
void LinkList<T>::Step(Node* node, int32 distance) {
    SetCursor(node);
    if (m_index != kUncounted)
        m_index += distance;
}

template <typename T>
int32 LinkList<T>::CursorIndex() {
    if (m_index == kUncounted) {
        m_index = 0;
        for (const Node* node = Head(); node != CursorNode(); node = node->Next())
            ++m_index;
    }
    return m_index;
}

template <typename T>
void LinkList<T>::DropCursor() {
    CursorIndex();
    SetCursor(nullptr);
}

template <typename T>
template <typename Predicate>
ListNode<T>* LinkList<T>::Seek(Predicate matches) {
    while (m_cursor && !matches(*CursorNode()->m_item))
        Step(CursorNode()->Next(), 1);
    if (!m_cursor)
        m_index = kNoPosition;
    return CursorNode();
}

template <typename T>
bool LinkList<T>::IsSortedBeforeTail() const {
    const Node* const tail = Tail();
    for (const Node* node = Head(); node->Next() != tail; node = node->Next()) {
        if (IsGreater(node->m_item, node->Next()->m_item))
            return false;
    }
    return true;
}
