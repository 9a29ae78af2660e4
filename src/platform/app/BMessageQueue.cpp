#include "platform/app/BMessageQueue.h"

#include "platform/app/LooperPort.h"

#include <algorithm>

int32 BMessageQueue::CountMessages() const {
    const std::lock_guard lock(m_port.m_mutex);
    return static_cast<int32>(m_port.m_queue.size());
}

BMessage* BMessageQueue::FindMessage(int32 index) const {
    const std::lock_guard lock(m_port.m_mutex);
    return index >= 0 && index < std::ssize(m_port.m_queue) ? m_port.m_queue[index].message.get()
                                                            : nullptr;
}

BMessage* BMessageQueue::FindMessage(uint32 what, int32 index) const {
    const std::lock_guard lock(m_port.m_mutex);
    for (const LooperPort::Delivery& delivery : m_port.m_queue) {
        if (delivery.message->what == what && index-- == 0)
            return delivery.message.get();
    }
    return nullptr;
}

std::unique_ptr<BMessage> BMessageQueue::RemoveMessage(const BMessage* message) {
    const std::lock_guard lock(m_port.m_mutex);
    const auto found = std::ranges::find_if(m_port.m_queue, [message](const auto& delivery) {
        return delivery.message.get() == message;
    });
    if (found == m_port.m_queue.end())
        return nullptr;
    std::unique_ptr<BMessage> removed = std::move(found->message);
    m_port.m_queue.erase(found);
    return removed;
}
