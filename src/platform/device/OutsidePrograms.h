#pragma once

#include "platform/storage/BPath.h"

#include <string>
#include <vector>

class BMessage;

inline constexpr char kBrowserSignature[] = "application/x-vnd.Be-NPOS";
inline constexpr char kFileManagerSignature[] = "application/x-vnd.Be-TRAK";
inline constexpr char kMailerSignature[] = "application/x-vnd.Be-MAIL";

/// Asks the file manager to show where the entries "refs" are.
constexpr uint32 kShowEntryInfo = 'Tinf';

/// The desktop's browser, file manager and mailer. They take no messages, so requests to
/// their signatures become runs of xdg-open and xdg-email. Nothing here waits for them.
namespace OutsidePrograms {

/// Whether the signature is one of the three.
bool Handles(const char* signature);

/// The executable that stands for the signature; unset when there is none. The mailer's takes
/// "mailto:ADDRESS [-subject TEXT] [-body TEXT]".
BPath Find(const char* signature);

/// Carries out B_ARGV_RECEIVED ("argv"), B_REFS_RECEIVED or kShowEntryInfo ("refs").
/// Null only starts the program.
status_t Deliver(const char* signature, const BMessage* request);

/// The same for a command line, without the program's name.
status_t Launch(const char* signature, const std::vector<std::string>& arguments);

/// Opens a document or folder as a double click would.
status_t Open(const char* path);

} // namespace OutsidePrograms
