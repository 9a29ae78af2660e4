#pragma once

#include "platform/app/BMessenger.h"
#include "platform/app/FieldTable.h"
#include "platform/app/MessageCodes.h"
#include "platform/support/BPoint.h"
#include "platform/support/BRect.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class BDataIO;
class BHandler;
class ReplyChannel;
class entry_ref;

/// A command and named fields, each a list of items of one type. Fields keep the order in which
/// they were added, and the empty name is a valid name.
///
/// Finding is strictly typed. It fails with `B_NAME_NOT_FOUND`, `B_BAD_TYPE` or `B_BAD_INDEX` and
/// then leaves its output alone; the forms that return the value give zero, false or null instead.
/// Strings, names and data handed out point into the message and last until it is next changed.
class BMessage {
public:
    uint32 what = 0;

    BMessage();
    BMessage(uint32 command);
    BMessage(const BMessage& other);
    BMessage(BMessage&& other) noexcept;
    BMessage& operator=(const BMessage& other);
    BMessage& operator=(BMessage&& other) noexcept;
    virtual ~BMessage();

    bool IsEmpty() const { return m_fields.Count() == 0; }
    bool IsSystem() const;
    /// Removes the fields and keeps `what`.
    status_t MakeEmpty();
    status_t RemoveName(const char* name);
    status_t RemoveData(const char* name, int32 index = 0);
    void PrintToStream() const;

    int32 CountNames(type_code type = B_ANY_TYPE) const;
    /// The count is 0 when there is no such field.
    status_t GetInfo(const char* name, type_code* type, int32* count = nullptr) const;
    /// Describes the `index`th of the fields that have the `wanted` type.
    status_t GetInfo(type_code wanted, int32 index, const char** name, type_code* type,
                     int32* count = nullptr) const;
    /// The number of items in a field; 0 when there is no such field.
    int32 CountItems(const char* name) const;

    /// The flattened form is described in docs/message-format.md.
    ssize_t FlattenedSize() const;
    status_t Flatten(char* buffer, ssize_t size) const;
    status_t Flatten(BDataIO* stream, ssize_t* size = nullptr) const;
    /// The same bytes in one piece; empty when the message is too large to be flattened.
    std::string Flattened() const;
    /// Damaged input is refused with `B_BAD_DATA` and leaves an empty message with `what` 0.
    status_t Unflatten(const char* buffer, ssize_t size);
    /// Reads one message and nothing beyond it.
    status_t Unflatten(BDataIO* stream);

    /// The sender's reply handler or, when it named none, its application.
    BMessenger ReturnAddress() const { return m_returnAddress; }
    bool IsSourceRemote() const;
    /// True while the sender is blocked until this message is answered or destroyed.
    bool IsSourceWaiting() const { return m_replyChannel != nullptr; }
    /// Fails harmlessly for a message that was never sent.
    status_t SendReply(const BMessage* reply, BHandler* replyTo = nullptr,
                       bigtime_t timeout = B_INFINITE_TIMEOUT);
    status_t SendReply(uint32 command, BHandler* replyTo = nullptr);

    bool WasDropped() const { return m_drop.has_value(); }
    /// In screen coordinates. `offset` receives the pointer's place within the dragged outline.
    BPoint DropPoint(BPoint* offset = nullptr) const;
    void SetDropPoint(BPoint screenPoint, BPoint offset = {});

