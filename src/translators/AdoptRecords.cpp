/*
 * Moves records one at a time from the front of an imported list into a master list. For contacts,
 * SettleDuplicate first decides whether an existing one gives way, and a cancel ends the loop;
 * events go in without such a check. Both paths end in AdoptFirst, which unlinks the record, and
 * that is what brings the loops to an end.
 */
#include "translators/AdoptRecords.h"

#include "model/context/FormatContext.h"
#include "model/records/pimObjects.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "translators/RecordProgress.h"
#include "translators/pimTranslatorManager.h"
#include "translators/windows/ReplaceContactAlert.h"

namespace {

/// Moves the first imported record.
template <typename List>
void AdoptFirst(pimObjects& imported, List& masterList, std::vector<uint32>& added) {
    imported.First();
    auto* record = static_cast<typename List::Record*>(imported.UnLinkNext());
    // The record gets its new uid before it enters the master list, and the same uid is then
    // reported in added.
    record->SetUid(masterList.NextUid());
    masterList.Insert(record);
    added.push_back(record->Uid());
}

/// False when the user cancels. `toReplace` stays null when the contact goes beside the others.
bool SettleDuplicate(const FormatContext& context, const pimContact& contact,
                     pimContact*& toReplace) {
    const pimTranslatorManager& registry = pimTranslatorManager::Of(context);
    if (!registry.Check())
        return true;
    SharedContactList& contacts = context.contacts;
    const auto [byFirst, byLast, byEmail] = registry.DuplicateCriteria();

    // Nobody is asked, so Ann Lee must not take the place of Joanne Leeson.
    if (registry.Collisions() == pimTranslatorManager::kReplace) {
        toReplace = contacts.FindEqual(contact, byFirst, byLast, byEmail);
        return true;
    }

    pimContact* similar = contacts.Find(contact, byFirst, byLast, byEmail);
    if (!similar)
        return true;
    const int32 answer = (new ReplaceContactAlert(context, similar, &contact))->Go();
    if (answer == ReplaceContactAlert::kReplace)
        toReplace = similar;
    // Any answer other than these two counts as a cancel.
    return answer == ReplaceContactAlert::kReplace || answer == ReplaceContactAlert::kIgnore;
}

} // namespace

AdoptedRecords AdoptContacts(const FormatContext& context, pimObjects& imported,
                             ProgressWin* progress) {
    SharedContactList& contacts = context.contacts;
    // Taken before the loop, to tell old contacts from those added in this run. If it is 40 and a
    // later duplicate replaces contact 41, that one is marked as deleted but not listed in
    // replaced.
    const uint32 lastOldUid = contacts.LastUid();
    AdoptedRecords result;
    result.added.reserve(static_cast<size_t>(imported.Size()));
    while (const auto* contact = static_cast<pimContact*>(imported.First())) {
        AdvanceProgress(progress, *contact);
        pimContact* toReplace = nullptr;
        // Settled while the contact is still outside the master list, so the search cannot match
        // the contact itself. After a cancel it therefore remains in the imported list too.
        result.complete = SettleDuplicate(context, *contact, toReplace);
        if (!result.complete)
            break;
        if (toReplace) {
            toReplace->SetFlags(pimObject::kDeleted);
            if (toReplace->Uid() <= lastOldUid)
                result.replaced.push_back(toReplace->Uid());
        }
        AdoptFirst(imported, contacts, result.added);
    }
    return result;
}

AdoptedRecords AdoptEvents(const FormatContext& context, pimObjects& imported,
                           ProgressWin* progress) {
    AdoptedRecords result;
    result.added.reserve(static_cast<size_t>(imported.Size()));
    while (const pimObject* event = imported.First()) {
        AdvanceProgress(progress, *event);
        AdoptFirst(imported, context.events, result.added);
    }
    return result;
}
