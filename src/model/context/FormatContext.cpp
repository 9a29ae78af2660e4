/*
 * Binds a context to the objects of one store; nothing is copied, so the context must not outlive
 * the store.
 */
#include "model/context/FormatContext.h"

#include "model/store/ContactDataLooper.h"

FormatContext FormatContext::Of(ContactDataLooper& store) {
    // Filled by position: the order must be that of the members in the header.
    return {store.addressKinds,
            store.phoneKinds,
            store.emailKinds,
            store.noteKinds,
            store.properties,
            store.date,
            store.time,
            store.translators,
            store.prefixes,
            store.suffixes,
            store.cities,
            store.states,
            store.countries,
            store.companies,
            store.groups,
            store.categories,
            store.priorities,
            store.repeatPresets,
            store.contacts,
            store.events,
            [&store](const SharedData& settings) { store.StorePreference(settings); }};
}
