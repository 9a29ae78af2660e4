#include "platform/interface/InterfaceConstants.h"

#include "platform/app/BLooper.h"
#include "platform/display/Desktop.h"
#include "platform/display/InputState.h"

uint32 modifiers() {
    // A quick typist has let go of Shift by the time the key is handled.
    const BLooper* looper = BLooper::LooperForThread(current_thread());
    const BMessage* message = looper ? looper->CurrentMessage() : nullptr;
    if (message && message->what == B_KEY_DOWN)
        return message->FindInt32("modifiers");
    return InputState::Get().Pointer().modifiers;
}

status_t get_click_speed(bigtime_t* speed) {
    *speed = Desktop::ClickSpeed();
    return B_OK;
}
