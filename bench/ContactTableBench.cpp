/*
 * Times how long a filled contact table takes to follow the renaming of an address kind, in
 * exchanges of as many records as the store has contacts. FullStore builds the contacts and the
 * table's columns; the benchmark then lists the rows and times the rename and the column update
 * together. The limit of 0.2 allows the time of 10,000 exchanges for 50,000 contacts.
 */
#include "ExchangeUnit.h"
#include "Limit.h"
#include "contacts/ContactTable.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactData.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"
#include "toolkit/widgets/lists/LibScrollView.h"

namespace {

constexpr int kContacts = 50'000;

/// A table, still empty, on a store full of contacts.
struct FullStore {
    FullStore() {
        const ContactData lock;
        for (uint32 number = 0; number < kContacts; ++number) {
            // 7919 shares no factor with 50,000, so each contact gets a different number in a
            // shuffled order: contact 1 becomes "Perg 7919", since 7919 % 26 is 15.
            const uint32 mixed = number * 7919 % kContacts;
            pimContact& contact = *store->contacts.Create();
            contact.Name().SetFirst("Alexandra");
            contact.Name().SetLast(LibString().Formatted("%cerg %u", 'A' + mixed % 26, mixed));
            contact.Emails().Add(store->emailKinds.Kinds().First()->Uid(),
                                 "alexandra.berg@example.org", true);
            for (int32 kind = 0; kind < 2; ++kind)
                contact.PhoneNumbers().Add(store->phoneKinds.Kinds()[kind]->Uid(), "(416) 555-1234",
                                           "", false);
            // Even numbers get one address and odd ones two, 75,000 in all.
            for (uint32 kind = 0; kind <= number % 2; ++kind) {
                pimAddress& address =
                    *contact.Addresses().Add(store->addressKinds.Kinds()[kind]->Uid());
                address.SetStreet1("120 Harbour Street");
                address.SetCity("Toronto");
                address.SetState("Ontario");
                address.SetCountry("Canada");
                address.SetPostalCode("M5J 2N8");
            }
        }
        table->UpdateAllContactColumns();
    }
    // Runs before the members are destroyed, so that the views go while the store and the
    // application still stand.
    ~FullStore() { delete table->Container(); }

    driver::RunningApplication application;
    RunningStore store;
    ContactTable* table =
        new ContactTable(store.Context(), BRect(0, 0, 800, 600), "table", B_FOLLOW_ALL, true);
};

} // namespace

// Saving the kinds of address rebuilds their columns in one pass over the rows.
LIMIT(renamed_kind_in_exchanges, 0.2) {
    FullStore full;
    full.table->ListContacts();
    const auto rename = [&] {
        const ContactData lock;
        pimAddressLocation& kind = *ContactData::data->addressKinds.Kinds().First();
        // Switching between two names makes each round a real change.
        kind.SetName(kind.Name() == "Home" ? "Private" : "Home");
        full.table->UpdateContactColumns(NOTIFY_ADDRESS);
    };
    return ThreadSeconds(rename, 3) / ExchangeSeconds(kContacts);
}
