#pragma once

#include "model/context/FormatContext.h"
#include "platform/support/Types.h"

#include <vector>

class SharedCalendarData;
class SharedContactData;
class SharedContactFormatData;
class SharedDailyCalendarData;
class SharedDialNumberData;
class SharedEmailerData;
class SharedEventDefaultsData;
class SharedEventFilterData;
class SharedGeneralData;
class SharedLayoutData;
class SharedLocationsData;
class SharedMapData;
class SharedModemData;
class SharedNumericData;
class SharedPhoneFormatData;
class SharedSnoozeData;

/// What the windows read and fill in the open file: all that the formats do, and the settings that
/// only the windows show or change. Whoever makes a window hands it one, and a window that makes
/// another hands on its own; a format panel that a window shows takes it as its `FormatContext`.
/// It is used under the store lock, like the objects that it names.
struct WindowContext : FormatContext {
    /// Of the store's own objects, storing a changed setting through the store.
    static WindowContext Of(ContactDataLooper& store);

    SharedGeneralData& general;

    // Formats and defaults
    SharedNumericData& numeric;
    SharedPhoneFormatData& phoneFormat;
    SharedContactFormatData& contactFormats;
    SharedLayoutData& layouts;
    SharedContactData& contactDefaults;
    SharedEventDefaultsData& eventDefaults;

    // The calendar
    SharedCalendarData& calendar;
    SharedDailyCalendarData& daily;
    SharedSnoozeData& snooze;
    SharedEventFilterData& eventFilters;
    SharedLocationsData& locations;

    // Services
    SharedModemData& modem;
    SharedDialNumberData& dialedNumbers;
    SharedEmailerData& emailer;
    SharedMapData& map;

    /// Saves these records of one master list, changed in place, in one transaction. It takes no
    /// lock.
    std::function<void(uint32 kind, const std::vector<uint32>& uids)> save;
};
