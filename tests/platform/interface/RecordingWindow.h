#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/app/BMessage.h"
#include "support/driver/Driver.h"

/// Notes the commands that its views post, which the tests choose to be single letters.
class RecordingWindow : public BWindow {
public:
    explicit RecordingWindow(std::initializer_list<BView*> views)
        : BWindow(BRect(100, 100, 499, 399), "recording", B_TITLED_WINDOW, 0) {
        for (BView* view : views)
            AddChild(view);
    }

    void MessageReceived(BMessage* message) override {
        if (message->what > 'z') {
            BWindow::MessageReceived(message);
            return;
        }
        m_commands += static_cast<char>(message->what);
        if (int32 index = 0; message->FindInt32("index", &index) == B_OK)
            m_commands += std::to_string(index);
    }

    /// The letters since the last call, each followed by its message's "index" if it has one.
    std::string TakeCommands() {
        std::string commands;
        driver::Inspect(this, [&] { commands = std::exchange(m_commands, {}); });
        return commands;
    }

private:
    std::string m_commands;
};
