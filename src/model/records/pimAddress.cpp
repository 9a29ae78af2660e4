#include "model/records/pimAddress.h"

#include "platform/app/BMessage.h"

#include <cstdio>

const pimAddress::Field pimAddress::kFields[] = {
    {"company", &pimAddress::m_company, nullptr}, {"title", &pimAddress::m_title, nullptr},
    {"dept", nullptr, &RareLines::department},    {"address1", &pimAddress::m_street1, nullptr},
    {"address2", nullptr, &RareLines::street2},   {"address3", nullptr, &RareLines::street3},
    {"city", &pimAddress::m_city, nullptr},       {"state", &pimAddress::m_state, nullptr},
    {"country", &pimAddress::m_country, nullptr}, {"zip", &pimAddress::m_postalCode, nullptr},
};

const LibString& pimAddress::Text(const Field& field) const {
    return field.text ? this->*field.text : m_rare.Get(field.rare);
}

bool pimAddress::IsFilled() const {
    for (const Field& field : kFields) {
        if (!Text(field).IsEmpty())
            return true;
    }
    return false;
}

void pimAddress::Restore(const BMessage& archive, int32 index) {
    pimObject::Restore(archive, index);
    for (const auto& [key, text, rare] : kFields) {
        const char* found = archive.FindString(key, index);
        if (text)
            this->*text = found;
        else
            m_rare.Set(rare, found);
    }
    m_mailing = archive.FindBool("adr_mail", index);
}

void pimAddress::Archive(BMessage& archive) const {
    pimObject::Archive(archive);
    for (const Field& field : kFields)
        archive.AddString(field.key, Text(field).View());
    archive.AddBool("adr_mail", m_mailing);
}

void pimAddress::PrintToStream(bool) const {
    std::fprintf(stderr, "address : uid %" PRId32 ", co (%s), str1 (%s), str2 (%s)\n",
                 static_cast<int32>(Uid()), m_company.String(), m_street1.String(),
                 Street2().String());
    std::fprintf(stderr, "\tcity (%s), (%s), zip (%s), cty(%s)\n", m_city.String(),
                 m_state.String(), m_postalCode.String(), m_country.String());
}
