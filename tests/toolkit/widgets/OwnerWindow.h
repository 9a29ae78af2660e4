/*
 * Records small commands for a test and can pass them on to one handler. MessageReceived appends
 * the code, keeps the message and then calls forwardTo directly; TakeCommands hands over the list
 * and leaves it empty.
 */
#pragma once

#include "support/driver/DriverMenus.h"

#include <initializer_list>
#include <utility>

/// Holds widgets and notes the commands below 10,000 that they post.
class OwnerWindow : public BWindow {
public:
    explicit OwnerWindow(std::initializer_list<BView*> views, BPoint where = {100, 100})
        : BWindow(BRect(0, 0, 420, 320).OffsetToCopy(where), "owner", B_TITLED_WINDOW, 0) {
        for (BView* view : views)
            AddChild(view);
    }

    void MessageReceived(BMessage* message) override {
        if (message->what >= 10'000)
            return BWindow::MessageReceived(message);
        m_commands.push_back(message->what);
        // Copied, since the looper deletes a message once it is dispatched.
        last = *message;
        if (forwardTo)
            forwardTo->MessageReceived(message);
    }

    /// Those since the last call.
    std::vector<uint32> TakeCommands() { return std::exchange(m_commands, {}); }

    BMessage last;
    BHandler* forwardTo = nullptr;

private:
    std::vector<uint32> m_commands;
};

using Commands = std::vector<uint32>;