    /// Items of one field may always differ in size, so the last two parameters change nothing.
    /// A flattened message may be added as `B_MESSAGE_TYPE`, which saves unflattening it.
    status_t AddData(const char* name, type_code type, const void* data, ssize_t size,
                     bool fixedSize = true, int32 count = 1);
    /// As `AddData`, for a flattened message that was found well formed already, as
    /// `FlatFormat::IsWellFormedItem` finds it, and is not walked again.
    status_t AddCheckedMessage(const char* name, const void* data, ssize_t size);
    /// Makes room for fields and items of about this many more bytes, so that a message that is
    /// filled with many of them is not copied as it grows.
    void Reserve(size_t bytes) { m_fields.Reserve(bytes); }
    /// `type` may be `B_ANY_TYPE`. The data is not aligned: copy it out with memcpy.
    status_t FindData(const char* name, type_code type, int32 index, const void** data,
                      ssize_t* size) const;
    status_t FindData(const char* name, type_code type, const void** data, ssize_t* size) const;
    status_t ReplaceData(const char* name, type_code type, int32 index, const void* data,
                         ssize_t size);
    status_t ReplaceData(const char* name, type_code type, const void* data, ssize_t size);
    bool HasData(const char* name, type_code type, int32 index = 0) const;

    /// Null is added as the empty text.
    status_t AddString(const char* name, const char* text);
    status_t AddString(const char* name, std::string_view text);
    // Reads are defined here, so that they come down to a few instructions in their callers.
    status_t FindString(const char* name, int32 index, const char** text) const {
        std::string_view item;
        const status_t status = m_fields.Get(name, B_STRING_TYPE, index, &item);
        if (status == B_OK)
            *text = item.data();
        return status;
    }
    status_t FindString(const char* name, const char** text) const {
        return FindString(name, 0, text);
    }
    const char* FindString(const char* name, int32 index = 0) const {
        const char* text = nullptr;
        FindString(name, index, &text);
        return text;
    }
    /// For a name whose length is known already, such as a key from a table. It is followed by a
    /// zero, as a literal is.
    [[gnu::always_inline]] const char* FindString(std::string_view name, int32 index) const {
        std::string_view item;
        return m_fields.Get(name, B_STRING_TYPE, index, &item) == B_OK ? item.data() : nullptr;
    }
    /// An item of any type, as `FindData` finds it, for such a name.
    [[gnu::always_inline]] status_t FindItem(std::string_view name, type_code type, int32 index,
                                             std::string_view* item) const {
        return m_fields.Get(name, type, index, item);
    }
    status_t ReplaceString(const char* name, int32 index, const char* text);
    status_t ReplaceString(const char* name, const char* text);
    bool HasString(const char* name, int32 index = 0) const;

    /// The items of one field, found once by name and type for a caller that reads many of them in
    /// turn, so that the name is not looked up again for each. They last until the message is next
    /// changed.
    class Items {
    public:
        /// 0 when the message has no such field.
        int32 Count() const { return m_field ? static_cast<int32>(m_field->count) : 0; }
        /// `index` is below `Count()`.
        std::string_view At(int32 index) const { return m_fields->ItemOf(*m_field, index); }

    private:
        friend class BMessage;
        Items(const FieldTable& fields, const FieldTable::Field* field)
            : m_fields(&fields), m_field(field) {}

        const FieldTable* m_fields;
        const FieldTable::Field* m_field;
    };
    Items FindItems(const char* name, type_code type) const;
    /// For a name whose length is known already, as for `FindString`.
    Items FindItems(std::string_view name, type_code type) const;

    status_t AddMessage(const char* name, const BMessage* message);
    status_t FindMessage(const char* name, int32 index, BMessage* message) const {
        return m_fields.FindMessage(name, index, message->m_fields, &message->what);
    }
    status_t FindMessage(const char* name, BMessage* message) const {
        return FindMessage(name, 0, message);
    }
    /// For a name whose length is known already, as for `FindString`.
    status_t FindMessage(std::string_view name, int32 index, BMessage* message) const {
        return m_fields.FindMessage(name, index, message->m_fields, &message->what);
    }
    /// Reads the `index`th of items of `B_MESSAGE_TYPE` that `FindItems` gave for this message.
    status_t FindMessage(const Items& items, int32 index, BMessage* message) const;
    status_t ReplaceMessage(const char* name, int32 index, const BMessage* message);
    status_t ReplaceMessage(const char* name, const BMessage* message);
    bool HasMessage(const char* name, int32 index = 0) const;

