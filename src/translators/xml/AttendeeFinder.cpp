/*
 * Maps names to contact uids, so that looking up an attendee needs no pass over the contacts. The
 * constructor fills two tables, one by full name and one by first and last name, and Find tries
 * them in that order.
 */
#include "translators/xml/AttendeeFinder.h"

#include "foundation/text/Ascii.h"
#include "model/context/FormatContext.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/recordlists/SharedContactList.h"

namespace {

// The line feed keeps the two parts apart: first "Mary Ann" with last "Lee" gives another key than
// "Mary" with "Ann Lee".
LibString FirstAndLast(const pimName& name) {
    LibString key = name.First();
    return key.Append("\n").Append(name.Last().View());
}

bool IsListed(const SharedStringData& list, std::string_view word) {
    for (const LibString* entry : list.Strings()) {
        if (entry->View() == word)
            return true;
    }
    return false;
}

// Drops at most one listed word from each end. With "Dr." and "Jr." listed, "Dr. John Lee Jr."
// becomes "John Lee". Words must match exactly, case included, and a name of one word stays as it
// is.
std::string_view WithoutPrefixAndSuffix(const FormatContext& context, std::string_view name) {
    const size_t first = name.find(' ');
    if (first != name.npos && IsListed(context.prefixes, name.substr(0, first)))
        name.remove_prefix(first + 1);
    const size_t last = name.rfind(' ');
    if (last != name.npos && IsListed(context.suffixes, name.substr(last + 1)))
        name = name.substr(0, last);
    return name;
}

} // namespace

AttendeeFinder::AttendeeFinder(const FormatContext& context) : m_context(context) {
    for (const pimContact* contact : context.contacts) {
        if (contact->IsDeleted())
            continue;
        // An entry already there is not replaced, so the first of several contacts with the same
        // name wins.
        m_byFullName.try_emplace(contact->Name().GetFullName(), contact->Uid());
        m_byFirstAndLast.try_emplace(FirstAndLast(contact->Name()), contact->Uid());
    }
}

uint32 AttendeeFinder::Find(const LibString& fullName) const {
    const std::string_view name = ascii::Trim(fullName.View());
    if (name.empty())
        return 0;
    // Splitting the name would miss "Ann van der Berg", and mistake "John Lee Jr." for his father.
    if (const auto same = m_byFullName.find(fullName); same != m_byFullName.end())
        return same->second;
    const auto similar =
        m_byFirstAndLast.find(FirstAndLast(pimName(WithoutPrefixAndSuffix(m_context, name))));
    return similar == m_byFirstAndLast.end() ? 0 : similar->second;
}
