/*
 * Small system services: the kernel's name, shutdown, the login name, byte counts as text, and the
 * threads of a team. The two byte conversions share a unit table. The team functions work on a
 * list that ThreadsOf takes beforehand, so a thread started later is not reached.
 */
#include "foundation/system/SystemHelpers.h"

#include "platform/device/ChildProcess.h"
#include "platform/storage/FindDirectory.h"
#include "platform/support/SystemInfo.h"

#include <algorithm>
#include <cstdio>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

struct ByteUnit {
    const char* name;
    uint64 size;
};

// Largest first, since LibBytesToString takes the first unit that fits.
constexpr ByteUnit kByteUnits[] = {{"MB", 1048576}, {"KB", 1024}};
// Just below 2 to the power of 64, about 1.8e19, so a double clamped to it can be converted to
// uint64.
constexpr double kLargestByteCount = 1e19;

// Empty for an unknown team, for which the callers then do nothing or report 0.
std::vector<thread_info> ThreadsOf(team_id team) {
    std::vector<thread_info> threads;
    team_info program;
    if (get_team_info(team, &program) != B_OK)
        return threads;

    // The cookie carries the position from call to call. The count was read earlier, so a thread
    // may be gone by now; the failed call is skipped.
    int32 cookie = 0;
    for (int32 index = 0; index < program.thread_count; ++index) {
        if (thread_info thread; get_next_thread_info(team, &cookie, &thread) == B_OK)
            threads.push_back(thread);
    }
    return threads;
}

} // namespace

void LibGetOSVersion(LibString& out) {
    system_info info;
    if (get_system_info(&info) == B_OK && !info.kernel_name.empty())
        out = info.kernel_name.c_str();
}

void LibShutdown(bool restart) {
    BPath folder;
    if (find_directory(B_BEOS_BIN_DIRECTORY, &folder) != B_OK)
        return;
    ChildProcess::Arguments arguments{std::string(folder.Path()) + "/shutdown"};
    if (restart)
        arguments.emplace_back("-r");
    ChildProcess::Start(arguments);
}

LibString LibGetLogin() {
    char buffer[4096];
    if (getlogin_r(buffer, sizeof buffer) == 0)
        return buffer;

    // Without a login session the name comes from the password database, by the real user id.
    // found stays null if there is no entry.
    passwd entry{};
    passwd* found = nullptr;
    getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found);
    return found ? found->pw_name : "";
}

void LibBytesToString(uint64 bytes, LibString& out, int decimals) {
    // Strictly greater: 1048576 gives "1024.00 KB" with two decimals, and 1536 gives "1.50 KB".
    const auto* found = std::ranges::find_if(
        kByteUnits, [bytes](const ByteUnit& unit) { return bytes > unit.size; });
    const ByteUnit unit = found != std::end(kByteUnits) ? *found : ByteUnit{"bytes", 1};
    out.SetFloat64(static_cast<double>(bytes) / static_cast<double>(unit.size), decimals);
    out += ' ';
    out += unit.name;
}

uint64 LibStringToBytes(const char* text) {
    const std::string_view view = text ? text : "";
    // Without a blank the whole text is taken as the number, but no unit can match and the result
    // is 0.
    const size_t blank = view.find(' ');
    const LibString number = std::string(view.substr(0, blank)).c_str();

    double value = 0;
    if (!number.GetFloat64(value)) {
        fprintf(stderr, "LibConvertBytes <%s> not a float\n", number.String());
        return 0;
    }
    for (const ByteUnit& unit : kByteUnits) {
        // The unit has to match to the letter: "1.5 KB" gives 1536, "1.5 kb" gives 0. A negative
        // number is clamped to 0.
        if (blank != std::string_view::npos && view.substr(blank + 1) == unit.name) {
            return static_cast<uint64>(
                std::clamp(value * static_cast<double>(unit.size), 0.0, kLargestByteCount));
        }
    }
    return 0;
}

double lib_team_cpu_time(team_id team) {
    bigtime_t total = 0;
    for (const thread_info& thread : ThreadsOf(team))
        total += thread.user_time;
    // Thread times are in microseconds: 2500000 gives 2.5.
    return static_cast<double>(total) / 1e6;
}

int32 lib_suspend_team(team_id team) {
    for (const thread_info& thread : ThreadsOf(team)) {
        if (thread.state != B_THREAD_RECEIVING && thread.state != B_THREAD_SUSPENDED)
            suspend_thread(thread.thread);
    }
    return 0;
}

int32 lib_resume_team(team_id team) {
    for (const thread_info& thread : ThreadsOf(team)) {
        // Takes in threads that were suspended before lib_suspend_team ran, as no record of them
        // is kept.
        if (thread.state == B_THREAD_SUSPENDED)
            resume_thread(thread.thread);
    }
    return 0;
}