    status_t AddRef(const char* name, const entry_ref* ref);
    status_t FindRef(const char* name, int32 index, entry_ref* ref) const;
    status_t FindRef(const char* name, entry_ref* ref) const;
    status_t ReplaceRef(const char* name, int32 index, const entry_ref* ref);
    status_t ReplaceRef(const char* name, const entry_ref* ref);
    bool HasRef(const char* name, int32 index = 0) const;

    /// A pointer sent by another process is never found.
    status_t AddPointer(const char* name, const void* pointer);
    status_t FindPointer(const char* name, int32 index, void** pointer) const;
    status_t FindPointer(const char* name, void** pointer) const;
    status_t ReplacePointer(const char* name, const void* pointer);
    bool HasPointer(const char* name, int32 index = 0) const;

// Declares AddInt32, FindInt32, ReplaceInt32 and HasInt32, and their like. Type is a type, which
// parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define TIDEWATER_VALUE_FIELD(Name, Type, code)                                                    \
    status_t Add##Name(const char* name, Type value) {                                             \
        return m_fields.Add(name, code, &value, sizeof value);                                     \
    }                                                                                              \
    status_t Find##Name(const char* name, int32 index, Type* value) const {                        \
        return m_fields.Read(name, code, index, value);                                            \
    }                                                                                              \
    status_t Find##Name(const char* name, Type* value) const {                                     \
        return Find##Name(name, 0, value);                                                         \
    }                                                                                              \
    Type Find##Name(const char* name, int32 index = 0) const {                                     \
        Type value{};                                                                              \
        Find##Name(name, index, &value);                                                           \
        return value;                                                                              \
    }                                                                                              \
    status_t Replace##Name(const char* name, int32 index, Type value) {                            \
        return m_fields.Replace(name, code, index, &value, sizeof value);                          \
    }                                                                                              \
    status_t Replace##Name(const char* name, Type value) {                                         \
        return Replace##Name(name, 0, value);                                                      \
    }                                                                                              \
    bool Has##Name(const char* name, int32 index = 0) const {                                      \
        return HasData(name, code, index);                                                         \
    }

    TIDEWATER_VALUE_FIELD(Bool, bool, B_BOOL_TYPE)
    TIDEWATER_VALUE_FIELD(Int8, int8, B_INT8_TYPE)
    TIDEWATER_VALUE_FIELD(Int16, int16, B_INT16_TYPE)
    TIDEWATER_VALUE_FIELD(Int32, int32, B_INT32_TYPE)
    TIDEWATER_VALUE_FIELD(Int64, int64, B_INT64_TYPE)
    TIDEWATER_VALUE_FIELD(Float, float, B_FLOAT_TYPE)
    TIDEWATER_VALUE_FIELD(Double, double, B_DOUBLE_TYPE)
    TIDEWATER_VALUE_FIELD(Point, BPoint, B_POINT_TYPE)
    TIDEWATER_VALUE_FIELD(Rect, BRect, B_RECT_TYPE)
    TIDEWATER_VALUE_FIELD(Messenger, BMessenger, B_MESSENGER_TYPE)
#undef TIDEWATER_VALUE_FIELD
    // NOLINTEND(bugprone-macro-parentheses)

    /// Uids, kinds and flags are unsigned, and are kept in int32 fields.
    status_t FindInt32(const char* name, int32 index, uint32* value) const {
        return m_fields.Read(name, B_INT32_TYPE, index, value);
    }
    status_t FindInt32(const char* name, uint32* value) const {
        return FindInt32(name, 0, value);
    }

private:
    friend class BMessenger;
    friend class InboundConnection;
    friend class LooperPort;
    friend class OutboundConnection;

    struct Drop {
        BPoint point;
        BPoint offset;
    };

    FieldTable m_fields;
    BMessenger m_returnAddress;
    std::unique_ptr<ReplyChannel> m_replyChannel;
    std::optional<Drop> m_drop;
};
