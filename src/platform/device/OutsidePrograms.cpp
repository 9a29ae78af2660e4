/*
 * Turns requests for the three desktop signatures into command lines. Deliver unpacks a message:
 * arguments go to Launch, refs to Open. Launch picks the program by signature, and the browser's
 * address is first completed by OpenAddress. In the end ChildProcess::Start runs the command, so a
 * good status means that the program was started, not that it did its work.
 */
#include "platform/device/OutsidePrograms.h"

#include "platform/app/BMessage.h"
#include "platform/device/ChildProcess.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/BMimeType.h"
#include "platform/storage/FindDirectory.h"
#include "platform/storage/InstalledPrograms.h"

#include <unistd.h>

namespace {

constexpr char kOpener[] = "xdg-open";
constexpr char kComposer[] = "xdg-email";
constexpr char kMailAdaptor[] = "TidewaterMailer";

bool IsMailer(const char* signature) {
    return BMimeType(kMailerSignature) == signature;
}

// "example.org:8080" has a colon too, but a port stands behind it.
bool HasScheme(std::string_view address) {
    // A slash before any colon means there is no scheme, as in "example.org/a:b".
    const size_t colon = address.find_first_of(":/");
    if (colon == 0 || colon == address.npos || address[colon] != ':' || address[0] == '-') {
        return false;
    }
    // Skips the digits behind the colon. "mailto:ann" has none, so it has a scheme.
    // "example.org:8080" ends after them and "example.org:8080/x" goes on with a slash, so both
    // are ports.
    const size_t portEnd = address.find_first_not_of("0123456789", colon + 1);
    return portEnd == colon + 1 || (portEnd != address.npos && address[portEnd] != '/');
}

// The opener would take a bare host name for a file, and a leading dash for an option.
status_t OpenAddress(std::string address) {
    // For text of nothing but blanks the search gives npos, which erases it all and leads to
    // B_BAD_VALUE.
    address.erase(0, address.find_first_not_of(" \t"));
    if (address.empty()) {
        return B_BAD_VALUE;
    }
    if (address[0] != '/' && !HasScheme(address)) {
        address.insert(0, "http://");
    }
    return ChildProcess::Start({kOpener, address});
}

status_t OpenRefs(const BMessage& request) {
    // Returned when the message holds no refs; otherwise the status is that of the last entry.
    status_t status = B_BAD_VALUE;
    entry_ref ref;
    for (int32 index = 0; request.FindRef("refs", index, &ref) == B_OK; ++index) {
        BPath path(&ref);
        if (request.what == kShowEntryInfo) {
            // To show where an entry is, the folder around it is opened.
            path.GetParent(&path);
        }
        status = OutsidePrograms::Open(path.Path());
    }
    return status;
}

std::vector<std::string> ArgumentsOf(const BMessage& request) {
    std::vector<std::string> arguments;
    const char* argument = nullptr;
    // Item 0 is the program's name, so {"prog", "a", "b"} gives {"a", "b"}.
    for (int32 index = 1; request.FindString("argv", index, &argument) == B_OK; ++index) {
        arguments.emplace_back(argument);
    }
    return arguments;
}

} // namespace

bool OutsidePrograms::Handles(const char* signature) {
    const BMimeType type(signature);
    return type == kBrowserSignature || type == kFileManagerSignature || type == kMailerSignature;
}

BPath OutsidePrograms::Find(const char* signature) {
    if (IsMailer(signature)) {
        // The mailer counts as present only when the adaptor in the programs folder can be run and
        // xdg-email is in $PATH.
        const BPath adaptor(InstalledPrograms::Folder().Path(), kMailAdaptor);
        const bool works =
            access(adaptor.Path(), X_OK) == 0 && ChildProcess::Find(kComposer).InitCheck() == B_OK;
        return works ? adaptor : BPath();
    }
    return Handles(signature) ? ChildProcess::Find(kOpener) : BPath();
}

status_t OutsidePrograms::Deliver(const char* signature, const BMessage* request) {
    if (!Handles(signature)) {
        return B_BAD_VALUE;
    }
    if (!request) {
        // With no arguments the browser opens a blank page and the file manager the home folder.
        return Launch(signature, {});
    }
    switch (request->what) {
    case B_ARGV_RECEIVED:
        return Launch(signature, ArgumentsOf(*request));
    case B_REFS_RECEIVED:
    case kShowEntryInfo:
        return OpenRefs(*request);
    default:
        return B_BAD_VALUE;
    }
}

status_t OutsidePrograms::Launch(const char* signature, const std::vector<std::string>& arguments) {
    if (IsMailer(signature)) {
        ChildProcess::Arguments command = {Find(signature).Path()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return ChildProcess::Start(command);
    }
    if (BMimeType(kBrowserSignature) == signature) {
        // The browser gets one address; further arguments are ignored.
        return OpenAddress(arguments.empty() ? "about:blank" : arguments[0]);
    }
    if (!Handles(signature)) {
        return B_BAD_VALUE;
    }
    // Past the checks above, the file manager is the one signature left.
    BPath home;
    find_directory(B_USER_DIRECTORY, &home);
    return Open(arguments.empty() ? home.Path() : arguments[0].c_str());
}

status_t OutsidePrograms::Open(const char* path) {
    // Checked here because a failure inside the opener would not come back through Start.
    const BEntry entry(path);
    return entry.Exists() ? ChildProcess::Start({kOpener, entry.Path()}) : B_ENTRY_NOT_FOUND;
}
