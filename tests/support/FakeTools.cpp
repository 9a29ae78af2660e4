/*
 * Puts a folder of generated shell scripts ahead of the real programs in PATH and hands back what
 * each run received. Add writes a script, the code under test runs it by name, and TakeRun polls
 * for the record left beside the script.
 */
#include "support/FakeTools.h"

#include "support/TestPaths.h"

#include <chrono>
#include <cstdlib>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

FakeTools::FakeTools() : m_folder(HomePath("fake-tools/")), m_oldPath(std::getenv("PATH")) {
    setenv("PATH", (m_folder + ":" + m_oldPath).c_str(), 1);
}

FakeTools::~FakeTools() {
    setenv("PATH", m_oldPath.c_str(), 1);
}

void FakeTools::Add(const std::string& name, int exitStatus) {
    // The record is written under a name that holds the shell's process id and renamed only when
    // complete, so TakeRun never reads half of it.
    WriteFile(m_folder + name, "#!/bin/sh\n"
                               "{ printf '%s\\n' \"$@\"; cat; } > \"$0.$$\"\n"
                               "mv \"$0.$$\" \"$0.run\"\n"
                               "exit " +
                                   std::to_string(exitStatus) + "\n");
    chmod((m_folder + name).c_str(), S_IRWXU);
}

std::string FakeTools::TakeRun(const std::string& name) {
    const std::string record = m_folder + name + ".run";
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (access(record.c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
    }
    std::string run = ReadFile(record);
    // Removed so that the next call waits for a new run. Of two runs before one call, only the
    // later record is left.
    unlink(record.c_str());
    return run;
}
