/*
 * Adds telephone numbers to a contact and picks the one to show for a kind. The uid passed in
 * belongs to the kind, so `Add` neither issues nor reserves one here.
 */
#include "model/records/pimPhoneNumberList.h"

#include "model/records/ListSearch.h"

pimPhoneNumber* pimPhoneNumberList::Add(uint32 kindUid, const char* text, char separator,
                                        bool isDefault) {
    // The number goes in empty and is split afterwards, which sets both of its parts.
    pimPhoneNumber* phone = Add(kindUid, "", "", isDefault);
    phone->SetNumber(text, separator);
    return phone;
}

pimPhoneNumber* pimPhoneNumberList::Add(uint32 kindUid, const char* number, const char* extension,
                                        bool isDefault) {
    auto* phone = new pimPhoneNumber(kindUid);
    phone->SetNumber(number);
    phone->SetExtension(extension);
    phone->SetDefault(isDefault);
    Insert(phone);
    return phone;
}

pimPhoneNumber* pimPhoneNumberList::ShownOfKind(uint32 kindUid) const {
    return ShownMatch(
        *this, [&](const pimPhoneNumber& phone) { return phone.Uid() == kindUid; },
        [](const pimPhoneNumber& phone) { return phone.Default(); },
        [](const pimPhoneNumber& phone) {
            // An entry that has only an extension counts as filled.
            return !phone.Number().IsEmpty() || !phone.Extension().IsEmpty();
        });
}
