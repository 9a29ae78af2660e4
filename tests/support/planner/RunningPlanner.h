#pragma once

#include "app/ContactApp.h"
#include "app/ContactWin.h"
#include "model/store/ContactDataLooper.h"
#include "sample/SampleFile.h"
#include "support/QuarryProcess.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"

#include <optional>

/// The whole program in this process, for the driver to work, with the real servers beside it:
///
///     RunningPlanner planner({.contacts = 3});
///     driver::PickMenuItem(planner.Window(), {"Contact", "New…"});
///     planner.Restart();
///
/// At the end of the scope everything is stopped, and the user's settings are removed.
class RunningPlanner {
public:
    struct NotStarted {};

    /// Starts on a new file with this content. The tip of the day is turned off.
    explicit RunningPlanner(const sample::Content& content = {});
    /// Only the servers run, and the user has neither files nor settings.
    explicit RunningPlanner(NotStarted);
    ~RunningPlanner();

    /// With a path, as from the file manager. Returns once the program waits for the user.
    void Start(const std::string& path = {});
    /// Asks it to quit, and waits for its end. With an answer, such as "Don't Save", each question
    /// that the end asks, about edits not yet applied say, is given that answer.
    void Quit(const std::string& answer = {});
    void WaitForEnd();
    /// Also with a new database server, so that only what is on disk survives.
    void Restart(const std::string& answer = {});

    ContactWin* Window() const;
    /// What the application hands the windows that it makes.
    const WindowContext& Context() const {
        return static_cast<const ContactApp*>(be_app)->Windows();
    }
    /// Takes no lock.
    ContactDataLooper* operator->() const { return ContactData::data; }

    template <typename Work>
    auto Locked(Work work) const {
        const ContactData lock;
        return work();
    }

    /// Posts to the application, and settles.
    void Post(const BMessage& command) const;
    /// Waits until the windows, the store and the server have nothing left to do. Hold no lock.
    void Settle() const;
    /// What the open file holds; empty when it has no such record.
    BMessage Stored(uint32 kind, uint32 uid = 0) const;

    /// Of the file that the first constructor made.
    const std::string& Path() const { return m_path; }
    QuarryProcess& Server() { return *m_server; }

private:
    void StopServer();

    std::string m_path;
    std::optional<QuarryProcess> m_server;
    ProgramProcess m_companion;
    std::optional<driver::RunningApplication> m_application;
};
