#pragma once

#include <functional>

class ContactDataLooper;
class SharedAddressLocationData;
class SharedCategoryData;
class SharedCityData;
class SharedCompanyData;
class SharedContactList;
class SharedCountryData;
class SharedData;
class SharedDateData;
class SharedEmailAccountData;
class SharedEventList;
class SharedGroupsData;
class SharedNotesData;
class SharedPhoneLocaleData;
class SharedPrefixData;
class SharedPriorityData;
class SharedPropertyData;
class SharedRepeatData;
class SharedStateData;
class SharedSuffixData;
class SharedTimeData;
class SharedTranslatorData;

/// What the formats, their panels and their windows read and fill in the open file: its kinds,
/// its formats of dates and times, its lists of choices and its records. Whoever makes a translator
/// or a window hands it one; it is used under the store lock, like the objects that it names.
struct FormatContext {
    /// Of the store's own objects, storing a changed setting through the store.
    static FormatContext Of(ContactDataLooper& store);

    // Kinds
    SharedAddressLocationData& addressKinds;
    SharedPhoneLocaleData& phoneKinds;
    SharedEmailAccountData& emailKinds;
    SharedNotesData& noteKinds;
    SharedPropertyData& properties;

    // Formats
    SharedDateData& date;
    SharedTimeData& time;
    SharedTranslatorData& translators;

    // Lists of choices
    SharedPrefixData& prefixes;
    SharedSuffixData& suffixes;
    SharedCityData& cities;
    SharedStateData& states;
    SharedCountryData& countries;
    SharedCompanyData& companies;
    SharedGroupsData& groups;
    SharedCategoryData& categories;
    SharedPriorityData& priorities;
    SharedRepeatData& repeatPresets;

    // Records
    SharedContactList& contacts;
    SharedEventList& events;

    /// Writes a changed setting into the open file, without telling anyone.
    std::function<void(const SharedData&)> store;
};
