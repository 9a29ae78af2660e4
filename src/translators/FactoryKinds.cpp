/*
 * Finds an address, telephone or e-mail kind by its name and returns its uid; one template does
 * the search, and the public functions test the context and choose the list.
 */
#include "translators/FactoryKinds.h"

#include "model/context/FormatContext.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"

namespace {

// `settings` is the address of a member of a context already tested, so only `name` can be null.
uint32 UidNamed(const auto* settings, const char* name) {
    const auto* kind = name ? settings->Kinds().Find(name) : nullptr;
    return kind ? kind->Uid() : 0;
}

} // namespace

uint32 AddressKindNamed(const FormatContext* context, const char* name) {
    return context ? UidNamed(&context->addressKinds, name) : 0;
}

uint32 PhoneKindNamed(const FormatContext* context, const char* name) {
    return context ? UidNamed(&context->phoneKinds, name) : 0;
}

uint32 EmailKindNamed(const FormatContext* context, const char* name) {
    return context ? UidNamed(&context->emailKinds, name) : 0;
}
