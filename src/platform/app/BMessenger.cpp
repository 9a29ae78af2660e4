#include "platform/app/BMessenger.h"

#include "platform/app/BLooper.h"
#include "platform/app/LooperPort.h"
#include "platform/app/ReplyChannel.h"
#include "platform/app/remote/Listener.h"
#include "platform/app/remote/OutboundConnection.h"
#include "platform/app/remote/Registration.h"
#include "platform/device/OutsidePrograms.h"
#include "platform/support/TimedWait.h"
#include "platform/support/WaitScope.h"

#include <strings.h>

namespace {

/// A messenger to an outside program holds its place in this table.
constexpr const char* kOutsideSignatures[] = {kBrowserSignature, kFileManagerSignature,
                                              kMailerSignature};

int32 OutsideIndexOf(const char* signature) {
    for (int32 index = 0; signature && index < std::ssize(kOutsideSignatures); ++index) {
        if (strcasecmp(signature, kOutsideSignatures[index]) == 0)
            return index;
    }
    return -1;
}

/// Shared by a sender that waits and the message it sent, either of which may go first.
struct ReplySlot {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<BMessage> reply;
    bool closed = false;
    /// The sender is at rest whenever the looper that it waits for is.
    std::optional<WaitScope> waiting;
};

class LocalReplyChannel : public ReplyChannel {
public:
    explicit LocalReplyChannel(std::shared_ptr<ReplySlot> slot) : m_slot(std::move(slot)) {}

    ~LocalReplyChannel() override {
        const std::lock_guard lock(m_slot->mutex);
        m_slot->closed = true;
        m_slot->waiting.reset();
        m_slot->changed.notify_one();
    }

    status_t Send(const BMessage& reply) override {
        const std::lock_guard lock(m_slot->mutex);
        m_slot->reply = reply;
        return B_OK;
    }

private:
    std::shared_ptr<ReplySlot> m_slot;
};

} // namespace

BMessenger::BMessenger(team_id team, int32 looperToken, int32 handlerToken)
    : m_team(team), m_looperToken(looperToken), m_handlerToken(handlerToken) {}

BMessenger::BMessenger(const BHandler* handler, const BLooper* looper, status_t* result) {
    const BLooper* owner = handler && handler != looper ? handler->Looper() : looper;
    const auto port = owner && (!looper || looper == owner) ? LooperPort::Find(owner) : nullptr;
    if (port)
        *this = port->AddressOf(handler);
    if (result)
        *result = port ? B_OK : B_BAD_HANDLER;
}

BMessenger::BMessenger(const char* signature, team_id team, status_t* result) {
    if (const int32 index = OutsideIndexOf(signature); index >= 0) {
        *this = {kOutsideProgram, index, 0};
    } else if (signature) {
        const auto program = Registration::Find(signature);
        if (program && (team < 0 || team == program->team))
            *this = LooperPort::ApplicationAddress(program->team);
    } else if (team > 0) {
        *this = LooperPort::ApplicationAddress(team);
    }
    if (result)
        *result = IsValid() ? B_OK : B_BAD_PORT_ID;
}

bool BMessenger::IsValid() const {
    if (m_team == kOutsideProgram)
        return static_cast<size_t>(m_looperToken) < std::size(kOutsideSignatures);
    if (IsTargetLocal())
        return LooperPort::Find(*this) != nullptr;
    const auto connection = OutboundConnection::To(m_team);
    return connection && connection->IsAlive();
}

bool BMessenger::IsTargetLocal() const {
    return m_team == current_team();
}

BHandler* BMessenger::Target(BLooper** looper) const {
    const auto port = LooperPort::Find(*this);
    if (looper)
        *looper = port ? port->Looper() : nullptr;
    return port ? port->FindHandler(m_handlerToken) : nullptr;
}

bool BMessenger::LockTarget() const {
    return LockTargetWithTimeout(B_INFINITE_TIMEOUT) == B_OK;
}

status_t BMessenger::LockTargetWithTimeout(bigtime_t timeout) const {
    const auto port = LooperPort::Find(*this);
    return port ? port->Locker().LockWithTimeout(timeout) : B_BAD_VALUE;
}

status_t BMessenger::SendMessage(uint32 command, BHandler* replyTo) const {
    const BMessage message(command);
    return SendMessage(&message, replyTo);
}

status_t BMessenger::SendMessage(const BMessage* message, BHandler* replyTo,
                                 bigtime_t timeout) const {
    return SendMessage(message, BMessenger(replyTo), timeout);
}

status_t BMessenger::SendMessage(const BMessage* message, BMessenger replyTo,
                                 bigtime_t timeout) const {
    if (!message)
        return B_BAD_VALUE;
    if (m_team == kOutsideProgram)
        return IsValid() ? OutsidePrograms::Deliver(kOutsideSignatures[m_looperToken], message)
                         : B_BAD_PORT_ID;

    const BMessenger returnAddress =
        replyTo.m_team > 0 ? replyTo : LooperPort::ApplicationAddress(current_team());
    if (const auto port = LooperPort::Find(*this)) {
        auto copy = std::make_unique<BMessage>(*message);
        copy->m_returnAddress = returnAddress;
        return port->Post({std::move(copy), m_handlerToken});
    }

    const auto connection = OutboundConnection::To(m_team);
    if (!connection)
        return B_BAD_PORT_ID;
    if (replyTo.IsTargetLocal())
        Listener::Start();
    return connection->Send(*message, *this, returnAddress, timeout);
}

status_t BMessenger::SendMessage(const BMessage* message, BMessage* reply,
                                 bigtime_t deliveryTimeout, bigtime_t replyTimeout) const {
    if (!message || !reply)
        return B_BAD_VALUE;
    status_t status = B_BAD_PORT_ID;
    if (IsTargetLocal())
        status = AskLooper(*message, reply, replyTimeout);
    else if (const auto connection = OutboundConnection::To(m_team))
        status = connection->Ask(*message, *this, reply, deliveryTimeout, replyTimeout);
    if (status != B_OK) {
        reply->MakeEmpty();
        reply->what = B_NO_REPLY;
    }
    return status;
}

status_t BMessenger::AskLooper(const BMessage& message, BMessage* reply, bigtime_t timeout) const {
    const auto port = LooperPort::Find(*this);
    if (!port)
        return B_BAD_PORT_ID;
    if (port->Thread() == current_thread())
        return B_WOULD_BLOCK;

    const auto slot = std::make_shared<ReplySlot>();
    auto request = std::make_unique<BMessage>(message);
    request->m_returnAddress = LooperPort::ApplicationAddress(current_team());
    request->m_replyChannel = std::make_unique<LocalReplyChannel>(slot);
    if (const status_t status = port->Post({std::move(request), m_handlerToken}); status != B_OK)
        return status;

    std::unique_lock lock(slot->mutex);
    if (!slot->closed)
        slot->waiting.emplace();
    WaitUntil(slot->changed, lock, DeadlineAfter(timeout), [&] { return slot->closed; });
    slot->waiting.reset();
    if (!slot->closed)
        return B_TIMED_OUT;
    if (!slot->reply)
        return kNotAnswered;
    *reply = std::move(*slot->reply);
    return B_OK;
}
