#include "model/settings/SharedStringData.h"

#include "platform/app/BMessage.h"

#include <unordered_set>

struct SharedStringData::IndexedList::Index : std::unordered_set<LibString> {};

SharedStringData::IndexedList::IndexedList() = default;

SharedStringData::IndexedList::~IndexedList() = default;

bool SharedStringData::IndexedList::Holds(const LibString& text) {
    if (!m_index) {
        m_index = std::make_unique<Index>();
        for (const LibString* known : *this)
            m_index->insert(*known);
    }
    return m_index->contains(text);
}

void SharedStringData::IndexedList::DropIndex() {
    m_index.reset();
}

void SharedStringData::IndexedList::NodeLinked(Node* node) {
    if (m_index)
        m_index->insert(*node->Item());
}

LibStringList& SharedStringData::Strings() {
    m_strings.DropIndex();
    return m_strings;
}

void SharedStringData::Add(const LibString& text, bool unique) {
    if (!unique || !m_strings.Holds(text))
        m_strings.Add(text);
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
