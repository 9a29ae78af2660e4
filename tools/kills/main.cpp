// Kills the planner, the database server or both in the middle of saving and importing, and the
// planner while it starts a new server in place of one that was killed. After each kill a new
// planner must find every confirmed record in the file.

#include "BusyPlanner.h"

#include "model/settings/SettingsFolder.h"
#include "model/settings/SharedGeneralData.h"
#include "platform/app/BRoster.h"
#include "platform/storage/InstalledPrograms.h"
#include "support/PrivateHome.h"
#include "support/ProgramProcess.h"
#include "support/TestPaths.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// A file that kept growing would make each start slower.
constexpr int kKillsPerFile = 20;
constexpr unsigned kLongestWorkMicroseconds = 300'000;
constexpr unsigned kPollMicroseconds = 2000;
constexpr auto kLongestRestart = std::chrono::seconds(30);

/// A killed server is replaced by the planner, which then works on until it is killed itself, at
/// once after a new server runs, or while the planner is starting one.
enum Victim { kPlanner, kServer, kBoth, kPlannerInRestart, kVictimCount };

using Clock = std::chrono::steady_clock;

team_id Server() {
    return be_roster->TeamFor(kQuarrySignature);
}

/// Waits for its registration to go. A server that outlived the planner which started it is a
/// child of this process by then, and is laid to rest.
void KillServer(team_id server) {
    if (server <= 0)
        return;
    kill(server, SIGKILL);
    while (Server() == server)
        usleep(kPollMicroseconds);
    for (pid_t ended = 0; ended == 0; usleep(kPollMicroseconds))
        ended = waitpid(server, nullptr, WNOHANG);
}

/// It starts no thread, so that a planner can be a mere fork of it.
class Killer {
public:
    explicit Killer(unsigned seed) : m_random(seed) {}

    /// False when a planner has found something amiss.
    bool WearOutFile(int kills) {
        const std::string path = HomePath("Planner " + std::to_string(++m_files));
        fs::remove(SettingsPath("last_opened_db").Path());
        fs::create_symlink(path, SettingsPath("last_opened_db").Path());
        std::construct_at(m_ledger);

        for (int round = 0; round < kills; ++round) {
            if (!StartPlanner(path))
                return false;
            usleep(m_random() % kLongestWorkMicroseconds);
            if (!Kill(static_cast<Victim>(m_kills++ % kVictimCount), path))
                return false;
        }
        m_steps += std::ranges::count_if(m_ledger->confirmed, std::identity());
        if (!StartPlanner(path))
            return false;
        kill(m_planner, SIGKILL);
        waitpid(m_planner, nullptr, 0);
        return true;
    }

    void Report(const char* outcome) const {
        std::printf("%s: %d kills, %d with a commit half written, %ld confirmed steps, %d files\n",
                    outcome, m_kills, m_inCommit, m_steps, m_files);
        std::printf("planner killed while replacing its server: %d before the new one ran, %d "
                    "before it had the file, %d after; restarts took at most %ld ms; %d boxes "
                    "said that changes were not saved\n",
                    m_restarts[0], m_restarts[1], m_restarts[2], m_longestRestart.count(),
                    m_warnings);
    }

    ~Killer() {
        if (const team_id server = Server(); server > 0)
            KillServer(server);
    }

private:
    bool StartPlanner(const std::string& path) {
        // No planner runs now, so these can only be servers that have ended.
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        m_ledger->busy = false;
        m_ledger->reconnections = 0;
        m_planner = fork();
        if (m_planner == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            RunBusyPlanner(path, *m_ledger);
        }
        while (!m_ledger->busy) {
            if (waitpid(m_planner, nullptr, WNOHANG) != 0)
                return false;
            usleep(kPollMicroseconds);
        }
        return true;
    }

    bool Kill(Victim victim, const std::string& path) {
        const team_id server = Server();
        if (victim != kServer && victim != kPlannerInRestart)
            kill(m_planner, SIGKILL);
        if (victim != kPlanner) {
            m_inCommit += fs::exists(path + "-journal");
            KillServer(server);
        }
        if (victim == kServer && !AwaitNewServer())
            return false;
        if (victim == kPlannerInRestart)
            KillDuringRestart();
        else if (victim == kServer)
            kill(m_planner, SIGKILL);

        int status = 0;
        waitpid(m_planner, &status, 0);
        m_warnings += m_ledger->warnings.exchange(0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            std::fprintf(stderr, "the planner ended by itself\n");
            return false;
        }
        return true;
    }

    /// The planner starts a new server at its next change, which follows at once.
    bool AwaitNewServer() {
        const auto start = Clock::now();
        while (Server() <= 0 || m_ledger->reconnections == 0) {
            if (Clock::now() - start > kLongestRestart || waitpid(m_planner, nullptr, WNOHANG)) {
                std::fprintf(stderr, "the planner did not replace its server\n");
                return false;
            }
            usleep(kPollMicroseconds / 4);
        }
        m_longestRestart =
            std::max(m_longestRestart,
                     std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start));
        usleep(m_random() % kLongestWorkMicroseconds);
        return true;
    }

    /// At a moment within the longest restart seen so far.
    void KillDuringRestart() {
        const auto longest = std::max<long>(m_longestRestart.count(), 50);
        usleep(static_cast<unsigned>(m_random() % (longest * 1000)));
        kill(m_planner, SIGKILL);
        ++m_restarts[Server() <= 0 ? 0 : m_ledger->reconnections == 0 ? 1 : 2];
    }

    std::mt19937 m_random;
    Ledger* m_ledger = static_cast<Ledger*>(
        mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const ProgramProcess m_companion{"TidewaterZidovirOvr", kCompanionSignature};
    pid_t m_planner = -1;
    int m_kills = 0;
    int m_inCommit = 0;
    int m_files = 0;
    long m_steps = 0;
    int m_restarts[3] = {};
    std::chrono::milliseconds m_longestRestart{0};
    int m_warnings = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Usage: kills COUNT SEED\n", stderr);
        return EXIT_FAILURE;
    }
    const PrivateHome home;
    // Servers that the planners start outlive them, and so come to this process.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    SharedGeneralData defaults;
    defaults.SetTipOfDay(false);
    defaults.SetToSystem();

    Killer killer(std::atoi(argv[2]));
    bool sound = true;
    for (int left = std::atoi(argv[1]); sound && left > 0; left -= kKillsPerFile)
        sound = killer.WearOutFile(std::min(left, kKillsPerFile));
    killer.Report(sound ? "ok" : "FAILED");
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
