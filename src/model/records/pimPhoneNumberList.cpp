#include "model/records/pimPhoneNumberList.h"

pimPhoneNumber* pimPhoneNumberList::Add(uint32 kindUid, const char* text, char separator,
                                        bool isDefault) {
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
