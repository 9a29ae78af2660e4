/*
 * Tests, reads and writes an address's ten texts through one table, whose rows point either at a
 * member or at a line in m_rare. IsFilled, Restore and Archive all walk that table, so a new row
 * is covered by the three at once. PrintToStream names its texts itself and leaves out the title,
 * the department and the third street line.
 */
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

bool pimAddress::IsFilled() const {
    for (const Field& field : kFields) {
        if (!field.Of(*this, m_rare).IsEmpty())
            return true;
    }
    return false;
}

void pimAddress::Restore(const BMessage& archive, int32 index) {
    pimObject::Restore(archive, index);
    for (const Field& field : kFields)
        field.Set(*this, m_rare, archive.FindString(field.key, index));
    m_mailing = archive.FindBool("adr_mail", index);
}

void pimAddress::Archive(BMessage& archive) const {
    pimObject::Archive(archive);
    // Empty texts are written too: skipping one would shift the later entries under its key, and
    // Restore would read them at the wrong index.
    for (const Field& field : kFields)
        archive.AddString(field.key.data(), field.Of(*this, m_rare).View());
    archive.AddBool("adr_mail", m_mailing);
}

void pimAddress::PrintToStream(bool) const {
    std::fprintf(stderr, "address : uid %" PRId32 ", co (%s), str1 (%s), str2 (%s)\n",
                 static_cast<int32>(Uid()), m_company.String(), m_street1.String(),
                 Street2().String());
    std::fprintf(stderr, "\tcity (%s), (%s), zip (%s), cty(%s)\n", m_city.String(),
                 m_state.String(), m_postalCode.String(), m_country.String());
}
