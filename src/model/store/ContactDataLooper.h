#pragma once

#include "codes/Codes.h"
#include "model/store/ContactData.h"
#include "platform/app/BLooper.h"

#include <functional>
#include <memory>
#include <vector>

class SharedAddressLocationData;
class SharedCalendarData;
class SharedCategoryData;
class SharedCityData;
class SharedCompanyData;
class SharedContactData;
class SharedContactFormatData;
class SharedContactList;
class SharedCountryData;
class SharedDailyCalendarData;
class SharedData;
class SharedDateData;
class SharedDialNumberData;
class SharedEmailAccountData;
class SharedEmailerData;
class SharedEventDefaultsData;
class SharedEventFilterData;
class SharedEventList;
class SharedGeneralData;
class SharedGroupsData;
class SharedLayoutData;
class SharedLocationsData;
class SharedMapData;
class SharedModemData;
class SharedNotesData;
class SharedNumericData;
class SharedPhoneFormatData;
class SharedPhoneLocaleData;
class SharedPrefixData;
class SharedPriorityData;
class SharedPropertyData;
class SharedRepeatData;
class SharedSnoozeData;
class SharedStateData;
class SharedSuffixData;
class SharedTimeData;
class SharedTranslatorData;
class podInterface;

/// Owns everything that the windows share, and writes records to the database server. Its lock is
/// the store lock. Include the header of each member that you use:
///
///     const ContactData lock;
///     ContactData::data->cities.Add("Boston", true);
///     ContactData::data->StorePreference(ContactData::data->cities);
///
/// To save records, change them in their master list and post `MSG_SAVE_RECORDS` with the int32
/// "type" (their kind) and one int32 "uid" each.
class ContactDataLooper : public BLooper {
    // These come first, since the public members are made into them.
    std::vector<std::unique_ptr<SharedData>> m_objects;
    std::vector<SharedData*> m_preferences;
    /// Before the settings, so that the server is reached while they are made.
    std::unique_ptr<podInterface> m_database;

public:
    /// Handed the client of the server as soon as it is connected, before the settings are made,
    /// so that a file may be opened and read meanwhile.
    using Connected = std::function<void(podInterface& database)>;

    /// It runs at once. End it with `Lock` and `Quit`, after the windows that use it.
    explicit ContactDataLooper(const Connected& connected = {});
    ~ContactDataLooper() override;

    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override { return true; }

    /// Tells the list's subscribers of each record, and stores them all in one transaction.
    void Save(const BMessage* request);
    /// Tells the subscribers and removes the record from the file, but not from its list.
    void Delete(const BMessage* request);

    /// Loads all settings from the file that has just been opened, and gives it those it lacks.
    /// Nobody is notified. After a failure no setting has changed and nothing was stored, and the
    /// file must not be used. For these three the caller holds the store lock.
    [[nodiscard]] status_t ObtainPreferences();
    /// The same for one object, without a commit.
    [[nodiscard]] status_t ObtainPreference(SharedData& settings);
    /// Stores and commits, but notifies nobody.
    void StorePreference(const SharedData& settings);

    /// For a server that has missed changes: all settings and records, in one transaction. The
    /// caller holds the store lock.
    void StoreEverything();
    /// Has a new server open the file after the last one ended, and sends it everything. What
    /// another program saved in the file meanwhile is taken over first, and a record of this one
    /// that another saved over moves to a free uid: the application hears of both as of records
    /// stored by another program.
    [[nodiscard]] status_t CatchUp();

    /// The settings object that data files hold under this notify code; null for any other code.
    SharedData* Preference(uint32 notifyCode) const;

    /// To the companion server; a status other than B_OK when it could not be sent.
    [[nodiscard]] status_t PostToServer(BMessage* request);

    podInterface& database;
    SharedContactList& contacts;
    SharedEventList& events;
    SharedGeneralData& general;
    SharedDateData& date;
    SharedTimeData& time;
    SharedNumericData& numeric;
    SharedPriorityData& priorities;
    SharedModemData& modem;
    SharedPhoneFormatData& phoneFormat;
    SharedEmailerData& emailer;
    SharedCalendarData& calendar;
    SharedDailyCalendarData& daily;
    SharedContactData& contactDefaults;
    SharedAddressLocationData& addressKinds;
    SharedCompanyData& companies;
    SharedCityData& cities;
    SharedStateData& states;
    SharedCountryData& countries;
    SharedMapData& map;
    SharedPrefixData& prefixes;
    SharedSuffixData& suffixes;
    SharedEmailAccountData& emailKinds;
    SharedPhoneLocaleData& phoneKinds;
    SharedNotesData& noteKinds;
    SharedContactFormatData& contactFormats;
    SharedLayoutData& layouts;
    SharedGroupsData& groups;
    SharedCategoryData& categories;
    SharedEventDefaultsData& eventDefaults;
    SharedRepeatData& repeatPresets;
    SharedSnoozeData& snooze;
    SharedEventFilterData& eventFilters;
    SharedLocationsData& locations;
    SharedTranslatorData& translators;
    SharedDialNumberData& dialedNumbers;
    SharedPropertyData& properties;

private:
    template <typename Object>
    Object& Own(uint32 notifyCode);
    /// Also lists the object among those that each data file holds.
    template <typename Object>
    Object& OwnPreference(uint32 notifyCode);

    void Adopt(SharedData& settings, const BMessage* record);
    /// Of the catch-up. The caller holds the store lock.
    template <typename List>
    [[nodiscard]] status_t TakeForeignRecords(List& list, uint32 kind);
    void Store(const SharedData& settings);
};
