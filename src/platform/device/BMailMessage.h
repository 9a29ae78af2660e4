#pragma once

#include "platform/support/Types.h"

#include <string>
#include <utility>
#include <vector>

/// An outgoing mail, handed to the machine's `sendmail`.
class BMailMessage {
public:
    /// `name` may end in a colon and a blank. Line breaks in the value become blanks.
    status_t AddHeaderField(const char* name, const char* value, bool replace = false);

    /// The text is UTF-8 and is sent as that, whatever `conversion` names: no character is lost.
    status_t AddContent(const char* text, int32 length, uint32 conversion = 0,
                        bool replace = false);
    status_t AddEnclosure(const char* path, bool replace = false);

    /// An error when there is no recipient or no `sendmail`, an enclosure cannot be read or the
    /// mail is refused. Without `now` it waits in the mail system's queue. No copy is kept.
    status_t Send(bool now = false, bool removeWhenDone = false);

private:
    status_t Compose(std::string* mail) const;

    std::vector<std::pair<std::string, std::string>> m_header;
    std::string m_content;
    std::vector<std::string> m_enclosures;
};

struct mail_pop_account {
    char pop_name[256] = {};
    char pop_host[256] = {};
};

/// The user's one account, index 0: the address in $EMAIL, else the login on this machine.
status_t get_pop_account(mail_pop_account* account, int32 index = 0);
