#include "translators/FactoryKinds.h"

#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/store/ContactDataLooper.h"

namespace {

uint32 UidNamed(auto settingsOf, const char* name) {
    const ContactDataLooper* store = ContactData::data;
    const auto* kind = store && name ? settingsOf(*store).Kinds().Find(name) : nullptr;
    return kind ? kind->Uid() : 0;
}

} // namespace

uint32 AddressKindNamed(const char* name) {
    return UidNamed(
        [](const ContactDataLooper& store) -> auto& { return store.addressKinds; }, name);
}

uint32 PhoneKindNamed(const char* name) {
    return UidNamed(
        [](const ContactDataLooper& store) -> auto& { return store.phoneKinds; }, name);
}

uint32 EmailKindNamed(const char* name) {
    return UidNamed(
        [](const ContactDataLooper& store) -> auto& { return store.emailKinds; }, name);
}
