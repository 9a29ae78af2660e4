/*
 * Provides the events tab in a window of its own, over a running store and an application that
 * records the messages it receives. Tests change the tab through Change and look at it through
 * Read, both of which go through the window, and check the application's side with Last and the
 * data file with Stored.
 */
#pragma once

#include "support/EventsTabWindow.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"

#include <gtest/gtest.h>
#include <mutex>

/// Keeps what the tab asks of the application.
class RecordingApplication : public BApplication {
public:
    RecordingApplication() : BApplication("application/x-vnd.Quillforge-EventsTabTest") {}

    void MessageReceived(BMessage* message) override {
        // Messages arrive in the application's thread while a test reads them in its own, so both
        // sides take the mutex.
        const std::scoped_lock lock(m_mutex);
        m_messages.push_back(*message);
    }

    /// The latest with that command, or an empty message.
    static BMessage Last(uint32 command) {
        // Waits before taking the mutex; held during the wait, it would block the messages waited
        // for.
        driver::WaitForQuiet();
        auto& self = *static_cast<RecordingApplication*>(be_app);
        const std::scoped_lock lock(self.m_mutex);
        BMessage last;
        for (const BMessage& message : self.m_messages) {
            if (message.what == command)
                last = message;
        }
        return last;
    }

private:
    std::mutex m_mutex;
    std::vector<BMessage> m_messages;
};

class EventsTabFixture : public testing::Test {
protected:
    void Load(uint32 view = MSG_SHOW_LIST_VIEW) {
        Change([&] {
            tab->LoadEvents();
            tab->ShowTaskView(view);
        });
    }

    void Change(const std::function<void()>& change) { driver::Change(window.get(), change); }

    template <typename Reader>
    auto Read(Reader reader) {
        // The result is created first and assigned inside, so its type needs a default value.
        decltype(reader()) result{};
        driver::Inspect(window.get(), [&] { result = reader(); });
        return result;
    }

    /// As the data file holds it.
    pimEvent Stored(uint32 uid) {
        // Changes still pending are written out first.
        store.Flush();
        driver::WaitForQuiet();
        return pimEvent(store.Stored(KIND_EVENT, uid));
    }

    const LibDate today;
    // Members are built in this order, and the window goes first on the way down.
    driver::RunningApplication application{[] { return std::make_unique<RecordingApplication>(); }};
    RunningStore store;
    driver::OwnedWindow<EventsTabWindow> window = driver::Show(new EventsTabWindow);
    CalendarTabView* tab = window->tab;
};
