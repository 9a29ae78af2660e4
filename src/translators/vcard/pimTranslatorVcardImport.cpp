#include "model/records/pimContact.h"
#include "model/records/pimObjects.h"
#include "model/settings/SharedPhoneLocaleData.h"
#include "model/store/ContactDataLooper.h"
#include "translators/vcard/ReadBlocks.h"
#include "translators/vcard/pimTranslatorVcard.h"
#include "translators/vcard/vCard.h"

#include <algorithm>

namespace {

/// The kinds that a line's types stand for, in the line's order.
std::vector<uint32> KindsOf(const vMeta& property, const vCardMapList& map) {
    std::vector<uint32> kinds;
    std::vector<LibString> seen;
    for (const LibString& type : property.Types()) {
        const uint32 kind = map.FindByName(type);
        if (kind != 0 && std::ranges::count(seen, type) == 0) {
            kinds.push_back(kind);
            seen.push_back(type);
        }
    }
    return kinds;
}

bool IsUntyped(const vMeta& property) {
    return std::ranges::all_of(property.Types(), [](const auto& type) { return type == "pref"; });
}

/// Of the first property with this name; empty when there is none.
LibString ValueOf(const vCard& card, std::string_view name) {
    const vMeta* property = card.FindContent(name);
    return property ? property->Value() : LibString();
}

void ReadName(const vMeta& property, pimName& name) {
    name.SetLast(property.FindValue("last"));
    name.SetFirst(property.FindValue("first"));
    name.SetMiddle(property.FindValue("other"));
    name.SetPrefix(property.FindValue("prefix"));
    name.SetSuffix(property.FindValue("suffix"));
}

} // namespace

int32 pimTranslatorVcard::Import(const char* path, pimObjects& records) {
    const bool isValid = ReadBlocks<vCard>(path, [&](const vCard& card) {
        auto* contact = new pimContact;
        records.Insert(contact);
        ReadCard(card, *contact);
    });
    if (!isValid)
        std::fputs("vCard is not valid format\n", stderr);
    return records.Size();
}

void pimTranslatorVcard::ReadCard(const vCard& card, pimContact& contact) const {
    if (const vMeta* name = card.FindContent("n"))
        ReadName(*name, contact.Name());
    contact.Name().SetTitle(ValueOf(card, "title"));
    if (const LibString url = ValueOf(card, "url"); !url.IsEmpty())
        contact.Urls().Add("", url);

    for (const vMeta* property : card.Properties()) {
        // Some programs write every line they know of, filled or not.
        if (property->Value().View().find_first_not_of(';') == std::string_view::npos)
            continue;
        if (property->Name() == "tel")
            ReadPhone(*property, contact);
        else if (property->Name() == "email")
            ReadEmail(*property, contact);
        else if (property->Name() == "adr")
            ReadAddress(*property, contact);
    }
    if (!card.FindContent("email"))
        std::fprintf(stderr, "%s could not be found\n", "email");

    if (const LibString text = ValueOf(card, "note"); !text.IsEmpty()) {
        pimNote* note = contact.Notes().Create();
        note->SetSubject(m_noteSubject);
        note->SetType(m_noteType);
        note->SetText(text);
    }
}

void pimTranslatorVcard::ReadPhone(const vMeta& property, pimContact& contact) const {
    std::vector<uint32> kinds = KindsOf(property, m_phoneMap);
    if (kinds.empty() && IsUntyped(property)) {
        // In this format a number without a type is a voice number.
        const uint32 voice = m_phoneMap.FindByName("voice");
        if (const uint32 kind = voice != 0 ? voice : m_phoneMap.FindDefault(); kind != 0)
            kinds.push_back(kind);
    }

    constexpr std::string_view kScheme = "tel:";
    const char* number = property.Value().String();
    if (property.Value().View().starts_with(kScheme))
        number += kScheme.size();
    const char extensionMark = ContactData::data->phoneKinds.ExtensionMark();
    for (const uint32 kind : kinds)
        contact.PhoneNumbers().Add(kind, number, extensionMark, false);
}

void pimTranslatorVcard::ReadEmail(const vMeta& property, pimContact& contact) const {
    const std::vector<uint32> kinds = KindsOf(property, m_emailMap);
    if (const uint32 kind = kinds.empty() ? m_emailMap.FindDefault() : kinds.front(); kind != 0)
        contact.Emails().Add(kind, property.Value(), false);
    else
        std::fprintf(stderr, "no uid found for email %s\n", property.Value().String());
}

void pimTranslatorVcard::ReadAddress(const vMeta& property, pimContact& contact) const {
    std::vector<uint32> kinds = KindsOf(property, m_addressMap);
    if (kinds.empty())
        kinds.push_back(m_addressMap.FindDefault());
    for (const uint32 kind : kinds)
        AddContactAddress(&contact, kind, &property);
}

void pimTranslatorVcard::AddContactAddress(pimContact* contact, uint32 kindUid,
                                           const vMeta* property) {
    if (kindUid == 0) {
        std::fputs("no uid found for address\n", stderr);
        return;
    }
    auto* address = new pimAddress(kindUid);
    contact->Addresses().Insert(address);

    const LibString street = property->FindValue("street");
    const size_t lineFeed = street.View().find('\n');
    address->SetStreet1(LibString(street.View().substr(0, lineFeed)));
    if (lineFeed != std::string_view::npos)
        address->SetStreet2(street.String() + lineFeed + 1);

    address->SetCity(property->FindValue("locality"));
    VerifyCity(address->City());
    LibString state = property->FindValue("region");
    VerifyState(state);
    address->SetState(state);
    address->SetPostalCode(property->FindValue("postal"));
    LibString country = property->FindValue("country");
    VerifyCountry(country);
    address->SetCountry(country);
}
