#pragma once

#include "model/records/pimContact.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/store/ContactDataLooper.h"
#include "platform/storage/BPath.h"
#include "support/FormatSamples.h"

// Every field of a contact that an exchange format can carry, a line for each part, so that
// samples can list what a file must give. Callers hold the store lock.

inline std::string KindName(const auto& settings, uint32 uid) {
    const auto* kind = settings.Kinds().FindByUid(uid);
    return kind ? kind->Name().String() : "of no kind";
}

inline std::string DescribeContact(const pimContact& contact) {
    const ContactDataLooper& store = *ContactData::data;
    const pimName& name = contact.Name();
    std::string text =
        Line("name", {name.Prefix(), name.First(), name.Middle(), name.Last(), name.Suffix()});
    for (const pimAddress* at : contact.Addresses()) {
        LibString street = at->Street1();
        if (!at->Street2().IsEmpty())
            street.Append("¶").Append(at->Street2().View());
        text += Line("address " + KindName(store.addressKinds, at->Uid()),
                     {at->Company(), at->Title(), at->Department(), street, at->City(), at->State(),
                      at->PostalCode(), at->Country()});
    }
    for (const pimPhoneNumber* phone : contact.PhoneNumbers()) {
        const std::string kind = store.phoneKinds.Kinds().FindByUid(phone->Uid())
                                     ? ' ' + KindName(store.phoneKinds, phone->Uid())
                                     : "";
        text += Line("phone" + kind, {phone->Number(), phone->Extension()});
    }
    for (const pimEmail* email : contact.Emails()) {
        text += Line("email " + KindName(store.emailKinds, email->Account()),
                     {email->Address(), email->Default() ? "default" : ""});
    }
    for (const pimUrl* url : contact.Urls()) {
        text += url->SiteName().IsEmpty() ? Line("link", {url->Address()})
                                          : Line("link", {url->Address(), url->SiteName()});
    }
    for (const pimNote* note : contact.Notes())
        text += Line("note", {note->Text()});
    for (const uint32* uid : contact.Groups())
        text += Line("group", {store.groups.Groups().FindByUid(*uid)->Name()});
    for (const pimAttachment* file : contact.Attachments())
        text += Line("file", {BPath(file->Name()).Leaf(), file->Description()});
    return text;
}

inline std::string DescribeContacts(const pimObjects& records) {
    std::string text;
    for (const pimObject* record : records)
        text += DescribeContact(static_cast<const pimContact&>(*record)) + '\n';
    return text;
}
