#include "contacts/ContactDisplayView.h"

#include "foundation/text/Ascii.h"
#include "model/records/pimContact.h"

namespace {

/// The byte at `index` in upper case. The accented letters count, since the default tabs have them:
/// in UTF-8 their two cases share the first byte and differ by one bit of the second.
char UpperAt(std::string_view text, size_t index) {
    const auto byte = static_cast<uint8>(text[index]);
    const bool smallLatin1 =
        index > 0 && text[index - 1] == '\xC3' && byte >= 0xA0 && byte <= 0xBE && byte != 0xB7;
    return smallLatin1 ? static_cast<char>(byte - 0x20) : ascii::ToUpper(text[index]);
}

bool BeginsWith(std::string_view word, std::string_view prefix) {
    if (prefix.empty() || word.size() < prefix.size())
        return false;
    for (size_t index = 0; index < prefix.size(); ++index) {
        if (UpperAt(word, index) != UpperAt(prefix, index))
            return false;
    }
    return true;
}

} // namespace

bool ContactDisplayView::IsAllowed(const pimContact* contact) const {
    if (contact->IsDeleted())
        return false;
    if (m_showsAll)
        return true;

    std::string_view rest = contact->Name().Last().View();
    while (!(rest = ascii::TrimStart(rest)).empty()) {
        const std::string_view word = rest.substr(0, rest.find_first_of(ascii::kSpaces));
        if (BeginsWith(word, m_filterName.View()))
            return true;
        rest.remove_prefix(word.size());
    }
    return false;
}
