#include "translators/ldif/LdifName.h"

#include "foundation/text/Ascii.h"
#include "model/records/pimName.h"

bool LdifName::Read(std::string_view attribute, const LibString& value) {
    if (attribute == "cn")
        m_full = value.View();
    else if (attribute == "givenname")
        m_first = value.View();
    else if (attribute == "sn")
        m_last = value.View();
    else
        return false;
    return true;
}

void LdifName::Apply(pimName& name) const {
    name.MakeEmpty();
    const bool hasFirst = !m_first.empty();
    const bool hasLast = !m_last.empty();
    const std::string words = ' ' + m_full + ' ';
    if (!hasFirst || !hasLast) {
        // A shown name that does not hold the part given is no guide to the other parts.
        const std::string& given = hasFirst ? m_first : m_last;
        if (given.empty() || (m_full != given && words.find(' ' + given + ' ') != words.npos))
            name.SetName(m_full.c_str());
        if (hasFirst)
            name.SetFirst(m_first.c_str());
        if (hasLast)
            name.SetLast(m_last.c_str());
        return;
    }
    name.SetFirst(m_first.c_str());
    name.SetLast(m_last.c_str());
    // Splitting "Mary Ann van Berg" by words alone would repeat "Ann van" as a middle name.
    const size_t first = words.find(' ' + m_first + ' ');
    const size_t last = words.rfind(' ' + m_last + ' ');
    const size_t afterFirst = first + m_first.size() + 1;
    if (first == words.npos || last == words.npos || last < afterFirst)
        return;
    const auto part = [&](size_t from, size_t to) {
        return LibString(ascii::Trim(std::string_view(words).substr(from, to - from)));
    };
    name.SetPrefix(part(0, first));
    name.SetMiddle(part(afterFirst, last));
    name.SetSuffix(part(last + m_last.size() + 1, words.size()));
}
