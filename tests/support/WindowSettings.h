#pragma once

#include "model/context/WindowContext.h"
#include "model/settings/SharedGeneralData.h"
#include "model/settings/calendar/SharedCalendarData.h"
#include "model/settings/calendar/SharedDailyCalendarData.h"
#include "model/settings/calendar/SharedEventFilterData.h"
#include "model/settings/calendar/SharedSnoozeData.h"
#include "model/settings/defaults/SharedContactData.h"
#include "model/settings/defaults/SharedEventDefaultsData.h"
#include "model/settings/formats/SharedContactFormatData.h"
#include "model/settings/formats/SharedLayoutData.h"
#include "model/settings/formats/SharedNumericData.h"
#include "model/settings/formats/SharedPhoneFormatData.h"
#include "model/settings/services/SharedEmailerData.h"
#include "model/settings/services/SharedMapData.h"
#include "model/settings/services/SharedModemData.h"
#include "support/FormatSettings.h"

#include <utility>
#include <vector>

/// The settings of a new data file as the windows see them, in memory alone: those of
/// `FormatSettings` and those that only the windows read. Hand `windowContext` to a window, and
/// find in `stored` the settings that it would have stored and in `saved` the records that it
/// would have saved. With no store the store lock is nothing, so nothing else may run.
struct WindowSettings : FormatSettings {
    WindowSettings() {
        for (SharedData* settings : std::initializer_list<SharedData*>{
                 &general, &numeric, &phoneFormat, &contactFormats, &layouts, &contactDefaults,
                 &eventDefaults, &calendar, &daily, &snooze, &eventFilters, &locations, &modem,
                 &dialedNumbers, &emailer, &map})
            settings->SetDefault();
    }

    SharedGeneralData general{NOTIFY_GENERAL};
    SharedNumericData numeric{NOTIFY_NUMERIC};
    SharedPhoneFormatData phoneFormat{NOTIFY_PHONE_FORMAT};
    SharedContactFormatData contactFormats{NOTIFY_CONTACT_FORMAT};
    SharedLayoutData layouts{NOTIFY_LAYOUTS};
    SharedContactData contactDefaults{NOTIFY_CONTACT};
    SharedEventDefaultsData eventDefaults{NOTIFY_EVENT_DEFAULTS};
    SharedCalendarData calendar{NOTIFY_CALENDAR};
    SharedDailyCalendarData daily{NOTIFY_DAILY};
    SharedSnoozeData snooze{NOTIFY_SNOOZE};
    SharedEventFilterData eventFilters{NOTIFY_EVENT_FILTERS};
    SharedLocationsData locations{SharedLocationsData::kNotifyCode};
    SharedModemData modem{NOTIFY_MODEM};
    SharedDialNumberData dialedNumbers{SharedDialNumberData::kNotifyCode};
    SharedEmailerData emailer{NOTIFY_EMAILER};
    SharedMapData map{NOTIFY_MAP};
    std::vector<std::pair<uint32, std::vector<uint32>>> saved;

    const WindowContext windowContext{
        context,
        general,
        numeric,
        phoneFormat,
        contactFormats,
        layouts,
        contactDefaults,
        eventDefaults,
        calendar,
        daily,
        snooze,
        eventFilters,
        locations,
        modem,
        dialedNumbers,
        emailer,
        map,
        [this](uint32 kind, const std::vector<uint32>& uids) { saved.emplace_back(kind, uids); }};
};
