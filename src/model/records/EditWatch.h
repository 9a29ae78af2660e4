#pragma once

#include "platform/support/Types.h"

/// Lets an index over records learn that one of them was edited in place. The index arms the watch
/// of everything it reads, and is out of date once `Edits()` has moved.
class EditWatch {
public:
    EditWatch() = default;
    EditWatch(const EditWatch&) {}
    EditWatch& operator=(const EditWatch&) {
        Touch();
        return *this;
    }

    void Arm() const { m_armed = true; }
    void Touch() {
        if (m_armed)
            CountEdit();
        m_armed = false;
    }

    static uint32 Edits();
    static void CountEdit();

private:
    mutable bool m_armed = false;
};
