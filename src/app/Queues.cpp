#include "app/Queues.h"

#include "platform/app/BLooper.h"
#include "platform/app/BMessage.h"
#include "platform/app/BMessageQueue.h"

void WaitForQueue(BLooper& looper) {
    // Nobody knows this command. The wait ends when it is dropped unanswered.
    const BMessage marker('mark');
    BMessage reply;
    BMessenger(&looper).SendMessage(&marker, &reply);
}

void DropQueued(BLooper& looper, std::initializer_list<uint32> commands) {
    BMessageQueue& queue = *looper.MessageQueue();
    for (const uint32 command : commands) {
        while (const BMessage* message = queue.FindMessage(command, 0))
            queue.RemoveMessage(message);
    }
}
