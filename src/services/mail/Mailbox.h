#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mail {
/// Removes the first line from `text` and returns it with its line end.
std::string_view TakeLine(std::string_view& text);
} // namespace mail

/// Whether the text is a mailbox: mails one after another, each behind a line that begins with
/// "From " and names its sender and the time it came.
bool IsMailbox(std::string_view text);

/// The mails of a mailbox, in their order, each without its "From " line and with the quoting of
/// the lines in it that begin with "From " undone.
std::vector<std::string> MailboxMessages(std::string_view text);
