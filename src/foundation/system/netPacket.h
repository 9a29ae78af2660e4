#pragma once

#include "platform/support/Types.h"

#include <memory>

class LibString;

/// A growing byte buffer, written at its end and read from its start. Integers are big-endian;
/// floating-point numbers keep the machine's byte order.
class netPacket {
public:
    /// Makes room for `size` bytes.
    explicit netPacket(int32 size = 0);
    /// Takes over `data`, which came from `new[]`.
    netPacket(const uint8* data, int32 size);
    virtual ~netPacket() = default;

    [[nodiscard]] const uint8* Data() const { return m_buffer.get(); }
    [[nodiscard]] int32 Size() const { return m_size; }
    [[nodiscard]] int32 Capacity() const { return m_capacity; }

    /// True when it had to grow to have more than `count` bytes free.
    bool GrowToHold(int32 count);

    void InsertInt16(int16 value);
    void InsertUInt16(uint16 value);
    void InsertInt32(int32 value);
    void InsertUInt32(uint32 value);
    void InsertFloat32(float value);
    void InsertFloat64(double value);
    void InsertBool(bool value);
    void InsertChar(char value);
    void InsertInt8(int8 value);
    void InsertUChar(uint8 value);
    /// The length including the NUL, then the text and the NUL.
    void InsertString(const char* text);
    void InsertString(const LibString& text);
    /// Without a length.
    void InsertData(const void* data, int32 count);
    /// The length, then everything that was written to the other packet.
    void InsertPacket(const netPacket& packet);

    /// Each is false when too few bytes are left.
    bool RemoveInt16(int16& value);
    bool RemoveUInt16(uint16& value);
    bool RemoveInt32(int32& value);
    bool RemoveUInt32(uint32& value);
    bool RemoveFloat32(float& value);
    bool RemoveFloat64(double& value);
    bool RemoveBool(bool& value);
    bool RemoveChar(char& value);
    bool RemoveInt8(int8& value);
    bool RemoveUChar(uint8& value);
    /// `text` must hold the stored length; use the LibString form for a packet from a peer.
    bool RemoveString(char* text);
    bool RemoveString(LibString& text);
    bool RemoveData(void* data, int32 count);
    /// Appends to `into`.
    bool RemovePacket(netPacket& into);

    [[nodiscard]] bool VerifySizeRemaining(int32 count) const;
    /// Reads from the start again, with `size` bytes written; without a size, the whole capacity.
    void Reset(int32 size = 0);
    void MakeEmpty();

    void PrintToStream() const;

private:
    friend class netConnection;

    template <typename Value>
    void Insert(Value value);
    template <typename Value>
    bool Remove(Value& value, const char* failure);

    int32 m_size = 0;
    int32 m_capacity = 0;
    int32 m_position = 0;
    std::unique_ptr<uint8[]> m_buffer;
};
