#include "translators/FactoryKinds.h"
#include "translators/ldif/pimTranslatorLDIF.h"

// In the directories that write these files the street, the company and the main number are the
// office's; desktop address books write the home address apart.
void pimTranslatorLDIF::SetDefault() {
    SetEmail(EmailKindNamed("Home"));
    SetAddress(AddressKindNamed("Office"));
    SetWorkAddress(AddressKindNamed("Office"));
    SetHomeAddress(AddressKindNamed("Home"));
    SetWorkPhone(PhoneKindNamed("Office"));
    SetHomePhone(PhoneKindNamed("Home"));
    SetFaxPhone(PhoneKindNamed("Office FAX"));
    SetPagerPhone(PhoneKindNamed("Pager"));
    SetCellularPhone(PhoneKindNamed("Portable"));
}
