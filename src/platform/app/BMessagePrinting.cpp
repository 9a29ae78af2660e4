/*
 * Writes a message to standard error as indented text, one line for the command and one for each
 * item. `Print` walks the fields by index until `GetInfo` fails, turns codes and items into text
 * with the two helpers, and calls itself for nested messages.
 */
#include "platform/app/BMessage.h"

#include "platform/app/FlatFormat.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Reads the code as four letters, highest byte first: 0x5F414243 gives '_ABC' in quotes, while 5
// contains zero bytes and is printed as the number 5.
std::string CodeText(uint32 code) {
    std::string letters;
    for (int shift = 24; shift >= 0; shift -= 8)
        letters += static_cast<char>(code >> shift);
    const bool readable =
        std::ranges::all_of(letters, [](char letter) { return letter >= ' ' && letter <= '~'; });
    return readable ? "'" + letters + "'" : std::to_string(code);
}

std::string ItemText(const BMessage& message, const char* name, type_code type, int32 index) {
    switch (type) {
    case B_BOOL_TYPE:
        return message.FindBool(name, index) ? "true" : "false";
    case B_INT8_TYPE:
        return std::to_string(message.FindInt8(name, index));
    case B_INT16_TYPE:
        return std::to_string(message.FindInt16(name, index));
    case B_INT32_TYPE:
        return std::to_string(message.FindInt32(name, index));
    case B_INT64_TYPE:
        return std::to_string(message.FindInt64(name, index));
    case B_FLOAT_TYPE:
        return std::to_string(message.FindFloat(name, index));
    case B_DOUBLE_TYPE:
        return std::to_string(message.FindDouble(name, index));
    }
    const void* data = nullptr;
    ssize_t size = 0;
    message.FindData(name, type, index, &data, &size);
    // Text is read up to its ending zero, so `size` is not needed. Other types show only their
    // length, such as "12 bytes".
    if (FlatFormat::IsText(type))
        return '"' + std::string(static_cast<const char*>(data)) + '"';
    return std::to_string(size) + " bytes";
}

// At indent 0 the items stand at 4 and a nested message at 8, with its own items at 12.
void Print(const BMessage& message, int indent) {
    constexpr int kStep = 4;
    std::fprintf(stderr, "%*sBMessage %s\n", indent, "", CodeText(message.what).c_str());
    const char* name = "";
    type_code type = 0;
    int32 count = 0;
    for (int32 field = 0; message.GetInfo(B_ANY_TYPE, field, &name, &type, &count) == B_OK;
         ++field) {
        for (int32 index = 0; index < count; ++index) {
            std::fprintf(stderr, "%*s%s[%" PRId32 "] %s = %s\n", indent + kStep, "", name, index,
                         CodeText(type).c_str(), ItemText(message, name, type, index).c_str());
            // Finding is strictly typed, so this attempt is also the type test: items of other
            // types fail and are not descended into.
            if (BMessage nested; message.FindMessage(name, index, &nested) == B_OK)
                Print(nested, indent + 2 * kStep);
        }
    }
}

} // namespace

void BMessage::PrintToStream() const {
    Print(*this, 0);
}
