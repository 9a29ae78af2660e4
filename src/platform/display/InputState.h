#pragma once

#include "platform/app/BMessage.h"
#include "platform/support/Threads.h"
#include "platform/support/WaitScope.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

struct PointerState {
    /// On the screen.
    BPoint where;
    uint32 buttons = 0;
    uint32 modifiers = 0;
    /// Counts the gestures, each of which lasts from a first press until all buttons are up.
    int32 gesture = 0;
    /// Where the last gesture that is over ended.
    BPoint releasedAt;

    bool operator==(const PointerState&) const = default;
};

/// The input that one `InputGrab` has yet to read.
class InputQueue {
public:
    /// Read by the calling thread.
    InputQueue();

private:
    friend class InputState;

    thread_id m_reader;
    std::deque<BMessage> m_messages;
    std::optional<WaitScope> m_waiting;
};

/// Mouse and keyboard as they are now, for any thread. The display thread writes them.
class InputState {
public:
    static InputState& Get();

    PointerState Pointer() const;
    void SetPointer(const PointerState& pointer);

    /// Returns the buttons that are held as the grab begins.
    uint32 BeginGrab(InputQueue* queue);
    void EndGrab(InputQueue* queue);
    bool IsGrabbed() const;
    /// Gives the message to the newest grab; false when there is none.
    bool Divert(const BMessage& message);
    BMessage NextGrabbed(InputQueue* queue, bigtime_t timeout);
    /// Gives each grab that the thread reads the message, as `Divert` gives it to the newest.
    void DivertFor(thread_id reader, const BMessage& message);

    /// The calling thread has dealt with `seen` and only polls for a change, so it counts as
    /// waiting until there is one, or until `StopPolling`.
    void WaitForChange(const PointerState& seen, std::optional<WaitScope>* waiting);
    void StopPolling(std::optional<WaitScope>* waiting);

    /// A thread without a looper has polled the pointer.
    void NoteWatcherPoll(const PointerState& seen);
    /// Returns once such a thread, if one is at work, has reported the pointer as it is now.
    void WaitForWatcher();

private:
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    PointerState m_pointer;
    std::vector<InputQueue*> m_grabs;
    std::vector<std::optional<WaitScope>*> m_pollers;
    PointerState m_watched;
    bool m_watcherIsUpToDate = true;
};
