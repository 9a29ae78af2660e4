#pragma once

#include <csignal>
#include <string>
#include <sys/types.h>

/// One of the product's programs as a child of the test. Like a user's, it is bound by file
/// permissions even when the tests run as root, and it dies with the thread that started it.
class ProgramProcess {
public:
    /// Returns once a program with this signature takes requests.
    ProgramProcess(const char* name, const char* signature, const std::string& argument = {});
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    pid_t Id() const { return m_id; }

    /// Waits for the program to end; true when it exited with success.
    bool Stop(int signal = SIGTERM);
    /// The same for a program that ends by itself.
    bool Wait() { return Stop(0); }

private:
    pid_t m_id;
};
