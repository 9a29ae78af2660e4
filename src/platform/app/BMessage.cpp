/*
 * Carries what a message holds besides its typed items: its command, its copies, its flattened
 * form, the way back to its sender and its drop point. Field work is handed to `m_fields`, while
 * `what` lives beside the table and is passed to it whenever the message is flattened or read
 * back. The stream and string forms of flattening both go through the buffer form, so the size
 * limit is checked in one place. Reading from a stream likewise ends in the buffer form of
 * `Unflatten`.
 */
#include "platform/app/BMessage.h"

#include "platform/app/FlatFormat.h"
#include "platform/app/ReplyChannel.h"
#include "platform/support/BDataIO.h"

#include <algorithm>
#include <string>

// These are defined here because `ReplyChannel` is only declared in the header, and destroying the
// `unique_ptr` to it needs the complete type.
BMessage::BMessage() = default;
BMessage::BMessage(uint32 command) : what(command) {}
BMessage::BMessage(BMessage&& other) noexcept = default;
// Moving takes the reply channel along, so the source no longer counts as having a waiting sender.
BMessage& BMessage::operator=(BMessage&& other) noexcept = default;
BMessage::~BMessage() = default;

// A waiting sender is answered once, so its channel stays with the message that was delivered.
BMessage::BMessage(const BMessage& other)
    : what(other.what), m_fields(other.m_fields), m_returnAddress(other.m_returnAddress),
      m_drop(other.m_drop) {}

// The channel this message already has stays in place: assigning over it changes the return
// address but not whom a waiting sender's first reply reaches.
BMessage& BMessage::operator=(const BMessage& other) {
    what = other.what;
    m_fields = other.m_fields;
    m_returnAddress = other.m_returnAddress;
    m_drop = other.m_drop;
    return *this;
}

// True for an underscore followed by three capitals: '_ABC' passes, '_AB1' does not. The cast to
// `uint8` drops the letters above the one being tested.
bool BMessage::IsSystem() const {
    const auto isCapital = [this](int shift) {
        const uint8 letter = static_cast<uint8>(what >> shift);
        return letter >= 'A' && letter <= 'Z';
    };
    return what >> 24 == '_' && isCapital(16) && isCapital(8) && isCapital(0);
}

// The return address, reply channel and drop point stay as well, so an emptied message can still
// be answered.
status_t BMessage::MakeEmpty() {
    m_fields.Clear();
    return B_OK;
}

status_t BMessage::RemoveName(const char* name) {
    return m_fields.RemoveField(name);
}

status_t BMessage::RemoveData(const char* name, int32 index) {
    return m_fields.RemoveItem(name, index);
}

int32 BMessage::CountNames(type_code type) const {
    if (type == B_ANY_TYPE)
        return m_fields.Count();
    int32 count = 0;
    for (int32 index = 0; index < m_fields.Count(); ++index)
        count += m_fields.At(index).type == type;
    return count;
}

int32 BMessage::CountItems(const char* name) const {
    const FieldTable::Field* field = m_fields.Peek(name);
    return field ? static_cast<int32>(field->count) : 0;
}

// On failure `count` is still set to 0, while `type` is left alone. Either may be null.
status_t BMessage::GetInfo(const char* name, type_code* type, int32* count) const {
    const FieldTable::Field* field = m_fields.Peek(name);
    if (count)
        *count = field ? static_cast<int32>(field->count) : 0;
    if (!field)
        return B_NAME_NOT_FOUND;
    if (type)
        *type = field->type;
    return B_OK;
}

status_t BMessage::GetInfo(type_code wanted, int32 index, const char** name, type_code* type,
                           int32* count) const {
    if (index < 0)
        return B_BAD_INDEX;
    const bool any = wanted == B_ANY_TYPE;
    // For any type, `index` is already the place, so the loop starts there. Otherwise `index`
    // counts down at matching fields only: with int32, string, int32 and index 1, place 0 lowers
    // it to 0, place 1 is skipped and place 2 is the answer.
    for (int32 place = any ? index : 0; place < m_fields.Count(); ++place) {
        const FieldTable::Field& field = m_fields.At(place);
        if (any || (field.type == wanted && index-- == 0)) {
            if (name)
                *name = m_fields.NameOf(field);
            return GetInfo(m_fields.NameOf(field), type, count);
        }
    }
    return B_BAD_INDEX;
}

