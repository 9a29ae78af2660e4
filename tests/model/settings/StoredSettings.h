#pragma once

#include "model/settings/SharedAddressLocationData.h"
#include "model/settings/SharedCalendarData.h"
#include "model/settings/SharedCategoryData.h"
#include "model/settings/SharedCityData.h"
#include "model/settings/SharedCompanyData.h"
#include "model/settings/SharedContactData.h"
#include "model/settings/SharedContactFormatData.h"
#include "model/settings/SharedCountryData.h"
#include "model/settings/SharedDailyCalendarData.h"
#include "model/settings/SharedDateData.h"
#include "model/settings/SharedEmailAccountData.h"
#include "model/settings/SharedEmailerData.h"
#include "model/settings/SharedEventDefaultsData.h"
#include "model/settings/SharedEventFilterData.h"
#include "model/settings/SharedGeneralData.h"
#include "model/settings/SharedGroupsData.h"
#include "model/settings/SharedLayoutData.h"
#include "model/settings/SharedLocationsData.h"
#include "model/settings/SharedMapData.h"
#include "model/settings/SharedModemData.h"
#include "model/settings/SharedNotesData.h"
#include "model/settings/SharedNumericData.h"
#include "model/settings/SharedPhoneFormatData.h"
#include "model/settings/SharedPhoneLocaleData.h"
#include "model/settings/SharedPrefixData.h"
#include "model/settings/SharedPriorityData.h"
#include "model/settings/SharedPropertyData.h"
#include "model/settings/SharedSnoozeData.h"
#include "model/settings/SharedStateData.h"
#include "model/settings/SharedSuffixData.h"
#include "model/settings/SharedTimeData.h"
#include "model/settings/SharedTranslatorData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// One kind of settings object that data files store: made with the values of a new data file,
/// or as the empty scratch copy that a stored record is read into.
struct StoredSettingsKind {
    std::function<std::unique_ptr<SharedData>()> withDefaults;
    std::function<std::unique_ptr<SharedData>()> scratch;
};

template <typename Settings>
StoredSettingsKind StoredKind(void (*settle)(Settings&) = nullptr) {
    return {[settle] {
                auto settings = std::make_unique<Settings>(uint32{'pin '});
                if (settle)
                    settle(*settings);
                return settings;
            },
            [] { return std::make_unique<Settings>(); }};
}

/// The default events are made now; a stored file holds the moment it was made.
inline void SettleOnOneDay(SharedEventDefaultsData& settings) {
    const LibDateTime moment(LibDate(7, 5, 2001), LibTime(8, 30, 15));
    for (pimEventDefault* event : settings.Defaults()) {
        event->SetCreated(moment);
        event->SetLastModified(moment);
        event->SetStartDate(moment.Date());
        event->SetRepeatStart(moment.Date());
        event->SetStartTime(9, 0, 0);
        event->SetEndTime(10, 0, 0);
        event->SetDefaultStartTime(LibTime(9, 0, 0));
    }
}

/// Every settings object that a data file stores.
inline std::vector<StoredSettingsKind> StoredSettingsKinds() {
    return {
        StoredKind<SharedGeneralData>(),
        StoredKind<SharedDateData>(),
        StoredKind<SharedTimeData>(),
        StoredKind<SharedNumericData>(),
        StoredKind<SharedPriorityData>(),
        StoredKind<SharedModemData>(),
        StoredKind<SharedPhoneFormatData>(),
        StoredKind<SharedEmailerData>(),
        StoredKind<SharedCalendarData>(),
        StoredKind<SharedDailyCalendarData>(),
        StoredKind<SharedContactData>(),
        StoredKind<SharedAddressLocationData>(),
        StoredKind<SharedCompanyData>(),
        StoredKind<SharedCityData>(),
        StoredKind<SharedStateData>(),
        StoredKind<SharedCountryData>(),
        StoredKind<SharedMapData>(),
        StoredKind<SharedPrefixData>(),
        StoredKind<SharedSuffixData>(),
        StoredKind<SharedEmailAccountData>(),
        StoredKind<SharedPhoneLocaleData>(),
        StoredKind<SharedNotesData>(),
        StoredKind<SharedContactFormatData>(),
        StoredKind<SharedLayoutData>(),
        StoredKind<SharedGroupsData>(),
        StoredKind<SharedCategoryData>(),
        StoredKind(SettleOnOneDay),
        StoredKind<SharedSnoozeData>(),
        StoredKind<SharedEventFilterData>(),
        StoredKind<SharedLocationsData>(),
        StoredKind<SharedTranslatorData>(),
        StoredKind<SharedPropertyData>(),
    };
}

inline std::string StoredBytes(const SharedData& settings) {
    BMessage archive;
    settings.Archive(archive);
    std::string bytes(archive.FlattenedSize(), '\0');
    archive.Flatten(bytes.data(), archive.FlattenedSize());
    return bytes;
}

inline std::string StoredSettingsPath(const SharedData& settings) {
    return "tests/model/settings/data/" + std::string(settings.Name().String()) + ".archive";
}
