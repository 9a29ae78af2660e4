/*
 * Keeps a message as a working copy of the desktop's clipboard text: `Lock` loads it, callers edit
 * it through `Data`, and `Commit` writes it back.
 */
#include "platform/interface/BClipboard.h"

#include "platform/display/Desktop.h"

namespace {

constexpr const char* kPlainText = "text/plain";

} // namespace

BClipboard* const be_clipboard = new BClipboard;

bool BClipboard::Lock() {
    m_lock.lock();
    // Only the outermost lock loads the text; a nested one would wipe changes not yet committed.
    if (m_depth++ == 0) {
        Clear();
        if (const auto text = Desktop::ClipboardText())
            m_data.AddData(kPlainText, B_MIME_TYPE, text->data(), std::ssize(*text));
    }
    return true;
}

void BClipboard::Unlock() {
    --m_depth;
    m_lock.unlock();
}

status_t BClipboard::Clear() {
    return m_data.MakeEmpty();
}

BMessage* BClipboard::Data() {
    return &m_data;
}

status_t BClipboard::Commit() {
    const void* data = nullptr;
    ssize_t size = 0;
    std::optional<std::string> text;
    if (m_data.FindData(kPlainText, B_ANY_TYPE, &data, &size) == B_OK) {
        const std::string_view bytes(static_cast<const char*>(data), size);
        // Text ends at the first zero byte, or runs whole without one.
        text = bytes.substr(0, bytes.find('\0'));
    }
    Desktop::SetClipboardText(text);
    return B_OK;
}
