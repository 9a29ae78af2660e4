/*
 * Adds addresses to a contact's list and picks them out by account, by default flag or by a shared
 * address. The searches pass small tests to the shared list helpers and give null when nothing
 * fits.
 */
#include "model/records/pimEmailList.h"

#include "model/records/ListSearch.h"

namespace {

pimEmail* FirstOfAccount(const pimEmailList& list, uint32 account) {
    return FirstMatch(list, [=](const pimEmail& email) { return email.Account() == account; });
}

} // namespace

pimEmail* pimEmailList::Add(uint32 account, const char* address, bool isDefault) {
    auto* email = new pimEmail(account);
    email->SetAddress(address);
    email->SetDefault(isDefault);
    Insert(email);
    return email;
}

pimEmail* pimEmailList::FindByAccount(uint32 account, bool create) {
    pimEmail* email = FirstOfAccount(*this, account);
    // The condition is `!email && create`, so an address already there is returned whatever
    // `create` says.
    return !email && create ? Add(account, "", false) : email;
}

const pimEmail* pimEmailList::FindByAccount(uint32 account) const {
    return FirstOfAccount(*this, account);
}

pimEmail* pimEmailList::ShownOfAccount(uint32 account) const {
    return ShownMatch(
        *this, [&](const pimEmail& email) { return email.Account() == account; },
        [](const pimEmail& email) { return email.Default(); },
        [](const pimEmail& email) { return !email.Address().IsEmpty(); });
}

pimEmail* pimEmailList::FindDefault(int32 index) const {
    // With defaults at positions 1 and 3, index 1 gives the one at position 3.
    return NthMatch(*this, index, [](const pimEmail& email) { return email.Default(); });
}

bool pimEmailList::HasAnyAddresses(const pimEmailList& other) const {
    for (const pimEmail* ours : *this) {
        for (const pimEmail* theirs : other) {
            // The empty test keeps two blank entries from passing as a shared address.
            if (!ours->Address().IsEmpty() && ours->Address() == theirs->Address())
                return true;
        }
    }
    return false;
}
