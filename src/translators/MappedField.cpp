#include "translators/MappedField.h"

#include "model/records/pimContact.h"
#include "model/settings/SharedAddressLocationData.h"
#include "model/settings/SharedEmailAccountData.h"
#include "model/settings/SharedPhoneLocaleData.h"
#include "model/store/ContactDataLooper.h"
#include "translators/pimTranslator.h"

#include <algorithm>

namespace {

using enum MappedField;

struct AddressPart {
    MappedField field;
    const LibString& (pimAddress::*get)() const;
    void (pimAddress::*set)(const char*);
};

constexpr AddressPart kAddressParts[] = {
    {kCompany, &pimAddress::Company, &pimAddress::SetCompany},
    {kTitle, &pimAddress::Title, &pimAddress::SetTitle},
    {kDepartment, &pimAddress::Department, &pimAddress::SetDepartment},
    {kStreet, &pimAddress::Street1, &pimAddress::SetStreet1},
    {kStreet2, &pimAddress::Street2, &pimAddress::SetStreet2},
    {kCity, &pimAddress::City, &pimAddress::SetCity},
    {kState, &pimAddress::State, &pimAddress::SetState},
    {kPostalCode, &pimAddress::PostalCode, &pimAddress::SetPostalCode},
    {kCountry, &pimAddress::Country, &pimAddress::SetCountry},
};

const AddressPart& PartFor(MappedField field) {
    return *std::ranges::find(kAddressParts, field, &AddressPart::field);
}

void Verify(MappedField field, LibString& text) {
    if (field == kCompany)
        pimTranslator::VerifyCompany(text);
    else if (field == kCity)
        pimTranslator::VerifyCity(text);
    else if (field == kState)
        pimTranslator::VerifyState(text);
    else if (field == kCountry)
        pimTranslator::VerifyCountry(text);
}

uint32 KindOrFirst(const auto& kinds, uint32 uid) {
    return kinds.IsEmpty() || kinds.FindByUid(uid) ? uid : (*kinds.begin())->Uid();
}

} // namespace

LibString MappedText(const pimContact& contact, MappedField field, uint32 kind) {
    if (field == kPhone) {
        const pimPhoneNumber* phone = contact.PhoneNumbers().ShownOfKind(kind);
        return phone ? phone->GetNumber('x') : LibString();
    }
    if (field == kEmail) {
        const pimEmail* email = contact.Emails().ShownOfAccount(kind);
        return email ? email->Address() : LibString();
    }
    if (field == kUrl)
        return contact.Urls().IsEmpty() ? LibString() : (*contact.Urls().begin())->Address();
    if (field == kNote)
        return contact.Notes().IsEmpty() ? LibString() : (*contact.Notes().begin())->Text();
    const pimAddress* address = contact.Addresses().ShownOfKind(kind);
    return address ? (address->*PartFor(field).get)() : LibString();
}

void SetMappedText(pimContact& contact, MappedField field, uint32 kind, LibString text) {
    if (field == kPhone) {
        // A second number of the kind is kept beside the first. Our own exports write
        // "555-1234 x 12"; the extension comes back as one.
        const char mark = ContactData::data->phoneKinds.ExtensionMark();
        if (!contact.PhoneNumbers().FindByUid(kind))
            contact.PhoneNumbers().FindByUid(kind, true)->SetNumber(text, mark);
        else
            contact.PhoneNumbers().Add(kind, text, mark, false);
    } else if (field == kEmail) {
        contact.Emails().Add(kind, text, false);
    } else if (field == kUrl) {
        contact.Urls().Add("", text);
    } else if (field == kNote) {
        pimNote* note = contact.Notes().Create();
        note->SetSubject(kImportedNoteSubject);
        note->SetType(kImportedNoteType);
        note->SetText(text);
    } else {
        Verify(field, text);
        (contact.Addresses().FindByUid(kind, true)->*PartFor(field).set)(text);
    }
}

uint32 ExistingKind(MappedField field, uint32 kind) {
    if (kind == 0 || field == kPhone || field == kUrl || field == kNote)
        return kind;
    return field == kEmail ? KindOrFirst(ContactData::data->emailKinds.Kinds(), kind)
                           : KindOrFirst(ContactData::data->addressKinds.Kinds(), kind);
}
