/*
 * Holds a full set of settings and record lists as plain members and ties them together in one
 * context. The constructor gives the settings their defaults, and a translator then works through
 * the context. What it asks to have stored goes no further than a vector, where a test can look it
 * up.
 */
#pragma once

#include "codes/Codes.h"
#include "model/context/FormatContext.h"
#include "model/settings/calendar/SharedPriorityData.h"
#include "model/settings/calendar/SharedRepeatData.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/kinds/SharedPropertyData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/settings/services/SharedTranslatorData.h"

#include <vector>

/// The settings of a new data file, in memory alone: no store, no server and no file. Hand
/// `context` to a translator, change a setting to see it followed, and find in `stored` what the
/// translator would have stored. Nothing else runs, so no lock is needed.
struct FormatSettings {
    // The members, context among them, are already built when this body runs. The translator
    // settings and the contact and event lists are not in the list and stay as their own
    // constructors leave them.
    FormatSettings() {
        for (SharedData* settings : std::initializer_list<SharedData*>{
                 &addressKinds, &phoneKinds, &emailKinds, &noteKinds, &properties, &date, &time,
                 &prefixes, &suffixes, &cities, &states, &countries, &companies, &groups,
                 &categories, &priorities, &repeatPresets})
            settings->SetDefault();
    }
    // The callback in context captures this object's address, so a copy would go on recording into
    // the first object's vector.
    FormatSettings(const FormatSettings&) = delete;
    FormatSettings& operator=(const FormatSettings&) = delete;

    // Members are built in the order of their declaration, so each one that context takes must
    // stand above it. A new setting belongs up here, and in the constructor's list if it needs its
    // defaults.
    SharedAddressLocationData addressKinds{NOTIFY_ADDRESS};
    SharedPhoneLocaleData phoneKinds{NOTIFY_PHONE_LOCALE};
    SharedEmailAccountData emailKinds{NOTIFY_EMAIL_ACCOUNTS};
    SharedNotesData noteKinds{NOTIFY_NOTES};
    SharedPropertyData properties{NOTIFY_PROPERTY};
    SharedDateData date{NOTIFY_DATE};
    SharedTimeData time{NOTIFY_TIME};
    SharedTranslatorData translators{NOTIFY_TRANSLATOR};
    SharedPrefixData prefixes{NOTIFY_PREFIX};
    SharedSuffixData suffixes{NOTIFY_SUFFIX};
    SharedCityData cities{NOTIFY_CITY};
    SharedStateData states{NOTIFY_STATE};
    SharedCountryData countries{NOTIFY_COUNTRY};
    SharedCompanyData companies{NOTIFY_COMPANY};
    SharedGroupsData groups{NOTIFY_GROUPS};
    SharedCategoryData categories{NOTIFY_CATEGORY};
    SharedPriorityData priorities{NOTIFY_PRIORITY};
    SharedRepeatData repeatPresets{NOTIFY_REPEAT};
    SharedContactList contacts;
    SharedEventList events;
    // Holds addresses, not copies: an entry shows the setting as it is now, not as it was when
    // stored, and is valid only while this object lives. Each call adds one, so a setting stored
    // twice is here twice.
    std::vector<const SharedData*> stored;

    // The arguments go by position, so their order has to match what FormatContext expects. The
    // last one is the callback that stands in for storing.
    const FormatContext context{addressKinds,
                                phoneKinds,
                                emailKinds,
                                noteKinds,
                                properties,
                                date,
                                time,
                                translators,
                                prefixes,
                                suffixes,
                                cities,
                                states,
                                countries,
                                companies,
                                groups,
                                categories,
                                priorities,
                                repeatPresets,
                                contacts,
                                events,
                                [this](const SharedData& settings) { stored.push_back(&settings); }};
};
