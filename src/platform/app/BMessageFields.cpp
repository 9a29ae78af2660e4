/*
 * Adds, finds and replaces items of particular types on top of `m_fields`, which keeps them as
 * bytes. Raw data goes through `IsAcceptable` before it is stored, except for messages the caller
 * has already checked; text, refs and pointers are put into their stored form here and go straight
 * to the table. The `Has` methods end in `FindData` without outputs, and the overloads without an
 * index work on item 0.
 */
#include "platform/app/BMessage.h"

#include "platform/app/FlatFormat.h"
#include "platform/storage/entry_ref.h"

#include <string>

// These values are stored by copying the bytes of the object, so its size must equal the size the
// flat format fixes for the type. A new member or padding in one of these classes stops the build
// here.
static_assert(sizeof(BPoint) == FlatFormat::FixedSizeOf(B_POINT_TYPE));
static_assert(sizeof(BRect) == FlatFormat::FixedSizeOf(B_RECT_TYPE));
static_assert(sizeof(BMessenger) == FlatFormat::FixedSizeOf(B_MESSENGER_TYPE));

namespace {

// `B_ANY_TYPE` is a wildcard for finding and cannot be the type of a stored item. Null data is
// allowed only with size 0, and the sign is tested before the cast, which would turn -1 into an
// enormous length.
bool IsAcceptable(type_code type, const void* data, ssize_t size) {
    return type != B_ANY_TYPE && size >= 0 && (data || size == 0) &&
           FlatFormat::IsWellFormedItem(
               type, {static_cast<const char*>(data), static_cast<size_t>(size)});
}

// Widened to 64 bits, so a pointer item has the same size whatever the pointer width of the
// platform.
uint64 AddressOf(const void* pointer) {
    return reinterpret_cast<uintptr_t>(pointer);
}

} // namespace

status_t BMessage::AddData(const char* name, type_code type, const void* data, ssize_t size, bool,
                           int32) {
    return IsAcceptable(type, data, size) ? m_fields.Add(name, type, data, size) : B_BAD_VALUE;
}

// Only the pointer and size are checked here. The caller answers for the content, since nothing in
// this method looks at the bytes.
status_t BMessage::AddCheckedMessage(const char* name, const void* data, ssize_t size) {
    if (size < 0 || (!data && size != 0))
        return B_BAD_VALUE;
    return m_fields.Add(name, B_MESSAGE_TYPE, data, static_cast<size_t>(size));
}

status_t BMessage::FindData(const char* name, type_code type, int32 index, const void** data,
                            ssize_t* size) const {
    std::string_view item;
    if (const status_t status = m_fields.Get(name, type, index, &item); status != B_OK)
        return status;
    // Either output may be null, which lets `HasData` ask only whether the item exists.
    if (data)
        *data = item.data();
    if (size)
        *size = std::ssize(item);
    return B_OK;
}

status_t BMessage::FindData(const char* name, type_code type, const void** data,
                            ssize_t* size) const {
    return FindData(name, type, 0, data, size);
}

// The new data is judged before the field is looked up, so unacceptable data gives `B_BAD_VALUE`
// even when there is no such field.
status_t BMessage::ReplaceData(const char* name, type_code type, int32 index, const void* data,
                               ssize_t size) {
    return IsAcceptable(type, data, size) ? m_fields.Replace(name, type, index, data, size)
                                          : B_BAD_VALUE;
}

status_t BMessage::ReplaceData(const char* name, type_code type, const void* data, ssize_t size) {
    return ReplaceData(name, type, 0, data, size);
}

bool BMessage::HasData(const char* name, type_code type, int32 index) const {
    return FindData(name, type, index, nullptr, nullptr) == B_OK;
}

status_t BMessage::AddString(const char* name, const char* text) {
    return m_fields.AddText(name, B_STRING_TYPE, text ? text : "");
}

status_t BMessage::AddString(const char* name, std::string_view text) {
    return m_fields.AddText(name, B_STRING_TYPE, text);
}

status_t BMessage::ReplaceString(const char* name, int32 index, const char* text) {
    text = text ? text : "";
    // The ending zero is part of the stored item, because `FindString` hands out the bytes as a C
    // string: "abc" is stored as 4 bytes.
    return m_fields.Replace(name, B_STRING_TYPE, index, text, std::strlen(text) + 1);
}

status_t BMessage::ReplaceString(const char* name, const char* text) {
    return ReplaceString(name, 0, text);
}

bool BMessage::HasString(const char* name, int32 index) const {
    return HasData(name, B_STRING_TYPE, index);
}

