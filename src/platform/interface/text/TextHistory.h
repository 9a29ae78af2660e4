#pragma once

#include "platform/support/Types.h"

#include <string>
#include <vector>

/// The user's edits of one text, for undo and redo.
class TextHistory {
public:
    struct Change {
        int32 start;
        std::string removed;
        std::string inserted;
    };

    /// Typing or erasing that carries on from the last change is undone together with it.
    void Record(Change change, bool typed);
    /// The next change starts a step of its own.
    void EndTyping() { m_typing = false; }
    void Clear();

    /// The change to take back, or to make again; null when there is none.
    const Change* Undo();
    const Change* Redo();

private:
    bool Extend(const Change& next);

    std::vector<Change> m_changes;
    size_t m_applied = 0;
    bool m_typing = false;
};
