#include "toolkit/shell/LibPrefPublisher.h"

#include "platform/interface/BView.h"

LibPrefSubscriber* LibPrefPublisher::AddSubscriber(BView* view) {
    auto* subscriber = new LibPrefSubscriber;
    subscriber->view = view;
    m_subscribers.Insert(subscriber);
    return subscriber;
}

void LibPrefPublisher::Notify(const BView* sender) {
    for (const LibPrefSubscriber* subscriber : m_subscribers) {
        BView* view = subscriber->view;
        if (view != sender && !view->IsHidden() && view->Parent()) {
            BMessage message(subscriber->code);
            view->MessageReceived(&message);
        }
    }
}