// Only the fields and `what` are passed on; the return address, reply channel and drop point of
// the added message are not.
status_t BMessage::AddMessage(const char* name, const BMessage* message) {
    return message ? m_fields.AddMessage(name, message->m_fields, message->what) : B_BAD_VALUE;
}

// The flattened copy is finished before the table changes, so `message` may be this very message.
status_t BMessage::ReplaceMessage(const char* name, int32 index, const BMessage* message) {
    // Empty, and so unacceptable, when there is no message or it cannot be flattened.
    const std::string flat = message ? message->Flattened() : std::string();
    return ReplaceData(name, B_MESSAGE_TYPE, index, flat.data(), std::ssize(flat));
}

status_t BMessage::FindMessage(const Items& items, int32 index, BMessage* message) const {
    // `Items::At` does not check its index. `Count` is 0 when no field was found, so this test
    // also keeps `At` from following a null field.
    if (index < 0 || index >= items.Count())
        return B_BAD_INDEX;
    return m_fields.ReadMessage(items.At(index), message->m_fields, &message->what);
}

// A field of another type gives the same empty result as a missing one, so a caller can loop up to
// `Count` without a separate check. The result points into this message's table.
BMessage::Items BMessage::FindItems(const char* name, type_code type) const {
    const FieldTable::Field* field = m_fields.Peek(name);
    return {m_fields, field && (type == B_ANY_TYPE || field->type == type) ? field : nullptr};
}

BMessage::Items BMessage::FindItems(std::string_view name, type_code type) const {
    const FieldTable::Field* field = m_fields.Peek(name);
    return {m_fields, field && (type == B_ANY_TYPE || field->type == type) ? field : nullptr};
}

status_t BMessage::ReplaceMessage(const char* name, const BMessage* message) {
    return ReplaceMessage(name, 0, message);
}

bool BMessage::HasMessage(const char* name, int32 index) const {
    return HasData(name, B_MESSAGE_TYPE, index);
}

status_t BMessage::AddRef(const char* name, const entry_ref* ref) {
    return ref ? m_fields.AddText(name, B_REF_TYPE, ref->Path()) : B_BAD_VALUE;
}

status_t BMessage::FindRef(const char* name, int32 index, entry_ref* ref) const {
    std::string_view path;
    const status_t status = m_fields.Get(name, B_REF_TYPE, index, &path);
    // A ref is stored as its path, which is read here as a C string and so relies on the ending
    // zero. `ref` is written only on success.
    if (status == B_OK)
        *ref = entry_ref(path.data());
    return status;
}

status_t BMessage::ReplaceRef(const char* name, int32 index, const entry_ref* ref) {
    if (!ref)
        return B_BAD_VALUE;
    // The length includes the ending zero that `FindRef` relies on: "/a/b" takes 5 bytes.
    return m_fields.Replace(name, B_REF_TYPE, index, ref->Path(), std::strlen(ref->Path()) + 1);
}

status_t BMessage::FindRef(const char* name, entry_ref* ref) const {
    return FindRef(name, 0, ref);
}

status_t BMessage::ReplaceRef(const char* name, const entry_ref* ref) {
    return ReplaceRef(name, 0, ref);
}

bool BMessage::HasRef(const char* name, int32 index) const {
    return HasData(name, B_REF_TYPE, index);
}

// Stores the address alone, so whatever it points to must outlive its use by the receiver. Null is
// stored like any other value.
status_t BMessage::AddPointer(const char* name, const void* pointer) {
    const uint64 address = AddressOf(pointer);
    return m_fields.Add(name, B_POINTER_TYPE, &address, sizeof address);
}

// Null can be a found value, so the status, not the pointer, tells whether the item exists.
status_t BMessage::FindPointer(const char* name, int32 index, void** pointer) const {
    uint64 address = 0;
    const status_t status = m_fields.Read(name, B_POINTER_TYPE, index, &address);
    if (status == B_OK)
        *pointer = reinterpret_cast<void*>(static_cast<uintptr_t>(address));
    return status;
}

status_t BMessage::FindPointer(const char* name, void** pointer) const {
    return FindPointer(name, 0, pointer);
}

// Replaces item 0; unlike the other types, pointers have no form that takes an index.
status_t BMessage::ReplacePointer(const char* name, const void* pointer) {
    const uint64 address = AddressOf(pointer);
    return m_fields.Replace(name, B_POINTER_TYPE, 0, &address, sizeof address);
}

bool BMessage::HasPointer(const char* name, int32 index) const {
    return HasData(name, B_POINTER_TYPE, index);
}
