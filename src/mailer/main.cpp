// Stands for the system's mailer: turns "mailto:ADDRESS [-subject TEXT] [-body TEXT]" into a
// run of xdg-email.

#include "platform/device/ChildProcess.h"
#include "platform/support/Encoding.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::string_view kScheme = "mailto:";
constexpr std::string_view kOptions[] = {"-subject", "-body"};

// The text of an option that came as the one argument -option "TEXT".
bool TakeQuoted(std::string_view argument, std::string_view option, std::string* text) {
    const std::string opening = std::string(option) + " \"";
    if (!argument.starts_with(opening) || argument.size() == opening.size()) {
        return false;
    }
    *text = argument.substr(opening.size(), argument.size() - opening.size() - 1);
    return true;
}

// For some mail programs xdg-email decodes the address into a list of fields, to='ADDRESS', where
// an apostrophe can end the address and add a field, and a backslash can spell any character.
bool CouldAddFields(std::string_view recipient) {
    const auto has = [&](char sign) { return recipient.find(sign) != recipient.npos; };
    return has('\\') || (has('\'') && has('='));
}

} // namespace

int main(int argc, char** argv) {
    std::string recipient;
    std::string query;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument.starts_with(kScheme)) {
            recipient = argument.substr(kScheme.size());
        }
        for (const std::string_view option : kOptions) {
            std::string text;
            if (argument == option && index + 1 < argc) {
                text = argv[++index];
            } else if (!TakeQuoted(argument, option, &text)) {
                continue;
            }
            query += query.empty() ? '?' : '&';
            query += std::string(option.substr(1)) + "=" + PercentEncode(text, "-._");
        }
    }
    if (CouldAddFields(recipient)) {
        std::fputs("This is not a usable mail address\n", stderr);
        return EXIT_FAILURE;
    }
    // One encoded address: nothing in a contact's data can become an option or attach a file.
    const std::string address = std::string(kScheme) + PercentEncode(recipient, "@,+-._") + query;
    return ChildProcess::Run({"xdg-email", address}) ? EXIT_SUCCESS : EXIT_FAILURE;
}
