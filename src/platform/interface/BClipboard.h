#pragma once

#include "platform/app/BMessage.h"

#include <mutex>

/// The desktop's clipboard. Text is the field "text/plain" of type `B_MIME_TYPE`, without a NUL.
/// Everything but `Lock` needs the lock.
class BClipboard {
public:
    /// Also fetches what the desktop holds now.
    bool Lock();
    void Unlock();

    status_t Clear();
    BMessage* Data();
    /// Hands the data to the desktop.
    status_t Commit();

private:
    std::recursive_mutex m_lock;
    int32 m_depth = 0;
    BMessage m_data;
};

extern BClipboard* const be_clipboard;
