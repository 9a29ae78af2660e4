/*
 * Adds kinds of telephone number and finds them by name, type or default mark.
 */
#include "model/records/pimPhoneLocaleList.h"

#include "model/records/ListSearch.h"

pimPhoneLocale* pimPhoneLocaleList::Create(const char* name, pimPhoneLocale::PhoneType type) {
    auto* kind = new pimPhoneLocale(name);
    kind->SetType(type);
    kind->SetUid(NextUid());
    // The search leaves the cursor on the first kind of the type, and `InsertAfter` goes by that
    // cursor. With voice kinds A and B before a fax kind, a new voice kind C gives A, C, B, fax.
    // `SetTo` needs such runs to show one heading for each type.
    if (FindIf([=](const pimPhoneLocale& other) { return other.Type() == type; }))
        InsertAfter(kind);
    else
        Insert(kind);
    return kind;
}

pimPhoneLocale* pimPhoneLocaleList::Find(const char* name) const {
    return FirstNamed(*this, name);
}

pimPhoneLocale* pimPhoneLocaleList::FindByType(const char* name, pimPhoneLocale::PhoneType type,
                                               bool ignoreCase) const {
    return FirstMatch(*this, [=](const pimPhoneLocale& kind) {
        return kind.Type() == type && kind.Name().Compare(name, ignoreCase) == 0;
    });
}

pimPhoneLocale* pimPhoneLocaleList::FindDefault(pimPhoneLocale::PhoneType type) const {
    return FirstMatch(
        *this, [=](const pimPhoneLocale& kind) { return kind.Type() == type && kind.Default(); });
}
