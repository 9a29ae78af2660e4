#pragma once

#include "codes/Codes.h"
#include "model/settings/SharedAddressLocationData.h"
#include "model/settings/SharedCategoryData.h"
#include "model/settings/SharedCityData.h"
#include "model/settings/SharedCompanyData.h"
#include "model/settings/SharedContactList.h"
#include "model/settings/SharedCountryData.h"
#include "model/settings/SharedDateData.h"
#include "model/settings/SharedEmailAccountData.h"
#include "model/settings/SharedEventList.h"
#include "model/settings/SharedGroupsData.h"
#include "model/settings/SharedNotesData.h"
#include "model/settings/SharedPhoneLocaleData.h"
#include "model/settings/SharedPrefixData.h"
#include "model/settings/SharedPriorityData.h"
#include "model/settings/SharedPropertyData.h"
#include "model/settings/SharedRepeatData.h"
#include "model/settings/SharedStateData.h"
#include "model/settings/SharedSuffixData.h"
#include "model/settings/SharedTimeData.h"
#include "model/settings/SharedTranslatorData.h"
#include "translators/FormatContext.h"

#include <vector>

/// The settings of a new data file, in memory alone: no store, no server and no file. Hand
/// `context` to a translator, change a setting to see it followed, and find in `stored` what the
/// translator would have stored. Nothing else runs, so no lock is needed.
struct FormatSettings {
    FormatSettings() {
        for (SharedData* settings : std::initializer_list<SharedData*>{
                 &addressKinds, &phoneKinds, &emailKinds, &noteKinds, &properties, &date, &time,
                 &prefixes, &suffixes, &cities, &states, &countries, &companies, &groups,
                 &categories, &priorities, &repeatPresets})
            settings->SetDefault();
    }
    FormatSettings(const FormatSettings&) = delete;
    FormatSettings& operator=(const FormatSettings&) = delete;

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
    std::vector<const SharedData*> stored;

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
