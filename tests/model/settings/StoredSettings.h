/*
 * Lists the settings objects that a data file stores and gives the means to compare them with
 * archives kept on disk. A list entry holds two makers, one for an object with default values and
 * one for an empty object to restore into. Tests can walk the list without knowing the classes, as
 * the makers return the common base. StoredBytes turns an object into bytes, and
 * StoredSettingsPath names the file that belongs to it.
 */
#pragma once

#include "model/settings/SharedGeneralData.h"
#include "model/settings/calendar/SharedCalendarData.h"
#include "model/settings/calendar/SharedDailyCalendarData.h"
#include "model/settings/calendar/SharedEventFilterData.h"
#include "model/settings/calendar/SharedPriorityData.h"
#include "model/settings/calendar/SharedSnoozeData.h"
#include "model/settings/defaults/SharedContactData.h"
#include "model/settings/defaults/SharedEventDefaultsData.h"
#include "model/settings/formats/SharedContactFormatData.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedLayoutData.h"
#include "model/settings/formats/SharedNumericData.h"
#include "model/settings/formats/SharedPhoneFormatData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/kinds/SharedPropertyData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/settings/services/SharedEmailerData.h"
#include "model/settings/services/SharedMapData.h"
#include "model/settings/services/SharedModemData.h"
#include "model/settings/services/SharedTranslatorData.h"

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

// Settings is named by the caller or deduced from the parameter of settle, as with SettleOnOneDay.
// The function pointer is captured by value, so the maker still works after this call has
// returned.
template <typename Settings>
StoredSettingsKind StoredKind(void (*settle)(Settings&) = nullptr) {
    return {[settle] {
                // The cast matters: a multicharacter literal is an int, and make_unique would pass
                // it on as one. The code also selects the constructor that fills in defaults,
                // while the scratch maker passes none.
                auto settings = std::make_unique<Settings>(uint32{'pin '});
                // Runs on each new object before it is handed out, so that values taken from the
                // clock do not differ from one run to the next.
                if (settle)
                    settle(*settings);
                return settings;
            },
            [] { return std::make_unique<Settings>(); }};
}

/// The default events are made now; a stored file holds the moment it was made.
inline void SettleOnOneDay(SharedEventDefaultsData& settings) {
    // Day comes before month, so this is 7 May 2001, 8:30:15. The created and modified moments are
    // set along with the start and repeat dates, since one left over from the clock would change
    // the bytes on each run.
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
    // A settings class that is missing here is left out by whatever walks the list. The events are
    // the one entry with a settle function.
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

// Works on the archive and not on the object, so two objects count as equal when they store the
// same fields in the same order. The string must have its full size before Flatten writes into it.
inline std::string StoredBytes(const SharedData& settings) {
    BMessage archive;
    settings.Archive(archive);
    std::string bytes(archive.FlattenedSize(), '\0');
    archive.Flatten(bytes.data(), archive.FlattenedSize());
    return bytes;
}

// The path is relative, so it depends on the directory the tests are started in. It is built from
// the settings name alone: two classes with the same name would share one file.
inline std::string StoredSettingsPath(const SharedData& settings) {
    return "tests/model/settings/data/" + std::string(settings.Name().String()) + ".archive";
}
