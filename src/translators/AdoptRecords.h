#pragma once

#include "model/records/pimUids.h"

class ProgressWin;
class pimObjects;

// These move imported records into a master list, under new uids. The caller holds the store lock,
// and afterwards updates the views and asks for the records to be saved.

struct AdoptedRecords {
    pimUids added;
    /// Contacts that the file held before, and that are now marked as deleted.
    pimUids replaced;
    /// False when the user cancelled; the rest is still in the imported list.
    bool complete = true;
};

/// Settles each duplicate as the translator settings say, which may mean waiting for the user.
/// A contact's numbers, e-mail addresses and addresses of one kind are spread over free kinds,
/// unless the file named the kinds itself (`pimTranslator::KeepsKinds`).
AdoptedRecords AdoptContacts(pimObjects& imported, ProgressWin* progress, bool keepKinds = false);
AdoptedRecords AdoptEvents(pimObjects& imported, ProgressWin* progress);
