#pragma once

#include "foundation/text/LibString.h"

class BMessage;
class LibStringList;
struct entry_ref;

/// Such as "1.5.0" or "2.0.1 Beta 3"; empty without version information.
/// Null is the running program.
LibString LibGetAppVersion(const char* path = nullptr);

/// For the running program. The texts are cut to 63 and 255 bytes.
void LibSetAppVersion(uint32 major, uint32 middle, uint32 minor, const char* shortText,
                      const char* longText, uint32 variety, uint32 internal);

/// Appends the running program's document types and returns the list's size; 0 when it has none.
int32 LibGetAppSupportedTypes(LibStringList& list);
void LibSetAppSupportedTypes(LibStringList& list);

/// False for anything but a program. `signature` holds B_MIME_TYPE_LENGTH bytes.
bool LibGetAppSignature(const entry_ref& ref, char* signature);

/// Whether `second` has the command and every item of `first`; it may hold more.
/// Only strings, bools and numbers can be compared.
bool LibIsSameMessage(const BMessage& first, const BMessage& second);