ssize_t BMessage::FlattenedSize() const {
    return static_cast<ssize_t>(m_fields.FlattenedSize());
}

status_t BMessage::Flatten(char* buffer, ssize_t size) const {
    const size_t needed = m_fields.FlattenedSize();
    // Tested before the buffer, so a message over the limit gives `B_NO_MEMORY` even when the
    // buffer is null or too small.
    if (needed > FlatFormat::kMaxSize)
        return B_NO_MEMORY;
    if (!buffer || size < static_cast<ssize_t>(needed))
        return B_BAD_VALUE;
    m_fields.Flatten(what, buffer, needed);
    return B_OK;
}

status_t BMessage::Flatten(BDataIO* stream, ssize_t* size) const {
    if (!stream)
        return B_BAD_VALUE;
    std::string flat(FlattenedSize(), '\0');
    if (const status_t status = Flatten(flat.data(), std::ssize(flat)); status != B_OK)
        return status;
    // Set before writing, so the size is reported even if the stream then fails. A message that
    // cannot be flattened leaves it alone and writes nothing.
    if (size)
        *size = std::ssize(flat);
    return stream->WriteExactly(flat.data(), flat.size());
}

std::string BMessage::Flattened() const {
    std::string flat(FlattenedSize(), '\0');
    if (Flatten(flat.data(), std::ssize(flat)) != B_OK)
        flat.clear();
    return flat;
}

status_t BMessage::Unflatten(const char* buffer, ssize_t size) {
    // A null buffer or a size of 0 or less becomes an empty view, so a negative size never turns
    // into a huge unsigned one.
    const std::string_view flat(buffer, buffer && size > 0 ? size : 0);
    return m_fields.Unflatten(flat, FieldTable::Origin::Unchecked, &what) ? B_OK : B_BAD_DATA;
}

status_t BMessage::Unflatten(BDataIO* stream) {
    std::string flat(FlatFormat::kHeaderSize, '\0');
    bool reading = stream && stream->ReadExactly(flat.data(), flat.size()) == B_OK;
    // The string has its full header length even after a failed read, so this stays within it; the
    // loop then ignores the result.
    const size_t size = FlatFormat::ClaimedSize(flat.data());

    // The claimed size may be damaged, so memory is taken only as the bytes turn up.
    constexpr size_t kFirstPiece = 64 * 1024;
    // With 10,000 bytes read, the string grows to 85,536 and then to 236,608, or to the claimed
    // size if that is smaller. Nothing past the claimed size is read.
    while (reading && flat.size() < size) {
        const size_t have = flat.size();
        flat.resize(std::min(size, 2 * have + kFirstPiece));
        reading = stream->ReadExactly(flat.data() + have, flat.size() - have) == B_OK;
    }
    // A failed read passes length 0, so a partly read message is never unpacked.
    return Unflatten(flat.data(), reading ? std::ssize(flat) : 0);
}

bool BMessage::IsSourceRemote() const {
    return m_returnAddress.Team() > 0 && !m_returnAddress.IsTargetLocal();
}

status_t BMessage::SendReply(const BMessage* reply, BHandler* replyTo, bigtime_t timeout) {
    if (!reply)
        return B_BAD_VALUE;
    // Moving the channel out leaves the member null, so a second reply goes to the return address.
    // On this path `replyTo` and `timeout` are not used. A null reply has returned earlier and
    // does not use up the channel.
    if (const auto channel = std::move(m_replyChannel))
        return channel->Send(*reply);
    return m_returnAddress.SendMessage(reply, replyTo, timeout);
}

status_t BMessage::SendReply(uint32 command, BHandler* replyTo) {
    const BMessage reply(command);
    return SendReply(&reply, replyTo);
}

BPoint BMessage::DropPoint(BPoint* offset) const {
    // Without a drop, both points come from a default `Drop` and `offset` is still written;
    // `WasDropped` tells the cases apart.
    const Drop drop = m_drop.value_or(Drop{});
    if (offset)
        *offset = drop.offset;
    return drop.point;
}

void BMessage::SetDropPoint(BPoint screenPoint, BPoint offset) {
    m_drop = Drop{screenPoint, offset};
}
