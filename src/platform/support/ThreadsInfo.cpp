/*
 * Answers questions about threads and processes from the text files under `/proc`. The thread list
 * of a process comes from its `task` folder, and the details of one thread from its `stat` and
 * `status` files. For a thread of `spawn_thread`, `SpawnedThread::Describe` then has the last
 * word. A thread may end between any two reads, so each step can fail.
 */
#include "platform/support/KernelFiles.h"
#include "platform/support/SpawnedThread.h"
#include "platform/support/Threads.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

std::string ProcessFolder(team_id team) {
    return "/proc/" + std::to_string(team == 0 ? current_team() : team);
}

std::vector<thread_id> ThreadsOf(team_id team) {
    std::vector<thread_id> threads;
    for (const std::string& name : ListNames(ProcessFolder(team) + "/task"))
        threads.push_back(std::atoi(name.c_str()));
    // `get_next_thread_info` needs ascending ids, because its cookie is the last id it returned.
    std::ranges::sort(threads);
    return threads;
}

thread_state StateFromLetter(char letter) {
    if (letter == 'R')
        return B_THREAD_RUNNING;
    return letter == 'T' || letter == 't' ? B_THREAD_SUSPENDED : B_THREAD_WAITING;
}

bigtime_t FromTicks(uint64 ticks) {
    // Multiplying first keeps fractions of a second: at 100 ticks a second, 7 ticks give 70000,
    // where dividing first would give 0.
    return static_cast<bigtime_t>(ticks) * 1'000'000 / sysconf(_SC_CLK_TCK);
}

} // namespace

status_t get_thread_info(thread_id thread, thread_info* info) {
    // Linux resolves `/proc/<id>` for any thread id, so the process need not be known yet.
    const std::string folder = ProcessFolder(thread) + "/task/" + std::to_string(thread);
    std::string line;
    std::getline(std::ifstream(folder + "/stat"), line);

    // The name stands in parentheses and may itself contain some.
    const size_t open = line.find('(');
    const size_t close = line.rfind(')');
    char state = 0;
    uint64 userTicks = 0;
    uint64 kernelTicks = 0;
    // Scanning starts at the last parenthesis, then takes the state, skips ten fields and reads
    // the two times. A missing file leaves the line empty and ends here too.
    if (close == std::string::npos ||
        std::sscanf(line.c_str() + close,
                    ") %c %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %" SCNu64 " %" SCNu64, &state,
                    &userTicks, &kernelTicks) != 3)
        return B_BAD_THREAD_ID;

    *info = {};
    info->thread = thread;
    info->team = std::atoi(ReadKernelValue(folder + "/status", "Tgid").c_str());
    line.substr(open + 1, close - open - 1).copy(info->name, sizeof info->name - 1);
    info->state = StateFromLetter(state);
    info->user_time = FromTicks(userTicks);
    info->kernel_time = FromTicks(kernelTicks);
    const auto spawned = SpawnedThread::Find(thread);
    return info->team > 0 && (!spawned || spawned->Describe(info)) ? B_OK : B_BAD_THREAD_ID;
}

status_t get_next_thread_info(team_id team, int32* cookie, thread_info* info) {
    for (const thread_id thread : ThreadsOf(team)) {
        if (thread > *cookie && get_thread_info(thread, info) == B_OK) {
            *cookie = thread;
            return B_OK;
        }
    }
    return B_BAD_VALUE;
}

status_t get_team_info(team_id team, team_info* info) {
    const auto count = static_cast<int32>(ThreadsOf(team).size());
    if (count == 0)
        return B_BAD_VALUE;
    *info = {team == 0 ? current_team() : team, count};
    return B_OK;
}
