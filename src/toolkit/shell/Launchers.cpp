#include "toolkit/shell/Launchers.h"

#include "foundation/files/LibFile.h"
#include "platform/app/BMessage.h"
#include "platform/app/BRoster.h"
#include "platform/app/MessageCodes.h"
#include "platform/device/ChildProcess.h"
#include "platform/device/OutsidePrograms.h"
#include "platform/storage/BMimeType.h"
#include "platform/storage/FileTypes.h"

namespace {

constexpr char kBrowserArgument[] = "NetPositive";
constexpr char kMailerArgument[] = "EMail";

BMessage ArgumentMessage(const ChildProcess::Arguments& arguments) {
    BMessage message(B_ARGV_RECEIVED);
    for (const std::string& argument : arguments)
        message.AddString("argv", argument.c_str());
    message.AddInt32("argc", static_cast<int32>(arguments.size()));
    return message;
}

std::string MailAddress(const char* recipient) {
    return std::string("mailto:") + (recipient ? recipient : "");
}

} // namespace

void WebLinkTo(const char* address) {
    if (!address)
        return;
    // Addresses come from imported contacts too, and must never be taken for an option.
    const std::string scheme = *address == '-' ? "http://" : "";
    const BMessage request = ArgumentMessage({kBrowserArgument, scheme + address});

    char preferred[B_MIME_TYPE_LENGTH] = "";
    BMimeType(kHtmlType).GetPreferredApp(preferred);
    const char* signature = *preferred ? preferred : kBrowserSignature;
    if (const BMessenger browser(signature); browser.IsValid())
        browser.SendMessage(&request);
    else
        be_roster->Launch(signature, &request);
}

void EmailTo(const char* recipient, const char* subject, const char* body, const char* signature) {
    ChildProcess::Arguments arguments{kMailerArgument, MailAddress(recipient)};
    if (subject)
        arguments.push_back(std::string("-subject \"") + subject + '"');
    if (body)
        arguments.push_back(std::string("-body \"") + body + '"');
    const BMessage request = ArgumentMessage(arguments);
    be_roster->Launch(signature, &request);
}

void EmailToCommand(const char* recipient, const char* subject, const char* body,
                    const char* signature) {
    entry_ref program;
    BPath path;
    if (be_roster->FindApp(signature, &program) != B_OK || !LibGetFullPath(program, path))
        return;
    ChildProcess::Arguments arguments{path.Path(), MailAddress(recipient)};
    if (subject)
        arguments.insert(arguments.end(), {"-subject", subject});
    if (body)
        arguments.insert(arguments.end(), {"-body", body});
    ChildProcess::Start(arguments);
}
