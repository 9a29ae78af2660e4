#include "model/store/ContactDataLooper.h"

#include "model/settings/SharedAddressLocationData.h"
#include "model/settings/SharedCalendarData.h"
#include "model/settings/SharedCategoryData.h"
#include "model/settings/SharedCityData.h"
#include "model/settings/SharedCompanyData.h"
#include "model/settings/SharedContactData.h"
#include "model/settings/SharedContactFormatData.h"
#include "model/settings/SharedContactList.h"
#include "model/settings/SharedCountryData.h"
#include "model/settings/SharedDailyCalendarData.h"
#include "model/settings/SharedDateData.h"
#include "model/settings/SharedDialNumberData.h"
#include "model/settings/SharedEmailAccountData.h"
#include "model/settings/SharedEmailerData.h"
#include "model/settings/SharedEventDefaultsData.h"
#include "model/settings/SharedEventFilterData.h"
#include "model/settings/SharedEventList.h"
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
#include "model/settings/SharedRepeatData.h"
#include "model/settings/SharedSnoozeData.h"
#include "model/settings/SharedStateData.h"
#include "model/settings/SharedSuffixData.h"
#include "model/settings/SharedTimeData.h"
#include "model/settings/SharedTranslatorData.h"
#include "model/store/podInterface.h"
#include "toolkit/entry/LibEditListEntry.h"

template <typename Object>
Object& ContactDataLooper::Own(uint32 notifyCode) {
    return static_cast<Object&>(*m_objects.emplace_back(std::make_unique<Object>(notifyCode)));
}

template <typename Object>
Object& ContactDataLooper::OwnPreference(uint32 notifyCode) {
    Object& object = Own<Object>(notifyCode);
    m_preferences.push_back(&object);
    return object;
}

ContactDataLooper::ContactDataLooper()
    : BLooper("ContactDataLooper"), contacts(Own<SharedContactList>(NOTIFY_CONTACTS)),
      events(Own<SharedEventList>(NOTIFY_EVENTS)),
      general(OwnPreference<SharedGeneralData>(NOTIFY_GENERAL)),
      date(OwnPreference<SharedDateData>(NOTIFY_DATE)),
      time(OwnPreference<SharedTimeData>(NOTIFY_TIME)),
      numeric(OwnPreference<SharedNumericData>(NOTIFY_NUMERIC)),
      priorities(OwnPreference<SharedPriorityData>(NOTIFY_PRIORITY)),
      modem(OwnPreference<SharedModemData>(NOTIFY_MODEM)),
      phoneFormat(OwnPreference<SharedPhoneFormatData>(NOTIFY_PHONE_FORMAT)),
      emailer(OwnPreference<SharedEmailerData>(NOTIFY_EMAILER)),
      calendar(OwnPreference<SharedCalendarData>(NOTIFY_CALENDAR)),
      daily(OwnPreference<SharedDailyCalendarData>(NOTIFY_DAILY)),
      contactDefaults(OwnPreference<SharedContactData>(NOTIFY_CONTACT)),
      addressKinds(OwnPreference<SharedAddressLocationData>(NOTIFY_ADDRESS)),
      companies(OwnPreference<SharedCompanyData>(NOTIFY_COMPANY)),
      cities(OwnPreference<SharedCityData>(NOTIFY_CITY)),
      states(OwnPreference<SharedStateData>(NOTIFY_STATE)),
      countries(OwnPreference<SharedCountryData>(NOTIFY_COUNTRY)),
      map(OwnPreference<SharedMapData>(NOTIFY_MAP)),
      prefixes(OwnPreference<SharedPrefixData>(NOTIFY_PREFIX)),
      suffixes(OwnPreference<SharedSuffixData>(NOTIFY_SUFFIX)),
      emailKinds(OwnPreference<SharedEmailAccountData>(NOTIFY_EMAIL_ACCOUNTS)),
      phoneKinds(OwnPreference<SharedPhoneLocaleData>(NOTIFY_PHONE_LOCALE)),
      noteKinds(OwnPreference<SharedNotesData>(NOTIFY_NOTES)),
      contactFormats(OwnPreference<SharedContactFormatData>(NOTIFY_CONTACT_FORMAT)),
      layouts(OwnPreference<SharedLayoutData>(NOTIFY_LAYOUTS)),
      groups(OwnPreference<SharedGroupsData>(NOTIFY_GROUPS)),
      categories(OwnPreference<SharedCategoryData>(NOTIFY_CATEGORY)),
      eventDefaults(OwnPreference<SharedEventDefaultsData>(NOTIFY_EVENT_DEFAULTS)),
      repeatPresets(Own<SharedRepeatData>(NOTIFY_REPEAT)),
      snooze(OwnPreference<SharedSnoozeData>(NOTIFY_SNOOZE)),
      eventFilters(OwnPreference<SharedEventFilterData>(NOTIFY_EVENT_FILTERS)),
      locations(OwnPreference<SharedLocationsData>(NOTIFY_LOCATIONS)),
      translators(OwnPreference<SharedTranslatorData>(NOTIFY_TRANSLATOR)),
      dialedNumbers(Own<SharedDialNumberData>(NOTIFY_DIALED)),
      properties(OwnPreference<SharedPropertyData>(NOTIFY_PROPERTY)),
      m_database(std::make_unique<podInterface>()), database(*m_database) {
    LibEditListEntry::SetItemsLock([] { return ContactData::data && ContactData::data->Lock(); },
                                   ContactData::Unlock);
    database.SetCatchUp([this] { return CatchUp(); });
    Run();
}

ContactDataLooper::~ContactDataLooper() {
    if (ContactData::data == this)
        ContactData::data = nullptr;
    m_database.reset();
    while (!m_objects.empty())
        m_objects.pop_back();
}
