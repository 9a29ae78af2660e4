/*
 * Builds and takes down the store looper. The database client is made first and shown to the
 * caller's callback, then the record lists and settings are created one after another, each owned
 * by m_objects and reached through a reference member. Those that data files hold also go into
 * m_preferences, which the loading and storing methods walk. Only when all of them exist are the
 * callbacks set and the message loop started, and the destructor undoes this in reverse order of
 * creation for the objects.
 */
#include "model/store/ContactDataLooper.h"

#include "model/settings/SharedGeneralData.h"
#include "model/settings/calendar/SharedCalendarData.h"
#include "model/settings/calendar/SharedDailyCalendarData.h"
#include "model/settings/calendar/SharedEventFilterData.h"
#include "model/settings/calendar/SharedPriorityData.h"
#include "model/settings/calendar/SharedRepeatData.h"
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
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/settings/services/SharedEmailerData.h"
#include "model/settings/services/SharedMapData.h"
#include "model/settings/services/SharedModemData.h"
#include "model/settings/services/SharedTranslatorData.h"
#include "model/store/podInterface.h"
#include "toolkit/entry/LibEditListEntry.h"

namespace {

// Exists so that the callback can run in the middle of the initializer list, after the client is
// made and before the first list or setting. An empty function is skipped, since calling one would
// throw.
podInterface& HandedOn(podInterface& database, const ContactDataLooper::Connected& connected) {
    if (connected)
        connected(database);
    return database;
}

} // namespace

// The object lives on the heap, so the returned reference stays valid when m_objects grows and
// moves its pointers. The cast back from SharedData also adjusts the address for the record lists,
// where SharedData is the second base.
template <typename Object>
Object& ContactDataLooper::Own(uint32 notifyCode) {
    return static_cast<Object&>(*m_objects.emplace_back(std::make_unique<Object>(notifyCode)));
}

// An object made with Own alone is not found by Preference, and ObtainPreferences does not load
// it.
template <typename Object>
Object& ContactDataLooper::OwnPreference(uint32 notifyCode) {
    Object& object = Own<Object>(notifyCode);
    // The order of these calls is the order in which ObtainPreferences adopts the settings and
    // StoreEverything stores them.
    m_preferences.push_back(&object);
    return object;
}

// Members are initialized in the order of their declaration in the class, whatever the order
// written here. The two vectors and m_database must therefore stay declared above the references,
// as Own and OwnPreference already append to the vectors while the references are bound.
ContactDataLooper::ContactDataLooper(const Connected& connected)
    : BLooper("ContactDataLooper"), m_database(std::make_unique<podInterface>()),
      database(HandedOn(*m_database, connected)), contacts(Own<SharedContactList>(NOTIFY_CONTACTS)),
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
      companies(OwnPreference<SharedCompanyData>(SharedCompanyData::kNotifyCode)),
      cities(OwnPreference<SharedCityData>(SharedCityData::kNotifyCode)),
      states(OwnPreference<SharedStateData>(SharedStateData::kNotifyCode)),
      countries(OwnPreference<SharedCountryData>(SharedCountryData::kNotifyCode)),
      map(OwnPreference<SharedMapData>(NOTIFY_MAP)),
      prefixes(OwnPreference<SharedPrefixData>(SharedPrefixData::kNotifyCode)),
      suffixes(OwnPreference<SharedSuffixData>(SharedSuffixData::kNotifyCode)),
      emailKinds(OwnPreference<SharedEmailAccountData>(NOTIFY_EMAIL_ACCOUNTS)),
      phoneKinds(OwnPreference<SharedPhoneLocaleData>(NOTIFY_PHONE_LOCALE)),
      noteKinds(OwnPreference<SharedNotesData>(SharedNotesData::kNotifyCode)),
      contactFormats(OwnPreference<SharedContactFormatData>(NOTIFY_CONTACT_FORMAT)),
      layouts(OwnPreference<SharedLayoutData>(NOTIFY_LAYOUTS)),
      groups(OwnPreference<SharedGroupsData>(NOTIFY_GROUPS)),
      categories(OwnPreference<SharedCategoryData>(SharedCategoryData::kNotifyCode)),
      eventDefaults(OwnPreference<SharedEventDefaultsData>(NOTIFY_EVENT_DEFAULTS)),
      repeatPresets(Own<SharedRepeatData>(NOTIFY_REPEAT)),
      snooze(OwnPreference<SharedSnoozeData>(NOTIFY_SNOOZE)),
      eventFilters(OwnPreference<SharedEventFilterData>(NOTIFY_EVENT_FILTERS)),
      locations(OwnPreference<SharedLocationsData>(SharedLocationsData::kNotifyCode)),
      translators(OwnPreference<SharedTranslatorData>(NOTIFY_TRANSLATOR)),
      dialedNumbers(Own<SharedDialNumberData>(SharedDialNumberData::kNotifyCode)),
      properties(OwnPreference<SharedPropertyData>(NOTIFY_PROPERTY)) {
    // With no store the first function returns false without locking anything, and Unlock then
    // does nothing either. Both look at the data pointer at each call, so they may be set before
    // it is.
    LibEditListEntry::SetItemsLock([] { return ContactData::data && ContactData::data->Lock(); },
                                   ContactData::Unlock);
    // CatchUp uses both record lists and all preferences, so it is handed over only after they are
    // made.
    database.SetCatchUp([this] { return CatchUp(); });
    // Stays last, because from here on the looper's own thread may handle save and delete requests
    // that use every member set up above.
    Run();
}

ContactDataLooper::~ContactDataLooper() {
    // Cleared before anything is destroyed, so that ContactData finds no store from now on. A
    // looper that is not the current one leaves the pointer alone.
    if (ContactData::data == this)
        ContactData::data = nullptr;
    // The client goes before the objects, since the catch-up function it was given works on them.
    // The database reference must not be used after this.
    m_database.reset();
    // Destroys the newest object first, so each goes before those made ahead of it; the vector's
    // own destructor promises no such order. The pointers in m_preferences dangle from here on.
    while (!m_objects.empty())
        m_objects.pop_back();
}
