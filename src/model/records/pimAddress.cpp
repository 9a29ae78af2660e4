#include "model/records/pimAddress.h"

#include "platform/app/BMessage.h"

#include <cstdio>

const pimAddress::Field pimAddress::kFields[] = {
    {"company", &pimAddress::m_company},  {"title", &pimAddress::m_title},
    {"dept", &pimAddress::m_department},  {"address1", &pimAddress::m_street1},
    {"address2", &pimAddress::m_street2}, {"address3", &pimAddress::m_street3},
    {"city", &pimAddress::m_city},        {"state", &pimAddress::m_state},
    {"country", &pimAddress::m_country},  {"zip", &pimAddress::m_postalCode},
};

bool pimAddress::IsFilled() const {
    for (const Field& field : kFields) {
        if (!(this->*field.text).IsEmpty())
            return true;
    }
    return false;
}

void pimAddress::Restore(const BMessage& archive, int32 index) {
    pimObject::Restore(archive, index);
    for (const auto& [key, text] : kFields)
        this->*text = archive.FindString(key, index);
    m_mailing = archive.FindBool("adr_mail", index);
}

void pimAddress::Archive(BMessage& archive) const {
    pimObject::Archive(archive);
    for (const auto& [key, text] : kFields)
        archive.AddString(key, (this->*text).View());
    archive.AddBool("adr_mail", m_mailing);
}

void pimAddress::PrintToStream(bool) const {
    std::fprintf(stderr, "address : uid %" PRId32 ", co (%s), str1 (%s), str2 (%s)\n",
                 static_cast<int32>(Uid()), m_company.String(), m_street1.String(),
                 m_street2.String());
    std::fprintf(stderr, "\tcity (%s), (%s), zip (%s), cty(%s)\n", m_city.String(),
                 m_state.String(), m_postalCode.String(), m_country.String());
}
