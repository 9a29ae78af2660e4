#include "toolkit/shell/LibMessage.h"

#include "foundation/text/LibDataParser.h"
#include "foundation/xml/xmlDocument.h"
#include "platform/storage/FileContents.h"
#include "platform/support/StatusText.h"

#include <cinttypes>
#include <cstdio>

namespace {

constexpr const char* kTypeAttribute = "TYPE";
constexpr const char* kBoolType = "B_BOOL_TYPE";
constexpr const char* kInt32Type = "B_INT32_TYPE";
constexpr const char* kStringType = "B_STRING_TYPE";
constexpr const char* kTrue = "TRUE";

LibResult Save(const char* path, std::string_view contents) {
    if (ReplaceFile(path, contents) != B_OK)
        return LibResult::Failure("open failed to %s", path);
    return {};
}

void WriteValue(const BMessage& message, const char* name, type_code type, int32 index,
                xmlElement& element) {
    LibString text;
    switch (type) {
    case B_BOOL_TYPE:
        element.AddAttribute(kTypeAttribute, kBoolType);
        text = message.FindBool(name, index) ? kTrue : "FALSE";
        break;
    case B_INT32_TYPE:
        element.AddAttribute(kTypeAttribute, kInt32Type);
        text = message.FindInt32(name, index);
        break;
    case B_STRING_TYPE:
        element.AddAttribute(kTypeAttribute, kStringType);
        text = message.FindString(name, index);
        break;
    default:
        return;
    }
    element.AddText(text, true);
}

void ReadValue(const xmlElement& element, BMessage& message) {
    LibString type;
    LibString text;
    element.GetAttributeByName(kTypeAttribute, type);
    element.GetText(text);
    if (type == kBoolType) {
        message.AddBool(element.Tag(), text == kTrue);
    } else if (type == kInt32Type) {
        int32 number = 0;
        text.GetInt32(number);
        message.AddInt32(element.Tag(), number);
    } else if (type == kStringType) {
        message.AddString(element.Tag(), text.String());
    }
}

} // namespace

LibMessage& LibMessage::operator=(const BMessage& other) {
    if (&other != this)
        BMessage::operator=(other);
    return *this;
}

LibResult LibMessage::Archive(const char* path) const {
    std::string flat(FlattenedSize(), '\0');
    if (const status_t status = Flatten(flat.data(), std::ssize(flat)); status != B_OK)
        return LibResult::Failure("%s", StatusText(status));
    return Save(path, flat);
}

bool LibMessage::Restore(const char* path) {
    std::string flat;
    return LoadFile(path, &flat) == B_OK && Unflatten(flat.data(), std::ssize(flat)) == B_OK;
}

LibResult LibMessage::ArchiveXml(const char* path) const {
    constexpr int32 kIndentation = 2;
    xmlDocument document;
    document.SetAutomaticIndentation(true, 0, kIndentation);
    xmlElement* top = document.GetRootElement()->AddChild("BMessage");

    const char* name = nullptr;
    type_code type = 0;
    int32 count = 0;
    for (int32 field = 0; GetInfo(B_ANY_TYPE, field, &name, &type, &count) == B_OK; ++field) {
        for (int32 index = 0; index < count; ++index) {
            if (xmlElement* element = top->AddChild(name))
                WriteValue(*this, name, type, index, *element);
        }
    }

    LibString text;
    document.WriteTo(text);
    return Save(path, text.View());
}

bool LibMessage::RestoreXml(const char* path) {
    constexpr int32 kBufferSize = 128;
    LibDataParser text;
    xmlDocument document;
    document.SetParseOptions(xmlDocument::kDeclarationOptional);
    if (!text.Read(path, kBufferSize) || !document.Parse(text))
        return false;
    const xmlElement* top = document.GetRootElement()->GetChildByType(xmlElement::kElement, 0);
    if (!top)
        return false;

    fprintf(stderr, "children %" PRId32 "\n", top->Children().Size());
    for (const xmlElement* element : top->Children())
        ReadValue(*element, *this);
    return true;
}

status_t LibMessage::SetMessage(const char* name, const BMessage* value) {
    return HasMessage(name) ? ReplaceMessage(name, value) : AddMessage(name, value);
}

status_t LibMessage::SetRef(const char* name, const entry_ref* value) {
    return HasRef(name) ? ReplaceRef(name, value) : AddRef(name, value);
}

status_t LibMessage::SetDouble(const char* name, double value) {
    return HasDouble(name) ? ReplaceDouble(name, value) : AddDouble(name, value);
}

status_t LibMessage::SetFloat(const char* name, float value) {
    return HasFloat(name) ? ReplaceFloat(name, value) : AddFloat(name, value);
}

status_t LibMessage::SetBool(const char* name, bool value) {
    return HasBool(name) ? ReplaceBool(name, value) : AddBool(name, value);
}

status_t LibMessage::SetInt64(const char* name, int64 value) {
    return HasInt64(name) ? ReplaceInt64(name, value) : AddInt64(name, value);
}

status_t LibMessage::SetInt32(const char* name, int32 value) {
    return HasInt32(name) ? ReplaceInt32(name, value) : AddInt32(name, value);
}

status_t LibMessage::SetInt16(const char* name, int16 value) {
    return HasInt16(name) ? ReplaceInt16(name, value) : AddInt16(name, value);
}

status_t LibMessage::SetInt8(const char* name, int8 value) {
    return HasInt8(name) ? ReplaceInt8(name, value) : AddInt8(name, value);
}

status_t LibMessage::SetString(const char* name, const char* value) {
    return HasString(name) ? ReplaceString(name, value) : AddString(name, value);
}

status_t LibMessage::SetPoint(const char* name, BPoint value) {
    return HasPoint(name) ? ReplacePoint(name, value) : AddPoint(name, value);
}

status_t LibMessage::SetRect(const char* name, BRect value) {
    return HasRect(name) ? ReplaceRect(name, value) : AddRect(name, value);
}
