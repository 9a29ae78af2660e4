#pragma once

#include "platform/app/BRoster.h"
#include "platform/support/FileDescriptor.h"

#include <memory>
#include <optional>
#include <vector>

/// A running program's claim to its signature: a file in the runtime folder that it keeps locked.
/// The kernel drops the lock however the program ends, so a file left behind counts for nothing.
class Registration {
public:
    /// `B_ALREADY_RUNNING` when another program holds the signature, `B_BAD_TYPE` when something
    /// other than a file lies where its registration goes.
    static status_t Claim(const char* signature, std::unique_ptr<Registration>* registration);
    /// Where the registration of a signature lies; empty without a runtime folder.
    static std::string PathOf(const char* signature);
    /// Whether something other than a file, such as a pipe or a folder, lies there.
    static bool IsBlocked(const char* signature);
    static std::optional<app_info> Find(const char* signature);
    static std::vector<app_info> All();

    explicit Registration(FileDescriptor file) : m_file(std::move(file)) {}
    ~Registration();

private:
    FileDescriptor m_file;
};
