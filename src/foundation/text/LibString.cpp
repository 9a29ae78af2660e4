#include "foundation/text/LibString.h"

#include "foundation/BlockPool.h"
#include "platform/support/CopyBytes.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace {

constexpr size_t kMaxCapacity = std::numeric_limits<int32>::max();

// A large file keeps several texts a little longer than a string's own room for each record. Their
// buffers are cut from pools by multiples of a word, since the heap would add a word to each and
// round it up by two. Under the sanitizers each buffer is exactly as large as asked, so that they
// see a write past its end.
constexpr size_t kPoolStep = 8;
constexpr size_t kPooledUpTo = 64;

struct BufferPool {
    void* (*allocate)(size_t size);
    void (*release)(void* block, size_t size);
};

template <size_t... Steps>
constexpr std::array<BufferPool, sizeof...(Steps)> MakePools(std::index_sequence<Steps...>) {
    return {BufferPool{&BlockPool<(Steps + 1) * kPoolStep, 1>::Allocate,
                       &BlockPool<(Steps + 1) * kPoolStep, 1>::Release}...};
}

constexpr auto kPools = MakePools(std::make_index_sequence<kPooledUpTo / kPoolStep>());

/// True for a capacity from 1 to kPooledUpTo.
constexpr bool IsPooled(size_t capacity) {
#ifdef FOUNDATION_SANITIZED
    return false;
#else
    return capacity - 1 < kPooledUpTo;
#endif
}

char* Allocate(size_t capacity) {
    // Running out of indexes is treated like running out of memory.
    if (capacity > kMaxCapacity)
        std::abort();
    if (IsPooled(capacity)) {
        const size_t step = (capacity - 1) / kPoolStep;
        return static_cast<char*>(kPools[step].allocate((step + 1) * kPoolStep));
    }
    return new char[capacity];
}

/// `capacity` is the one that the buffer was allocated with.
void Release(char* buffer, size_t capacity) {
    if (!buffer)
        return;
    if (IsPooled(capacity)) {
        const size_t step = (capacity - 1) / kPoolStep;
        return kPools[step].release(buffer, (step + 1) * kPoolStep);
    }
    delete[] buffer;
}

std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

} // namespace

LibString::LibString(const char* text) {
    *this = text;
}

LibString::LibString(std::string_view text) {
    SetTo(text);
}

LibString::LibString(const LibString& other) {
    SetTo(other.View());
}

LibString::LibString(LibString&& other) noexcept {
    *this = std::move(other);
}

LibString::LibString(int32 size) {
    SetBuffer(size);
}

LibString::~LibString() {
    if (!IsLocal())
        Release(m_buffer, m_capacity);
}

// A C string ends at its first zero, so it needs no search for one.
LibString& LibString::operator=(const char* text) {
    return text ? Assign(text) : *this;
}

LibString& LibString::operator=(const LibString& other) {
    return this == &other ? *this : SetTo(other.View());
}

LibString& LibString::operator=(LibString&& other) noexcept {
    if (this != &other) {
        if (!IsLocal())
            Release(m_buffer, m_capacity);
        std::memcpy(m_local, other.m_local, sizeof(m_local));
        std::memset(other.m_local, 0, sizeof(other.m_local));
    }
    return *this;
}

LibString& LibString::SetTo(std::string_view text) {
    return Assign(UpToNul(text));
}

LibString& LibString::Assign(std::string_view text) {
    if (text.empty()) {
        Clear();
        return *this;
    }

    // Records keep their strings for long, so a buffer that is far too large is given up, and a
    // short text needs none.
    const size_t needed = text.size() + 1;
    if (needed <= kLocalCapacity) {
        // Most texts of a record are this short: they are copied in a few words, not by calls,
        // and may lie in this string itself.
        char local[sizeof(m_local)] = {};
        CopyFewBytes(local, text.data(), text.size());
        local[kLocalCapacity] = kLocalMark;
        if (!IsLocal())
            Release(m_buffer, m_capacity);
        std::memcpy(m_local, local, sizeof(m_local));
        return *this;
    }
    if (const size_t capacity = IsLocal() ? 0 : m_capacity;
        needed <= capacity && capacity <= 2 * needed) {
        std::memmove(m_buffer, text.data(), text.size());
    } else {
        char* buffer = Allocate(needed);
        text.copy(buffer, text.size());
        Clear();
        m_buffer = buffer;
        m_capacity = static_cast<int32>(needed);
    }
    SetLength(text.size());
    return *this;
}

