#include "translators/ldif/pimTranslatorLDIF.h"

#include "foundation/text/Ascii.h"
#include "model/records/pimContact.h"
#include "model/settings/OptionalFields.h"
#include "platform/storage/FileTypes.h"
#include "platform/support/Encoding.h"
#include "translators/ExportFile.h"
#include "translators/MappedField.h"
#include "translators/ldif/LdifName.h"
#include "translators/ldif/pimLdifFile.h"

#include <algorithm>

namespace {

using enum MappedField;
using Ldif = pimTranslatorLDIF;

/// Whether a reader gets the value back when it is written as it is.
bool IsPlain(std::string_view value) {
    return value == ascii::Trim(value) && !value.starts_with(':') && !value.starts_with('<') &&
           std::ranges::none_of(
               value, [](uint8 byte) { return byte == '\n' || byte == '\r' || byte >= 0x80; });
}

void WriteField(FILE* file, const char* name, const LibString& value) {
    if (IsPlain(value.View()))
        std::fprintf(file, "%s: %s\n", name, value.String());
    else
        std::fprintf(file, "%s:: %s\n", name, EncodeBase64(value.View()).c_str());
}

/// For one value within a distinguished name.
std::string Escaped(std::string_view value) {
    constexpr std::string_view kSpecial = ",+\"\\<>;=";
    std::string text;
    for (size_t index = 0; index < value.size(); ++index) {
        const char byte = value[index];
        const bool isOuterBlank = byte == ' ' && (index == 0 || index + 1 == value.size());
        if (kSpecial.find(byte) != kSpecial.npos || isOuterBlank || (byte == '#' && index == 0))
            text += '\\';
        text += byte;
    }
    return text;
}

/// The name and the address that are known. Readers refuse an empty part, and take an entry
/// without any parts.
LibString DistinguishedName(std::string_view fullName, std::string_view email) {
    std::string name;
    for (const auto& [key, value] : {std::pair{"cn=", fullName}, {"mail=", email}}) {
        if (value.empty())
            continue;
        if (!name.empty())
            name += ',';
        name += key + Escaped(value);
    }
    return name;
}

LibString Timestamp(const LibDateTime& moment) {
    LibString text;
    moment.GetIso8601(text);
    text.RemoveAllChar('T');
    return text;
}

} // namespace

struct pimTranslatorLDIF::Setting {
    const char* key;
    uint32 Ldif::*kind;
};

const Ldif::Setting pimTranslatorLDIF::kSettings[] = {
    {"email", &Ldif::m_email},      {"address", &Ldif::m_address},   {"wphone", &Ldif::m_workPhone},
    {"hphone", &Ldif::m_homePhone}, {"fax", &Ldif::m_fax},           {"pager", &Ldif::m_pager},
    {"cell", &Ldif::m_cellular},    {"waddr", &Ldif::m_workAddress},
};

struct pimTranslatorLDIF::Attribute {
    const char* name;
    MappedField field;
    uint32 Ldif::*kind;
};

// In the order in which they are written.
const Ldif::Attribute pimTranslatorLDIF::kAttributes[] = {
    {"o", kCompany, &Ldif::m_workAddress},
    {"title", kTitle, &Ldif::m_workAddress},
    {"ou", kDepartment, &Ldif::m_workAddress},
    {"locality", kCity, &Ldif::m_address},
    {"st", kState, &Ldif::m_address},
    {"streetaddress", kStreet, &Ldif::m_address},
    {"postalcode", kPostalCode, &Ldif::m_address},
    {"countryname", kCountry, &Ldif::m_address},
    {"telephonenumber", kPhone, &Ldif::m_workPhone},
    {"homephone", kPhone, &Ldif::m_homePhone},
    {"facsimiletelephonenumber", kPhone, &Ldif::m_fax},
    {"pagerphone", kPhone, &Ldif::m_pager},
    {"cellphone", kPhone, &Ldif::m_cellular},
};

void pimTranslatorLDIF::Archive(BMessage& archive) const {
    for (const auto& [key, kind] : kSettings)
        archive.AddInt32(key, static_cast<int32>(this->*kind));
}

void pimTranslatorLDIF::Restore(const BMessage& archive) {
    for (const auto& [key, kind] : kSettings)
        RestoreIfPresent(archive, key, this->*kind);
}

float pimTranslatorLDIF::Supported(const char* path) {
    pimLdifFile file;
    if (!(HasFileType(path, kLdifType) || HasFileType(path, kPlainTextType)) || !file.Open(path))
        return 0;
    for (LibString name, value; file.GetNextField(name, value);) {
        if (ascii::EqualIgnoringCase(name.View(), "cn"))
            return 1;
    }
    return 0;
}

int32 pimTranslatorLDIF::Import(const char* path, pimObjects& records) {
    pimLdifFile file;
    if (!file.Open(path))
        return records.Size();
    pimContact* contact = nullptr;
    LdifName person;
    for (LibString name, value; file.GetNextField(name, value);) {
        name.ToLowerCase();
        if (name == "dn") {
            contact = new pimContact;
            records.Insert(contact);
            person = {};
        } else if (contact && !value.IsEmpty() &&
                   !person.Read(name.View(), value, contact->Name())) {
            ReadField(name.View(), value, *contact);
        }
    }
    return records.Size();
}

void pimTranslatorLDIF::ReadField(std::string_view attribute, const LibString& value,
                                  pimContact& contact) const {
    if (attribute == "mail" && m_email != 0)
        return SetMappedText(contact, kEmail, m_email, value);
    if (attribute == "homeurl")
        return SetMappedText(contact, kUrl, 0, value);
    for (const auto& [name, field, kind] : kAttributes) {
        if (attribute == name && this->*kind != 0)
            return SetMappedText(contact, field, this->*kind, value);
    }
}

void pimTranslatorLDIF::GetAttributes(const char* path, BMessage& attributes) {
    pimLdifFile file;
    if (!file.Open(path))
        return;
    for (LibString name, value; file.GetNextField(name, value);)
        attributes.AddString(name, value.String());
}

status_t pimTranslatorLDIF::Export(pimObjects& records, const char* path, ProgressWin* progress) {
    ExportFile file;
    file.WriteEach<pimContact>(records, progress,
                               [&](const pimContact* contact) { Export(contact, file.Stream()); });
    return file.Commit(path, kLdifType);
}

void pimTranslatorLDIF::Export(const pimContact* contact, FILE* file) const {
    const LibString fullName = contact->Name().GetFullName();
    const LibString email = MappedText(*contact, kEmail, m_email);
    WriteField(file, "dn", DistinguishedName(fullName.View(), email.View()));
    WriteField(file, "modifytimestamp", Timestamp(contact->LastModified()));
    WriteField(file, "cn", fullName);
    WriteField(file, "mail", email);
    WriteField(file, "givenname", contact->Name().First());
    WriteField(file, "sn", contact->Name().Last());
    for (const auto& [name, field, kind] : kAttributes)
        WriteField(file, name, MappedText(*contact, field, this->*kind));
    WriteField(file, "homeurl", MappedText(*contact, kUrl, 0));
    std::fputs("objectclass: top\nobjectclass: person\n\n", file);
}
