#pragma once

#include "platform/app/BMessenger.h"

#include <memory>

/// A message and the target that it is sent to: the base of controls, lists and menu items.
/// The invoker owns its message.
class BInvoker {
public:
    BInvoker();
    BInvoker(BMessage* message, const BHandler* handler, const BLooper* looper = nullptr);
    BInvoker(BMessage* message, BMessenger target);
    virtual ~BInvoker();

    virtual status_t SetMessage(BMessage* message);
    BMessage* Message() const { return m_message.get(); }
    /// 0 without a message.
    uint32 Command() const;

    /// The handler must already belong to a looper; otherwise there is no target.
    virtual status_t SetTarget(const BHandler* handler, const BLooper* looper = nullptr);
    virtual status_t SetTarget(BMessenger target);
    BHandler* Target(BLooper** looper = nullptr) const { return m_target.Target(looper); }
    BMessenger Messenger() const { return m_target; }
    bool IsTargetLocal() const { return m_target.IsTargetLocal(); }

    void SetHandlerForReply(BHandler* handler);

    /// Sends a copy of `message`, or else of the invoker's own.
    virtual status_t Invoke(BMessage* message = nullptr);

private:
    std::unique_ptr<BMessage> m_message;
    BMessenger m_target;
    BMessenger m_replyTo;
};
