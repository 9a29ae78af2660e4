#include "model/records/pimContact.h"
#include "platform/storage/FileTypes.h"
#include "translators/ExportFile.h"
#include "translators/vcard/ContentLineWriter.h"
#include "translators/vcard/pimTranslatorVcard.h"

namespace {

constexpr char kExtensionMark = 'x';

std::string Head(const char* property, const vCardMap& type) {
    return std::string(property) + ';' + type.name.String();
}

void WriteAddress(FILE* file, const vCardMap& type, const pimAddress& address) {
    LibString street = address.Street1();
    for (const LibString* line : {&address.Street2(), &address.Street3()}) {
        if (!line->IsEmpty())
            street.Append("\n").Append(line->View());
    }
    WriteContentParts(file, Head("adr", type),
                      {"", "", street.View(), address.City().View(), address.State().View(),
                       address.PostalCode().View(), address.Country().View()});
}

} // namespace

status_t pimTranslatorVcard::Export(pimObjects& records, const char* path, ProgressWin* progress) {
    ExportFile file;
    file.WriteEach<pimContact>(records, progress,
                               [&](const pimContact* contact) { Export(contact, file.Stream()); });
    return file.Commit(path, kVcardType);
}

void pimTranslatorVcard::Export(const pimContact* contact, FILE* file) const {
    const pimName& name = contact->Name();
    std::fputs("begin:vcard\n", file);
    WriteContentLine(file, "version", "2.1");
    WriteContentLine(file, "fn", name.GetFullName().View());
    WriteContentParts(file, "n", {name.Last().View(), name.First().View()});
    WriteContentLine(file, "title", name.Title().View());

    for (const vCardMap* type : m_phoneMap) {
        const pimPhoneNumber* phone = contact->PhoneNumbers().FindByUid(type->uid);
        if (phone && !phone->Number().IsEmpty())
            WriteContentLine(file, Head("tel", *type), phone->GetNumber(kExtensionMark).View());
    }
    if (!contact->Urls().IsEmpty())
        WriteContentLine(file, "url", (*contact->Urls().begin())->Address().View());
    for (const vCardMap* type : m_emailMap) {
        if (const pimEmail* email = contact->Emails().FindByAccount(type->uid))
            WriteContentLine(file, Head("email", *type), email->Address().View());
    }
    for (const vCardMap* type : m_addressMap) {
        if (const pimAddress* address = contact->Addresses().FindByUid(type->uid))
            WriteAddress(file, *type, *address);
    }
    std::fputs("end:vcard\n\n", file);
}
