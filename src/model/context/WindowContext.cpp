/*
 * Binds a window's context to one store, which must outlive it.
 */
#include "model/context/WindowContext.h"

#include "model/store/ContactDataLooper.h"
#include "model/store/SaveRequest.h"

WindowContext WindowContext::Of(ContactDataLooper& store) {
    // The FormatContext base comes first in the braces, then the members in the order of their
    // declaration. RequestSave is given no store.
    return {FormatContext::Of(store),
            store.general,
            store.numeric,
            store.phoneFormat,
            store.contactFormats,
            store.layouts,
            store.contactDefaults,
            store.eventDefaults,
            store.calendar,
            store.daily,
            store.snooze,
            store.eventFilters,
            store.locations,
            store.modem,
            store.dialedNumbers,
            store.emailer,
            store.map,
            RequestSave};
}
