#pragma once

#include "foundation/LinkList.h"
#include "toolkit/shell/LibPrefSubscriber.h"

/// Tells views at once, in the caller's thread, that a preference changed.
class LibPrefPublisher {
public:
    virtual ~LibPrefPublisher() = default;

    /// The caller sets the subscriber's code. The view must outlive the last `Notify`.
    LibPrefSubscriber* AddSubscriber(BView* view);
    /// Reaches the views that are showing, except the sender. The caller holds their windows'
    /// locks.
    void Notify(const BView* sender);

private:
    LinkList<LibPrefSubscriber> m_subscribers;
};
