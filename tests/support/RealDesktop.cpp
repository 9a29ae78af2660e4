/*
 * Brings up a virtual X server and then a window manager, each awaited by polling a shell command
 * for a sign in the home folder. StartDesktop sets DISPLAY between the two, since the window
 * manager inherits it.
 */
#include "support/RealDesktop.h"

#include "support/Eventually.h"
#include "support/TestPaths.h"

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

/// The program ends with this process, since Qt cannot outlive its server.
void RunUntilExit(const std::string& command) {
    if (fork() != 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The commands begin with exec, so the program replaces the shell and receives the death
    // signal itself.
    execl("/bin/sh", "sh", "-c", ("exec >/dev/null 2>&1; " + command).c_str(), nullptr);
    _exit(127);
}

} // namespace

bool StartDesktop() {
    const std::string numberFile = HomePath("display");
    WriteFile(numberFile, "");
    RunUntilExit("exec Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>" +
                 numberFile);
    // The server ends the number with a line feed, so one full line means that the number is
    // complete.
    if (!Prints("wc -l <" + numberFile, "1"))
        return false;
    setenv("DISPLAY", (":" + Output("cat " + numberFile)).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    RunUntilExit("exec openbox --sm-disable --startup 'touch " + HomePath("ready") + "'");
    // The window manager creates this file from its startup command, once it is running.
    return Prints("ls " + HomePath(""), "ready");
}

std::string Output(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(byte);
    pclose(pipe);
    // With nothing but line feeds the search gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    return output.substr(0, output.find_last_not_of('\n') + 1);
}

bool Prints(const std::string& command, const std::string& text) {
    return Eventually([&] {
        if (Output(command).find(text) != std::string::npos)
            return true;
        // Each try starts a shell, so this pause comes on top of the short one in Eventually.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return false;
    });
}
