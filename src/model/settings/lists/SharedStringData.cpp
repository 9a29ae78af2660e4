#include "model/settings/lists/SharedStringData.h"

#include "platform/app/BMessage.h"

#include <memory_resource>
#include <string_view>
#include <unordered_set>

// The index refers to the list's own texts, which are not edited in place, and is dropped before
// one leaves. It only grows, so its entries are laid side by side and freed at once.
struct SharedStringData::IndexedList::Index {
    std::pmr::monotonic_buffer_resource memory;
    std::pmr::unordered_set<std::string_view> texts{&memory};
};

SharedStringData::IndexedList::IndexedList() = default;

// The list's own destructor would delete the coded texts as plain ones.
SharedStringData::IndexedList::~IndexedList() {
    Clear();
}

bool SharedStringData::IndexedList::Holds(const LibString& text) {
    if (!m_index) {
        m_index = std::make_unique<Index>();
        for (const LibString* known : *this)
            m_index->texts.insert(known->View());
    }
    return m_index->texts.contains(text.View());
}

void SharedStringData::IndexedList::DropIndex() {
    m_index.reset();
}

void SharedStringData::IndexedList::InsertCoded(std::unique_ptr<StringCode> entry) {
    m_coded.insert(entry.get());
    Insert(entry.release());
}

const StringCode* SharedStringData::IndexedList::Coded(const LibString& text) const {
    return m_coded.contains(&text) ? static_cast<const StringCode*>(&text) : nullptr;
}

void SharedStringData::IndexedList::Dispose(LibString* text) {
    if (m_coded.erase(text))
        delete static_cast<StringCode*>(text);
    else
        delete text;
}

void SharedStringData::IndexedList::NodeLinked(Node* node) {
    if (m_index)
        m_index->texts.insert(node->Item()->View());
}

LibStringList& SharedStringData::Strings() {
    m_strings.DropIndex();
    return m_strings;
}

void SharedStringData::Add(const LibString& text, bool unique) {
    if (!unique || !m_strings.Holds(text))
        m_strings.Add(text);
}

void SharedStringData::AddCoded(const char* name, const char* code) {
    m_strings.InsertCoded(std::make_unique<StringCode>(name, code));
}

void SharedStringData::SetTo(std::span<const char* const> texts) {
    Strings().Clear();
    for (const char* text : texts)
        m_strings.Add(text);
}

void SharedStringData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    m_strings.GetFrom(archive, Name());
}

void SharedStringData::Restore(const BMessage& archive) {
    Strings().Clear();
    m_strings.Append(archive, Name());
}
