/*
 * Gives the tests of address formats their common setup and turns records into text that can be
 * compared. A test fills the records through Add or an import, runs a translator and checks the
 * result as a string. HomeKind, and MappedLdif through it, read ContactData::data, so tests make a
 * ContactData before they call them.
 */
#pragma once

// What the tests of the address formats share: a running store, a few records, and the kinds that a
// new data file gives.

#include "foundation/files/LibFile.h"
#include "foundation/text/Ascii.h"
#include "model/records/pimContact.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "platform/storage/BNode.h"
#include "platform/storage/FileTypes.h"
#include "platform/storage/FindDirectory.h"
#include "support/FormatSamples.h"
#include "support/LiveFormats.h"
#include "support/driver/RunningApplication.h"
#include "support/store/ContactLines.h"
#include "support/store/RunningStore.h"
#include "translators/MappedField.h"
#include "translators/ldif/pimTranslatorLDIF.h"
#include "translators/mail/pimTranslatorMail.h"
#include "translators/people/pimTranslatorPeople.h"
#include "translators/pimTranslatorManager.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

// The Uid of the phone kind that descriptions show as "Office".
inline constexpr uint32 kOfficePhone = 17;

// An email takes the kind named "Home", which the data must hold; other fields take the default
// address kind.
inline uint32 HomeKind(MappedField field) {
    using enum MappedField;
    return field == kEmail ? ContactData::data->emailKinds.Kinds().Find("Home")->Uid()
                           : ContactData::data->addressKinds.Kinds().DefaultUid();
}

inline std::string Describe(const pimContact& contact) {
    return DescribeContact(contact);
}

inline std::string DescribeAll(const pimObjects& records) {
    return DescribeContacts(records);
}

inline std::string Imported(pimTranslator& translator, const std::string& path) {
    pimObjects records;
    translator.Import(path.c_str(), records);
    return DescribeAll(records);
}

inline std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        // Leaves out names that begin with ".tidewater"; subfolders are listed but not entered.
        if (!path.filename().string().starts_with(".tidewater"))
            names.insert(path.filename());
    }
    return names;
}

class Formats : public testing::Test {
protected:
    // Tests go on filling the contact through this reference after the list holds it.
    pimContact& Add(const char* name) {
        auto* contact = new pimContact;
        contact->Name().SetName(name);
        records.Insert(contact);
        return *contact;
    }

    pimTranslatorLDIF MappedLdif() const {
        pimTranslatorLDIF ldif;
        ldif.Use(&*formats);
        ldif.SetEmail(HomeKind(MappedField::kEmail));
        ldif.SetAddress(HomeKind(MappedField::kCity));
        // Home and work addresses share one kind here, so both are described as "Home".
        ldif.SetWorkAddress(HomeKind(MappedField::kCity));
        ldif.SetWorkPhone(kOfficePhone);
        return ldif;
    }

    // Members are made from top to bottom and destroyed in reverse, so the store and the formats
    // go before the application does.
    driver::RunningApplication application;
    RunningStore store;
    LiveFormats formats;
    pimObjects records;
};
