/*
 * Cuts a byte stream into frames and puts frames onto it, keeping in both directions whatever a
 * call could not finish. On the way out, a send holds the output lock, first drains what an
 * earlier send left in the output block, then builds its own frame there. On the way in, bytes
 * gather in one buffer until a frame is whole, unless a placer gave room for a long message, which
 * then bypasses the buffer. Input state has no lock here, so callers must take turns.
 */
#include "platform/app/remote/FrameSocket.h"

#include "platform/app/BMessage.h"
#include "platform/app/FlatFormat.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <utility>

namespace {

constexpr char kCancelled = 0;
constexpr char kConfirmed = 1;
constexpr size_t kReadSize = 64 * 1024;
/// The room for input that is kept between frames, and the longest frame that counts as short.
constexpr size_t kKeptInput = 4 * kReadSize;
/// A message this long may be received straight into where it is wanted.
constexpr size_t kPlacedSize = kReadSize;

size_t FrameSize(const FrameHeader& header) {
    return sizeof header + header.size + sizeof kConfirmed;
}

} // namespace

bool FrameSocket::IsPeerGone() const {
    // A deadline of 0 has already passed, so this looks once without sleeping.
    return WaitFor(POLLRDHUP, 0);
}

void FrameSocket::WaitForInput(bigtime_t deadline) const {
    WaitFor(POLLIN, deadline);
}

bool FrameSocket::WaitFor(short events, bigtime_t deadline) const {
    constexpr bigtime_t kSecond = 1'000'000;
    pollfd watched{m_socket.Get(), events, 0};
    int ready = 0;
    do {
        // Worked out anew on each turn, so signals do not lengthen the wait. A passed deadline
        // becomes 0, as ppoll refuses a negative time.
        const bigtime_t left = std::max<bigtime_t>(deadline - system_time(), 0);
        // Microseconds become seconds and nanoseconds: 2,500,000 gives 2 and 500,000,000.
        const timespec timeout{left / kSecond, left % kSecond * 1000};
        ready = ppoll(&watched, 1, deadline == B_INFINITE_TIMEOUT ? nullptr : &timeout, nullptr);
    } while (ready < 0 && errno == EINTR);
    // An error or hang-up also counts as ready; the send or recv that follows reports it.
    return ready > 0;
}

status_t FrameSocket::Send(FrameHeader header, const BMessage* message, bigtime_t deadline) {
    if (m_outputLock.LockWithTimeout(deadline - system_time()) != B_OK)
        return B_TIMED_OUT;
    // The remainder of an earlier frame must go first, or the reader would take this frame's
    // header for part of that message. If it fails, the remainder stays for the next send.
    status_t status = WriteOutput(deadline);
    if (status == B_OK)
        status = WriteFrame(header, message, deadline);
    m_outputLock.Unlock();
    return status;
}

status_t FrameSocket::WriteFrame(FrameHeader header, const BMessage* message, bigtime_t deadline) {
    header.size = message ? static_cast<uint32>(message->FlattenedSize()) : 0;
    const size_t frameSize = FrameSize(header);
    // Every byte is written below, so the block is not cleared first: a reply of many records
    // would be gone over twice.
    if (m_outputRoom < frameSize) {
        m_output = std::make_unique_for_overwrite<char[]>(frameSize);
        m_outputRoom = frameSize;
    }
    m_outputSize = frameSize;
    std::memcpy(m_output.get(), &header, sizeof header);
    m_output[frameSize - 1] = kConfirmed;
    status_t status =
        message ? message->Flatten(m_output.get() + sizeof header, header.size) : B_OK;
    if (status == B_OK)
        status = WriteOutput(deadline);

    // If no byte went out, the frame is dropped as though never begun. Otherwise the reader
    // already counts on its full length: with 40 of 100 bytes sent, 60 remain, and the last of
    // them turns into the cancellation.
    if (m_outputSize == frameSize)
        m_outputSize = 0;
    else if (m_outputSize > 0)
        m_output[m_outputSize - 1] = kCancelled;
    return status;
}

