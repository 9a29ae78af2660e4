#pragma once

#include "platform/storage/AttributeStore.h"

#include <string_view>

/// Whether the text begins with the header of a mail.
bool LooksLikeMail(std::string_view text);

/// The "MAIL:" attributes that the header of a mail file yields, with texts in UTF-8.
AttributeMap MailAttributesOf(const char* path);
/// The same of a mail held in memory, such as one message of a mailbox; `size` is its length.
AttributeMap MailAttributesOfText(std::string_view text, off_t size);
