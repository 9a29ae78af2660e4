#pragma once

#include "foundation/text/LibResult.h"
#include "platform/app/BMessage.h"

/// A message that keeps itself in a file, as the small settings and template files do.
class LibMessage : public BMessage {
public:
    LibMessage() = default;
    LibMessage(uint32 command) : BMessage(command) {}
    LibMessage& operator=(const BMessage& other);

    /// Writes the flattened message and nothing else. A failure leaves the file as it was.
    LibResult Archive(const char* path) const;
    /// A file that cannot be read leaves the message as it is, so set defaults first. A damaged
    /// file leaves it empty.
    bool Restore(const char* path);

    /// The XML form holds only the bool, int32 and string fields, and not the command.
    LibResult ArchiveXml(const char* path) const;
    /// Adds to the fields that the message has.
    bool RestoreXml(const char* path);

    // Each replaces the field's first value or adds the field; a field of another type stays.
    status_t SetMessage(const char* name, const BMessage* value);
    status_t SetRef(const char* name, const entry_ref* value);
    status_t SetDouble(const char* name, double value);
    status_t SetFloat(const char* name, float value);
    status_t SetBool(const char* name, bool value);
    status_t SetInt64(const char* name, int64 value);
    status_t SetInt32(const char* name, int32 value);
    status_t SetInt16(const char* name, int16 value);
    status_t SetInt8(const char* name, int8 value);
    status_t SetString(const char* name, const char* value);
    status_t SetPoint(const char* name, BPoint value);
    status_t SetRect(const char* name, BRect value);
};
