#pragma once

#include "platform/support/FileDescriptor.h"
#include "platform/support/Threads.h"

#include <string>

/// Where this user's running programs meet: a socket for each process and a registration for each
/// signature, in a folder that nobody else can enter.
namespace RuntimeFolder {

/// Empty when no private folder could be had.
const std::string& Path();

/// The calling process's socket. Also clears away the sockets of processes that are gone.
FileDescriptor Listen();
/// Not open when nobody listens there, or when it is another user who does.
FileDescriptor Connect(team_id team);
bool IsPeerThisUser(const FileDescriptor& socket);
/// `B_DEVICE_FULL` when a program could not write its registration there.
status_t CheckRoom();

} // namespace RuntimeFolder
