/*
 * Opens an input queue for as long as the object lives and reads messages from it. Both ends of
 * the grab are announced on the display thread.
 */
#include "platform/interface/InputGrab.h"

#include "platform/display/DisplayThread.h"
#include "platform/display/InputRouter.h"
#include "platform/display/InputState.h"
#include "platform/interface/BWindow.h"

namespace {

void AnnounceGrabs() {
    DisplayThread::Post([] { InputRouter::Get().GrabsChanged(); });
}

} // namespace

InputGrab::InputGrab() : m_queue(std::make_unique<InputQueue>()) {
    m_initialPointer = InputState::Get().Pointer().where;
    m_initialButtons = InputState::Get().BeginGrab(m_queue.get());
    AnnounceGrabs();
    // A quit that began before this grab existed still has to cancel it.
    const auto* window = dynamic_cast<const BWindow*>(BLooper::LooperForThread(current_thread()));
    if (window && window->IsQuitFromElsewhere())
        InputState::Get().DivertFor(current_thread(), BMessage(kCancelled));
}

InputGrab::~InputGrab() {
    // The queue is registered by raw pointer, so this comes before m_queue is freed.
    InputState::Get().EndGrab(m_queue.get());
    AnnounceGrabs();
}

BMessage InputGrab::Next(bigtime_t timeout) {
    return InputState::Get().NextGrabbed(m_queue.get(), timeout);
}
