/*
 * Reads a symbolic link's text and resolves a relative target against the folder that holds the
 * link.
 */
#include "platform/storage/BSymLink.h"

#include <cstring>
#include <unistd.h>

ssize_t BSymLink::ReadLink(char* buffer, size_t size) const {
    const ssize_t length = readlink(Path(), buffer, size);
    if (length < 0) {
        return LastSystemError();
    }
    // readlink cuts long text without an error and adds no terminator, so a full buffer may be
    // incomplete and lacks room for the null.
    if (static_cast<size_t>(length) == size) {
        return B_NAME_TOO_LONG;
    }
    buffer[length] = '\0';
    return length;
}

status_t BSymLink::GetTarget(BPath* target) const {
    char text[B_PATH_NAME_LENGTH];
    if (const ssize_t length = ReadLink(text, sizeof text); length < 0) {
        return static_cast<status_t>(length);
    }
    if (text[0] == '/') {
        return target->SetTo(text);
    }
    BPath folder;
    BPath(Path()).GetParent(&folder);
    return target->SetTo(folder.Path(), text);
}
