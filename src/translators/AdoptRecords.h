#pragma once

#include "platform/support/Types.h"

#include <vector>

struct FormatContext;
class ProgressWin;
class pimObjects;

// These move imported records into a master list, under new uids. The caller holds the store lock,
// and afterwards updates the views and asks for the records to be saved.

struct AdoptedRecords {
    std::vector<uint32> added;
    /// Contacts that the file held before, and that are now marked as deleted.
    std::vector<uint32> replaced;
    /// False when the user cancelled; the rest is still in the imported list.
    bool complete = true;
};

/// Settles each duplicate as the translator settings say, which may mean waiting for the user.
/// Every number, e-mail address and address keeps the kind that its file gave it, also beside
/// another of that kind.
AdoptedRecords AdoptContacts(const FormatContext& context, pimObjects& imported,
                             ProgressWin* progress);
AdoptedRecords AdoptEvents(const FormatContext& context, pimObjects& imported,
                           ProgressWin* progress);
