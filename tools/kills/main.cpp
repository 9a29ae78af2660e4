// Kills the planner, the database server or both in the middle of saving and importing. After each
// kill a new planner must find every confirmed record in the file.

#include "BusyPlanner.h"

#include "model/settings/SettingsFolder.h"
#include "model/settings/SharedGeneralData.h"
#include "platform/storage/InstalledPrograms.h"
#include "support/PrivateHome.h"
#include "support/QuarryProcess.h"
#include "support/TestPaths.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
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

enum Victim { kPlanner, kServer, kBoth, kVictimCount };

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
    }

private:
    bool StartPlanner(const std::string& path) {
        if (!m_server)
            m_server.emplace();
        m_ledger->busy = false;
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
        if (victim != kServer)
            kill(m_planner, SIGKILL);
        if (victim != kPlanner) {
            m_server->Stop(SIGKILL);
            m_server.reset();
            m_inCommit += fs::exists(path + "-journal");
        }
        int status = 0;
        waitpid(m_planner, &status, 0);
        return victim == kServer ? status == 0 : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    std::mt19937 m_random;
    Ledger* m_ledger = static_cast<Ledger*>(
        mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const ProgramProcess m_companion{"TidewaterZidovirOvr", kCompanionSignature};
    std::optional<QuarryProcess> m_server;
    pid_t m_planner = -1;
    int m_kills = 0;
    int m_inCommit = 0;
    int m_files = 0;
    long m_steps = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Usage: kills COUNT SEED\n", stderr);
        return EXIT_FAILURE;
    }
    const PrivateHome home;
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
