/*
 * Holds a message, its target and an address for replies, and joins the three when invoked.
 */
#include "platform/app/BInvoker.h"

#include "platform/app/BMessage.h"

BInvoker::BInvoker() = default;

BInvoker::BInvoker(BMessage* message, const BHandler* handler, const BLooper* looper)
    : BInvoker(message, BMessenger(handler, looper)) {}

BInvoker::BInvoker(BMessage* message, BMessenger target) : m_message(message), m_target(target) {}

BInvoker::~BInvoker() = default;

status_t BInvoker::SetMessage(BMessage* message) {
    // Resetting to the pointer already held would delete the message and keep a dangling pointer
    // to it.
    if (message != m_message.get())
        m_message.reset(message);
    return B_OK;
}

uint32 BInvoker::Command() const {
    return m_message ? m_message->what : 0;
}

status_t BInvoker::SetTarget(const BHandler* handler, const BLooper* looper) {
    status_t status = B_OK;
    // The old target is replaced even when the status is an error, so a failed call does not leave
    // messages going there.
    m_target = BMessenger(handler, looper, &status);
    return status;
}

status_t BInvoker::SetTarget(BMessenger target) {
    m_target = target;
    return B_OK;
}

void BInvoker::SetHandlerForReply(BHandler* handler) {
    m_replyTo = BMessenger(handler);
}

status_t BInvoker::Invoke(BMessage* message) {
    return m_target.SendMessage(message ? message : m_message.get(), m_replyTo);
}
