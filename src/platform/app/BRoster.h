#pragma once

#include "platform/app/BMessenger.h"
#include "platform/storage/entry_ref.h"

#include <string>

struct app_info {
    team_id team = -1;
    /// The executable.
    entry_ref ref;
    std::string signature;
};

constexpr uint32 B_REQUEST_LAUNCHED = 1;
constexpr uint32 B_REQUEST_QUIT = 2;

/// Finds, starts and watches this user's programs by signature. The signatures of the browser, the
/// file manager and the mailer lead to the desktop's own tools.
class BRoster {
public:
    bool IsRunning(const char* signature) const;
    /// Negative when the program is not running.
    team_id TeamFor(const char* signature) const;
    /// Fails when the program is not running.
    status_t GetAppInfo(const char* signature, app_info* info) const;
    /// The installed executable.
    status_t FindApp(const char* signature, entry_ref* executable) const;

    /// Returns once one of our programs can be sent messages. When it is already running it only
    /// gets the message, and the result is `B_ALREADY_RUNNING`; when the runtime folder is too
    /// full for it to register, `B_DEVICE_FULL`; when something other than a file, such as a pipe
    /// or a folder, lies where it registers (`RegistrationPath`), `B_BAD_TYPE`.
    status_t Launch(const char* signature, const BMessage* message = nullptr,
                    team_id* team = nullptr) const;
    status_t Launch(const entry_ref* executable, const BMessage* message = nullptr,
                    team_id* team = nullptr) const;

    /// From now on `target` gets `B_SOME_APP_LAUNCHED` and `B_SOME_APP_QUIT`, the latter also for a
    /// program that was killed.
    status_t StartWatching(BMessenger target,
                           uint32 events = B_REQUEST_LAUNCHED | B_REQUEST_QUIT) const;
    status_t StopWatching(BMessenger target) const;

    /// The file in the runtime folder by which a program of this signature is found.
    std::string RegistrationPath(const char* signature) const;
    /// Where this user's programs find each other; empty when there is no such folder.
    std::string RuntimeFolderPath() const;
};

extern const BRoster* const be_roster;
