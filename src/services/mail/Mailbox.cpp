#include "services/mail/Mailbox.h"

namespace {

constexpr std::string_view kSeparator = "From ";

bool IsBlank(std::string_view line) {
    return line == "\n" || line == "\r\n";
}

/// ">From " and ">>From " stand for lines that begin with one '>' fewer.
bool IsQuotedSeparator(std::string_view line) {
    const size_t marks = line.find_first_not_of('>');
    return marks != 0 && marks != line.npos && line.substr(marks).starts_with(kSeparator);
}

void RemoveLastLineEnd(std::string& message) {
    if (message.ends_with('\n'))
        message.pop_back();
    if (message.ends_with('\r'))
        message.pop_back();
}

} // namespace

std::string_view mail::TakeLine(std::string_view& text) {
    const size_t lineFeed = text.find('\n');
    const std::string_view line = text.substr(0, lineFeed == text.npos ? lineFeed : lineFeed + 1);
    text.remove_prefix(line.size());
    return line;
}

bool IsMailbox(std::string_view text) {
    return text.starts_with(kSeparator);
}

std::vector<std::string> MailboxMessages(std::string_view text) {
    std::vector<std::string> messages;
    // A "From " line begins a mail only at the start or after a blank line; elsewhere it is a
    // line of a mail that its writer did not quote.
    bool followsBlank = true;
    while (!text.empty()) {
        const std::string_view line = mail::TakeLine(text);
        if (followsBlank && line.starts_with(kSeparator)) {
            if (!messages.empty())
                RemoveLastLineEnd(messages.back());
            messages.emplace_back();
        } else if (!messages.empty()) {
            messages.back() += IsQuotedSeparator(line) ? line.substr(1) : line;
        }
        followsBlank = IsBlank(line);
    }
    return messages;
}
