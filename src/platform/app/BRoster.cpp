#include "platform/app/BRoster.h"

#include "platform/app/BMessage.h"
#include "platform/app/remote/Registration.h"
#include "platform/app/remote/RosterWatcher.h"
#include "platform/app/remote/RuntimeFolder.h"
#include "platform/device/ChildProcess.h"
#include "platform/device/OutsidePrograms.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/InstalledPrograms.h"

#include <algorithm>
#include <csignal>
#include <strings.h>

namespace {

constexpr BRoster kRoster;
constexpr const char* kOwnSignatures[] = {kPlannerSignature, kAdminSignature, kQuarrySignature,
                                          kCompanionSignature};
constexpr bigtime_t kLaunchTimeout = 20'000'000;
constexpr bigtime_t kLaunchPause = 1000;

/// Files and arguments travel on the command line, so that they arrive before `ReadyToRun`.
bool FitsCommandLine(const BMessage* message) {
    return message && (message->what == B_ARGV_RECEIVED || message->what == B_REFS_RECEIVED);
}

ChildProcess::Arguments CommandLine(const BPath& executable, const BMessage* message) {
    ChildProcess::Arguments arguments{executable.Path()};
    if (!FitsCommandLine(message))
        return arguments;
    for (int32 index = 1; message->HasString("argv", index); ++index)
        arguments.emplace_back(message->FindString("argv", index));
    entry_ref ref;
    for (int32 index = 0; message->FindRef("refs", index, &ref) == B_OK; ++index)
        arguments.emplace_back(ref.Path());
    return arguments;
}

/// The team that holds the signature: `child`, or one that somebody else started at the same time.
team_id AwaitRegistration(const char* signature, team_id child) {
    for (const bigtime_t deadline = DeadlineAfter(kLaunchTimeout); system_time() < deadline;
         snooze(kLaunchPause)) {
        const bool childLives = kill(child, 0) == 0;
        const team_id team = be_roster->TeamFor(signature);
        if (team > 0 || !childLives)
            return team;
    }
    return -1;
}

/// `signature` is null for a program that is not ours, and so will never register.
status_t LaunchProgram(const BPath& executable, const char* signature, const BMessage* message,
                       team_id* launched) {
    team_id team = be_roster->TeamFor(signature);
    const bool wasRunning = team > 0;
    if (!wasRunning) {
        if (executable.InitCheck() != B_OK)
            return B_LAUNCH_FAILED;
        if (const status_t status = ChildProcess::Start(CommandLine(executable, message), &team);
            status != B_OK)
            return status;
        if (signature)
            team = AwaitRegistration(signature, team);
        // Our programs end when they cannot register, most often for want of room.
        if (team < 0 && signature && ::RuntimeFolder::CheckRoom() == B_DEVICE_FULL)
            return B_DEVICE_FULL;
        if (team < 0 && signature && Registration::IsBlocked(signature))
            return B_BAD_TYPE;
        if (team < 0)
            return B_LAUNCH_FAILED;
    }
    if (launched)
        *launched = team;
    if (message && (wasRunning || !FitsCommandLine(message)))
        BMessenger(nullptr, team).SendMessage(message);
    return wasRunning ? B_ALREADY_RUNNING : B_OK;
}

} // namespace

const BRoster* const be_roster = &kRoster;

bool BRoster::IsRunning(const char* signature) const {
    return TeamFor(signature) > 0;
}

team_id BRoster::TeamFor(const char* signature) const {
    const auto program = Registration::Find(signature);
    return program ? program->team : -1;
}

status_t BRoster::GetAppInfo(const char* signature, app_info* info) const {
    *info = Registration::Find(signature).value_or(app_info{});
    return info->team > 0 ? B_OK : B_ERROR;
}

status_t BRoster::FindApp(const char* signature, entry_ref* executable) const {
    const BPath path = signature ? InstalledPrograms::Find(signature) : BPath();
    if (path.InitCheck() != B_OK)
        return B_LAUNCH_FAILED;
    *executable = entry_ref(path.Path());
    return B_OK;
}

status_t BRoster::Launch(const char* signature, const BMessage* message, team_id* team) const {
    if (!signature)
        return B_BAD_VALUE;
    if (OutsidePrograms::Handles(signature))
        return OutsidePrograms::Deliver(signature, message);
    const bool ours =
        IsRunning(signature) || std::ranges::any_of(kOwnSignatures, [&](const char* own) {
            return strcasecmp(own, signature) == 0;
        });
    return LaunchProgram(InstalledPrograms::Find(signature), ours ? signature : nullptr, message,
                         team);
}

status_t BRoster::Launch(const entry_ref* executable, const BMessage* message,
                         team_id* team) const {
    // An installation puts links to the programs on the search path.
    const BEntry program(executable, true);
    if (!program.Exists())
        return B_ENTRY_NOT_FOUND;
    const BPath path(executable);
    const auto own = std::ranges::find_if(kOwnSignatures, [&](const char* signature) {
        return BEntry(InstalledPrograms::Find(signature).Path(), true) == program;
    });
    return LaunchProgram(path, own == std::end(kOwnSignatures) ? nullptr : *own, message, team);
}

std::string BRoster::RegistrationPath(const char* signature) const {
    return Registration::PathOf(signature);
}

std::string BRoster::RuntimeFolderPath() const {
    return ::RuntimeFolder::Path();
}

status_t BRoster::StartWatching(BMessenger target, uint32 events) const {
    return RosterWatcher::Instance().Add(target, events);
}

status_t BRoster::StopWatching(BMessenger target) const {
    return RosterWatcher::Instance().Remove(target);
}