status_t FrameSocket::WriteOutput(bigtime_t deadline) {
    status_t status = B_OK;
    size_t written = 0;
    while (written < m_outputSize && status == B_OK) {
        const ssize_t count =
            send(m_socket.Get(), m_output.get() + written, m_outputSize - written, MSG_NOSIGNAL);
        if (count >= 0)
            written += count;
        else if (errno != EAGAIN && errno != EINTR)
            status = B_BAD_PORT_ID;
        else if (!WaitFor(POLLOUT, deadline))
            status = B_TIMED_OUT;
    }
    // The remainder moves to the front because each call starts sending at offset 0.
    if (written > 0 && written < m_outputSize)
        std::memmove(m_output.get(), m_output.get() + written, m_outputSize - written);
    m_outputSize -= written;
    return status;
}

void FrameSocket::ReleaseInput() {
    // Swapped with an empty string, since clearing would keep the capacity.
    if (m_inputSize == 0 && m_lastFrameSize <= kKeptInput && m_input.size() > kKeptInput)
        std::string().swap(m_input);
}

void FrameSocket::StopPlacing() {
    if (!m_placedAt)
        return;
    // With 70,000 of 100,000 bytes placed, 30,001 are still to be dropped, the last being the
    // confirmation byte.
    m_skipped = m_placedFrame.size - m_placedSize + sizeof kConfirmed;
    m_placedAt = nullptr;
}

status_t FrameSocket::Receive(const Receiver& receiver, const Placer& placer) {
    // Once the message is complete this is false although m_placedAt is still set, so the
    // confirmation byte goes into m_input.
    const bool placing = m_placedAt && m_placedSize < m_placedFrame.size;
    char* const into = placing ? m_placedAt + m_placedSize : nullptr;
    if (!placing && m_input.size() < m_inputSize + kReadSize)
        m_input.resize(m_inputSize + kReadSize);
    const ssize_t count = placing
                              ? recv(m_socket.Get(), into, m_placedFrame.size - m_placedSize, 0)
                              : recv(m_socket.Get(), m_input.data() + m_inputSize, kReadSize, 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return B_WOULD_BLOCK;
    if (count <= 0)
        return B_BAD_PORT_ID;
    if (placing) {
        m_placedSize += count;
        return B_OK;
    }
    m_inputSize += count;

    std::string_view rest(m_input.data(), m_inputSize);
    const size_t skipped = std::min(m_skipped, rest.size());
    rest.remove_prefix(skipped);
    m_skipped -= skipped;
    // What comes after a placed message is whether its sender stood by it.
    if (m_placedAt && !rest.empty()) {
        const char* const at = std::exchange(m_placedAt, nullptr);
        if (rest[0] == kConfirmed)
            receiver(m_placedFrame, {at, m_placedFrame.size});
        m_lastFrameSize = FrameSize(m_placedFrame);
        rest.remove_prefix(sizeof kConfirmed);
    }
    while (rest.size() >= sizeof(FrameHeader)) {
        FrameHeader header;
        std::memcpy(&header, rest.data(), sizeof header);
        if (header.size > FlatFormat::kMaxSize) {
            shutdown(m_socket.Get(), SHUT_RDWR);
            return B_BAD_PORT_ID;
        }
        if (rest.size() < FrameSize(header)) {
            const size_t arrived = rest.size() - sizeof header;
            // A message that lacks only its confirmation byte stays in the buffer, as placing it
            // would merely add a copy.
            char* const at = header.size >= kPlacedSize && arrived < header.size && placer
                                 ? placer(header)
                                 : nullptr;
            if (at) {
                std::memcpy(at, rest.data() + sizeof header, arrived);
                m_placedFrame = header;
                m_placedAt = at;
                m_placedSize = arrived;
                rest.remove_prefix(rest.size());
            }
            break;
        }
        // The view points into m_input, so the receiver must use or copy it before returning. A
        // cancelled frame is passed over silently.
        if (rest[FrameSize(header) - 1] == kConfirmed)
            receiver(header, rest.substr(sizeof header, header.size));
        m_lastFrameSize = FrameSize(header);
        rest.remove_prefix(FrameSize(header));
    }
    // An unfinished frame moves to the front, where the next read appends to it.
    if (rest.data() != m_input.data())
        std::memmove(m_input.data(), rest.data(), rest.size());
    m_inputSize = rest.size();
    return B_OK;
}
