/*
 * Compares loading and applying a card in a store of 50,000 contacts with doing so among 100.
 */
#include "Limit.h"

#include "card/OpenCard.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "support/driver/Driver.h"
#include "support/store/RunningStore.h"

LIMIT(card_open_and_apply_50000_against_100, 1.5) {
    OpenCard open;
    const auto secondsAmong = [&](uint32 count) {
        open.store.Locked([&] {
            while (open.store->contacts.LastUid() < count)
                open.store->contacts.Create();
        });
        // The attached contact is the last of the list, where a search would take longest.
        pimContact contact = ContactWithEveryPart();
        contact.Attachments().Add(count)->SetAttachedKind(KIND_CONTACT);
        return Seconds([&] {
            for (int round = 0; round < 20; ++round) {
                open.Load(contact);
                open.card->PostMessage(MSG_CARD_APPLY);
                driver::WaitForQuiet();
            }
            open.TakeMessages();
        });
    };
    // Measured first and in a statement of its own, because the store only grows: once it holds
    // 50,000 contacts, the small case can no longer be had.
    const double few = secondsAmong(100);
    return secondsAmong(50'000) / few;
}
