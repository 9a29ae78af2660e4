#include "translators/ldif/LdifName.h"

#include "foundation/text/Ascii.h"
#include "model/records/pimName.h"

bool LdifName::Read(std::string_view attribute, const LibString& value, pimName& name) {
    if (attribute == "cn") {
        m_full = value.View();
        name.MakeEmpty();
        name.SetFirst(m_first.c_str());
        name.SetName(value);
    } else if (attribute == "givenname") {
        m_first = value.View();
        name.SetFirst(value);
    } else if (attribute == "sn") {
        m_last = value.View();
        name.SetLast(value);
    } else {
        return false;
    }
    DivideFullName(name);
    return true;
}

// Splitting "Mary Ann van Berg" by words alone would repeat "Ann van" as a middle name.
void LdifName::DivideFullName(pimName& name) const {
    const auto setParts = [&](std::string_view prefix, std::string_view middle,
                              std::string_view suffix) {
        name.SetPrefix(LibString(ascii::Trim(prefix)));
        name.SetFirst(m_first.c_str());
        name.SetMiddle(LibString(ascii::Trim(middle)));
        name.SetLast(m_last.c_str());
        name.SetSuffix(LibString(ascii::Trim(suffix)));
    };
    if (m_first.empty() || m_last.empty()) {
        if (m_full == m_first + m_last)
            setParts({}, {}, {});
        return;
    }
    const std::string words = ' ' + m_full + ' ';
    const size_t first = words.find(' ' + m_first + ' ');
    const size_t last = words.rfind(' ' + m_last + ' ');
    const size_t afterFirst = first + m_first.size() + 1;
    if (first != words.npos && last != words.npos && last >= afterFirst) {
        setParts(words.substr(0, first), words.substr(afterFirst, last - afterFirst),
                 words.substr(last + m_last.size() + 1));
    }
}