LibString::operator char*() {
    if (IsLocal())
        return m_local;
    if (!m_buffer) {
        MakeLocal();
        return m_local;
    }
    m_length = kUncounted;
    return m_buffer;
}

void LibString::SetBuffer(int32 size) {
    const size_t capacity = static_cast<size_t>(std::max(size, 0)) + 1;
    if (capacity <= kLocalCapacity) {
        MakeLocal();
        return;
    }
    Clear();
    m_buffer = Allocate(capacity);
    m_capacity = static_cast<int32>(capacity);
    std::memset(m_buffer, 0, capacity);
}

void LibString::Clear() {
    if (!IsLocal())
        Release(m_buffer, m_capacity);
    std::memset(m_local, 0, sizeof(m_local));
}

void LibString::MakeLocal() {
    Clear();
    m_local[kLocalCapacity] = kLocalMark;
}

const char* LibString::Concat(const char* text) {
    return (*this += text).String();
}

void LibString::Concat(char c) {
    *this += c;
}

LibString& LibString::Append(std::string_view text) {
    text = UpToNul(text);
    if (text.empty())
        return *this;

    const size_t length = Length();
    const size_t needed = length + text.size() + 1;
    if (!IsLocal() && !m_buffer && needed <= kLocalCapacity)
        MakeLocal();
    if (Bytes() && needed <= static_cast<size_t>(Capacity())) {
        std::memmove(Bytes() + length, text.data(), text.size());
    } else {
        const size_t capacity = std::max(needed, std::min(2 * length, kMaxCapacity));
        char* buffer = Allocate(capacity);
        std::memcpy(buffer, String(), length);
        text.copy(buffer + length, text.size());
        Clear();
        m_buffer = buffer;
        m_capacity = static_cast<int32>(capacity);
    }
    SetLength(needed - 1);
    return *this;
}

LibString& LibString::operator+=(const char* text) {
    return text ? Append(text) : *this;
}

void LibString::PrePend(const char* text) {
    Insert(-1, text);
}

void LibString::Insert(int32 position, const char* text) {
    if (position < -1 || position >= Length())
        Concat(text);
    else if (text)
        Splice(position + 1, 0, text);
}

bool LibString::Read(const char* path, int32 bufferSize) {
    FILE* file = path ? std::fopen(path, "re") : nullptr;
    if (!file)
        return false;

    constexpr int32 kSmallestBuffer = 2;
    std::string piece(std::max(bufferSize, kSmallestBuffer), '\0');
    while (std::fgets(piece.data(), static_cast<int>(piece.size()), file))
        Concat(piece.c_str());
    const bool complete = !std::ferror(file);
    std::fclose(file);
    return complete;
}

void LibString::PrintToStream() const {
    std::fprintf(stderr, "LibString:: <%s>, buffer %" PRId32 "\n", String(), Capacity());
}

void LibString::PrintDecimalToStream() const {
    for (const char c : View())
        std::fprintf(stderr, "%d,", static_cast<signed char>(c));
    std::fputs("\n", stderr);
}

int32 LibString::CountBytes() const {
    return static_cast<int32>(std::strlen(String()));
}

void LibString::SetLength(size_t length) {
    if (IsLocal()) {
        m_local[length] = '\0';
        return;
    }
    if (m_buffer)
        m_buffer[length] = '\0';
    m_length = static_cast<int32>(length);
}

void LibString::Splice(size_t from, size_t count, std::string_view text) {
    const std::string_view old = View();
    const std::string_view tail = old.substr(from + count);
    const size_t length = from + text.size() + tail.size();
    if (text.size() > count) {
        LibString grown(static_cast<int32>(length));
        grown.Append(old.substr(0, from)).Append(text).Append(tail);
        *this = std::move(grown);
    } else if (count > 0) {
        if (!text.empty())
            std::memmove(Bytes() + from, text.data(), text.size());
        std::memmove(Bytes() + from + text.size(), tail.data(), tail.size());
        SetLength(length);
    }
}
