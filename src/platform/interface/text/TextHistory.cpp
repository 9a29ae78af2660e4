/*
 * Keeps edits in one list, where the first m_applied are in effect and the rest wait for Redo;
 * Record drops that rest. Undo and Redo just move this mark and hand out a pointer into the list,
 * for the caller to apply.
 */
#include "platform/interface/text/TextHistory.h"

void TextHistory::Record(Change change, bool typed) {
    m_changes.resize(m_applied);
    if (!typed || !m_typing || !Extend(change))
        m_changes.push_back(std::move(change));
    m_applied = m_changes.size();
    m_typing = typed;
}

// Needs a last change, which m_typing guarantees. Backspacing "c" at 2 and then "b" at 1 becomes
// "bc" removed at 1.
bool TextHistory::Extend(const Change& next) {
    Change& last = m_changes.back();
    const bool bothErase = last.inserted.empty() && next.inserted.empty();
    if (next.removed.empty() && next.start == last.start + std::ssize(last.inserted)) {
        last.inserted += next.inserted;
    } else if (bothErase && next.start == last.start) {
        last.removed += next.removed;
    } else if (bothErase && next.start + std::ssize(next.removed) == last.start) {
        last.removed.insert(0, next.removed);
        last.start = next.start;
    } else {
        return false;
    }
    return true;
}

void TextHistory::Clear() {
    *this = {};
}

const TextHistory::Change* TextHistory::Undo() {
    m_typing = false;
    return m_applied > 0 ? &m_changes[--m_applied] : nullptr;
}

const TextHistory::Change* TextHistory::Redo() {
    m_typing = false;
    return m_applied < m_changes.size() ? &m_changes[m_applied++] : nullptr;
}
