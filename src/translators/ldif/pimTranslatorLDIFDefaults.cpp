#include "translators/FactoryKinds.h"
#include "translators/ldif/pimTranslatorLDIF.h"

// In the directories that write these files the street, the company and the main number are the
// office's; desktop address books write the home address apart.
void pimTranslatorLDIF::SetDefault() {
    SetEmail(EmailKindNamed(Context(), "Home"));
    SetAddress(AddressKindNamed(Context(), "Office"));
    SetWorkAddress(AddressKindNamed(Context(), "Office"));
    SetHomeAddress(AddressKindNamed(Context(), "Home"));
    SetWorkPhone(PhoneKindNamed(Context(), "Office"));
    SetHomePhone(PhoneKindNamed(Context(), "Home"));
    SetFaxPhone(PhoneKindNamed(Context(), "Office FAX"));
    SetPagerPhone(PhoneKindNamed(Context(), "Pager"));
    SetCellularPhone(PhoneKindNamed(Context(), "Portable"));
}
