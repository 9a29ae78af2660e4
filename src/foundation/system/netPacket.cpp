#include "foundation/system/netPacket.h"

#include "foundation/text/LibString.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32 kGrowthIncrement = 128;

/// Turns a value into its form in the packet, and back.
template <typename Value>
Value SwapForWire(Value value) {
    auto bytes = std::bit_cast<std::array<uint8, sizeof(Value)>>(value);
    if (std::is_integral_v<Value> && std::endian::native == std::endian::little)
        std::ranges::reverse(bytes);
    return std::bit_cast<Value>(bytes);
}

} // namespace

netPacket::netPacket(int32 size) {
    if (size != 0)
        GrowToHold(size);
}

netPacket::netPacket(const uint8* data, int32 size)
    : m_size(size), m_capacity(size), m_buffer(const_cast<uint8*>(data)) {}

bool netPacket::GrowToHold(int32 count) {
    if (m_capacity - m_size > count)
        return false;

    const int64 capacity = int64{m_capacity} + count + kGrowthIncrement;
    std::unique_ptr<uint8[]> buffer;
    if (std::in_range<int32>(capacity))
        buffer.reset(new (std::nothrow) uint8[capacity]());
    if (!buffer) {
        fputs("out of memory\n", stderr);
        return false;
    }
    std::copy_n(m_buffer.get(), m_size, buffer.get());
    m_buffer = std::move(buffer);
    m_capacity = static_cast<int32>(capacity);
    return true;
}

template <typename Value>
void netPacket::Insert(Value value) {
    const Value stored = SwapForWire(value);
    InsertData(&stored, sizeof stored);
}

template <typename Value>
bool netPacket::Remove(Value& value, const char* failure) {
    if (!RemoveData(&value, sizeof value)) {
        fputs(failure, stderr);
        return false;
    }
    value = SwapForWire(value);
    return true;
}

void netPacket::InsertInt16(int16 value) {
    Insert(value);
}

void netPacket::InsertUInt16(uint16 value) {
    Insert(value);
}

void netPacket::InsertInt32(int32 value) {
    Insert(value);
}

void netPacket::InsertUInt32(uint32 value) {
    Insert(value);
}

void netPacket::InsertFloat32(float value) {
    Insert(value);
}

void netPacket::InsertFloat64(double value) {
    Insert(value);
}

void netPacket::InsertBool(bool value) {
    Insert(value);
}

void netPacket::InsertChar(char value) {
    Insert(value);
}

void netPacket::InsertInt8(int8 value) {
    Insert(value);
}

void netPacket::InsertUChar(uint8 value) {
    Insert(value);
}

bool netPacket::RemoveInt16(int16& value) {
    return Remove(value, "Past packet: RemoveInt16\n");
}

bool netPacket::RemoveUInt16(uint16& value) {
    return Remove(value, "Past packet: RemoveUInt16\n");
}

bool netPacket::RemoveInt32(int32& value) {
    return Remove(value, "Past packet: RemoveInt32\n");
}

bool netPacket::RemoveUInt32(uint32& value) {
    return Remove(value, "Past packet: RemoveUInt32\n");
}

bool netPacket::RemoveFloat32(float& value) {
    return Remove(value, "Past packet: RemoveFloat32\n");
}

bool netPacket::RemoveFloat64(double& value) {
    return Remove(value, "Past packet: RemoveFloat64\n");
}

bool netPacket::RemoveBool(bool& value) {
    uint8 stored = 0;
    if (!Remove(stored, "Past packet: RemoveBool\n"))
        return false;
    value = stored != 0;
    return true;
}

bool netPacket::RemoveChar(char& value) {
    return Remove(value, "Past packet: RemoveChar\n");
}

bool netPacket::RemoveInt8(int8& value) {
    return Remove(value, "Past packet: RemoveInt8\n");
}

bool netPacket::RemoveUChar(uint8& value) {
    return Remove(value, "Past packet: RemoveUChar\n");
}

void netPacket::InsertString(const char* text) {
    if (!text)
        return;
    const auto length = static_cast<int32>(strlen(text) + 1);
    InsertInt32(length);
    InsertData(text, length);
}

void netPacket::InsertString(const LibString& text) {
    InsertString(text.String());
}

void netPacket::InsertData(const void* data, int32 count) {
    if (!data || count <= 0)
        return;
    GrowToHold(count);
    if (m_capacity - m_size < count)
        return;
    memcpy(m_buffer.get() + m_size, data, count);
    m_size += count;
}

void netPacket::InsertPacket(const netPacket& packet) {
    // A copy, since the packet may be this one.
    const std::vector<uint8> bytes(packet.Data(), packet.Data() + packet.Size());
    const auto length = static_cast<int32>(bytes.size());
    InsertInt32(length);
    InsertData(bytes.data(), length);
}

bool netPacket::RemoveString(char* text) {
    int32 length = 0;
    if (!RemoveInt32(length))
        return false;
    if (!RemoveData(text, length)) {
        fputs("Past packet: RemoveString\n", stderr);
        return false;
    }
    if (length > 0)
        text[length - 1] = '\0';
    return true;
}

bool netPacket::RemoveString(LibString& text) {
    std::string buffer(static_cast<size_t>(m_size - m_position), '\0');
    if (!RemoveString(buffer.data()))
        return false;
    text = buffer.c_str();
    return true;
}

bool netPacket::RemoveData(void* data, int32 count) {
    if (count <= 0)
        return true;
    if (!VerifySizeRemaining(count))
        return false;
    memcpy(data, m_buffer.get() + m_position, count);
    m_position += count;
    return true;
}

bool netPacket::RemovePacket(netPacket& into) {
    int32 length = 0;
    if (!RemoveInt32(length) || !VerifySizeRemaining(length))
        return false;
    std::vector<uint8> bytes(std::max(length, 0));
    RemoveData(bytes.data(), length);
    into.InsertData(bytes.data(), length);
    return true;
}

bool netPacket::VerifySizeRemaining(int32 count) const {
    return m_size - m_position >= count;
}

void netPacket::Reset(int32 size) {
    m_position = 0;
    m_size = size > 0 ? std::min(size, m_capacity) : m_capacity;
}

void netPacket::MakeEmpty() {
    m_buffer.reset();
    m_size = 0;
    m_capacity = 0;
    m_position = 0;
}

void netPacket::PrintToStream() const {
    fprintf(stderr, "netPacket: size %" PRId32 ", true size %" PRId32 ", pos %" PRId32 "\n", m_size,
            m_capacity, m_position);
}
