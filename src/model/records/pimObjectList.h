#pragma once

#include "foundation/LinkList.h"
#include "foundation/text/LibString.h"
#include "model/records/pimObject.h"
#include "platform/app/BMessage.h"

#include <type_traits>

/// An owning list of records that carry a uid. It issues uids, and archives itself as "last_uid"
/// followed by all its records in the same message.
template <typename T>
class pimObjectList : public LinkList<T> {
public:
    using Record = T;

    /// The string key that every record archives exactly once, by which they are counted.
    virtual std::string_view RestoreTag() const = 0;
    /// Whether the record's item is enabled in a menu that is built with this filter.
    virtual bool IsBuldItem(const T* record, int32 filter) const { return true; }

    virtual void Restore(const BMessage& archive);
    virtual void Archive(BMessage& archive) const;
    virtual void PrintToStream(bool verbose = false) const;

    uint32 NextUid() { return ++m_lastUid; }
    uint32 LastUid() const { return m_lastUid; }
    /// Sets the *last* uid: the next one issued is one higher.
    void SetNextUid(uint32 lastUid) { m_lastUid = lastUid; }
    /// Makes sure that this uid is never issued.
    void ReserveUid(uint32 uid) { m_lastUid = uid > m_lastUid ? uid : m_lastUid; }

    /// These append a new record, which the list owns.
    T* Create() { return Append(NextUid()); }
    T* Add(uint32 uid);

    /// The first record with the uid, deleted or not; the cursor is left on it. When there is none,
    /// `create` appends one without reserving its uid.
    T* FindByUid(uint32 uid, bool create = false);
    /// Leaves the cursor alone.
    const T* FindByUid(uint32 uid) const;
    void RemoveByUid(uint32 uid);
    int32 CountDeleted() const;

    /// Refills a `LibMenuButton` or `LibMenuField` with an item for each record's `Name()`, after
    /// the `label` if there is one, and keeps its text. The items' messages carry no uid.
    template <typename Control>
    void Build(Control* control, uint32 command, const char* label = nullptr,
               int32 filter = 0) const;

protected:
    virtual ListNode<T>* NodeWithUid(uint32 uid) const;

private:
    T* Append(uint32 uid);

    uint32 m_lastUid = 0;
};

template <typename T>
void pimObjectList<T>::Restore(const BMessage& archive) {
    this->Clear();
    m_lastUid = static_cast<uint32>(archive.FindInt32("last_uid"));
    // Counted once: a search for it before each record would lead the next search astray.
    const int32 count = archive.FindItems(RestoreTag(), B_STRING_TYPE).Count();
    for (int32 index = 0; index < count; ++index) {
        T* record = nullptr;
        if constexpr (std::is_constructible_v<T, ToBeRestored>)
            record = new T(ToBeRestored());
        else
            record = new T();
        record->Restore(archive, index);
        this->Insert(record);
    }
}

template <typename T>
void pimObjectList<T>::Archive(BMessage& archive) const {
    archive.AddInt32("last_uid", static_cast<int32>(m_lastUid));
    for (const T* record : *this)
        record->Archive(archive);
}

template <typename T>
void pimObjectList<T>::PrintToStream(bool verbose) const {
    for (const T* record : *this)
        record->PrintToStream(verbose);
}

template <typename T>
T* pimObjectList<T>::Add(uint32 uid) {
    ReserveUid(uid);
    return Append(uid);
}

template <typename T>
T* pimObjectList<T>::Append(uint32 uid) {
    T* record = new T();
    record->SetUid(uid);
    this->Insert(record);
    return record;
}

template <typename T>
ListNode<T>* pimObjectList<T>::NodeWithUid(uint32 uid) const {
    ListNode<T>* node = this->Head();
    while (node && node->Item()->Uid() != uid)
        node = node->Next();
    return node;
}

template <typename T>
T* pimObjectList<T>::FindByUid(uint32 uid, bool create) {
    T* record = this->MoveTo(NodeWithUid(uid));
    return !record && create ? Append(uid) : record;
}

template <typename T>
const T* pimObjectList<T>::FindByUid(uint32 uid) const {
    const ListNode<T>* node = NodeWithUid(uid);
    return node ? node->Item() : nullptr;
}

template <typename T>
void pimObjectList<T>::RemoveByUid(uint32 uid) {
    if (FindByUid(uid, false))
        this->Remove();
}

template <typename T>
int32 pimObjectList<T>::CountDeleted() const {
    int32 count = 0;
    for (const T* record : *this)
        count += record->IsDeleted();
    return count;
}

template <typename T>
template <typename Control>
void pimObjectList<T>::Build(Control* control, uint32 command, const char* label,
                             int32 filter) const {
    const auto append = [&](const char* text) {
        if constexpr (requires { control->Add(text, nullptr, -1); })
            control->Add(text, new BMessage(command), -1);
        else
            control->AddItem(text, new BMessage(command), -1);
    };

    const LibString text = control->Text();
    control->Clear();
    if (label) {
        append(label);
        if (!this->IsEmpty())
            control->AddSeparatorItem();
    }
    for (const T* record : *this) {
        append(record->Name());
        if (filter != 0 && !IsBuldItem(record, filter))
            control->SetEnableItem(control->CountItems() - 1, false);
    }
    control->SetText(text.String());
}
