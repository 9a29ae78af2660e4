#include "translators/SpreadKinds.h"

#include "model/records/pimContact.h"
#include "model/settings/SharedAddressLocationData.h"
#include "model/settings/SharedEmailAccountData.h"
#include "model/settings/SharedPhoneLocaleData.h"
#include "model/store/ContactDataLooper.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

/// A second home number is better filed under "Home Office", and a second portable one under
/// "Automobile", the kind made after it, than under the first free one.
bool IsBetter(const auto& kind, const auto& chosen, const auto& own) {
    const std::string_view name = own.Name().View();
    const auto isNamedAfter = [word = name.substr(0, name.find(' '))](const auto& other) {
        return other.Name().View().starts_with(word);
    };
    if (isNamedAfter(kind) != isNamedAfter(chosen))
        return isNamedAfter(kind);
    // The distance after the own kind in the order in which the kinds were made.
    const auto after = [&own](const auto& other) { return other.Uid() - own.Uid(); };
    return after(kind) < after(chosen);
}

/// `kindOf` and `setKind` reach an item's kind; `isAlike` says whether two kinds are of one type.
template <typename Items, typename Kinds>
void Spread(Items& items, const Kinds& kinds, auto kindOf, auto setKind, auto isAlike) {
    std::vector<uint32> used;
    std::vector<std::remove_cvref_t<decltype(*items.begin())>> further;
    for (auto* item : items) {
        if (std::ranges::count(used, kindOf(*item)) == 0)
            used.push_back(kindOf(*item));
        else
            further.push_back(item);
    }
    for (auto* item : further) {
        const auto* own = kinds.FindByUid(kindOf(*item));
        if (!own)
            continue;
        const auto* chosen = decltype(own)(nullptr);
        for (const auto* kind : kinds) {
            if (std::ranges::count(used, kind->Uid()) != 0 || !isAlike(*own, *kind))
                continue;
            if (!chosen || IsBetter(*kind, *chosen, *own))
                chosen = kind;
        }
        if (chosen) {
            setKind(*item, chosen->Uid());
            used.push_back(chosen->Uid());
        }
    }
}

} // namespace

void SpreadKinds(pimContact& contact) {
    const ContactDataLooper& store = *ContactData::data;
    const auto uid = [](const pimObject& item) { return item.Uid(); };
    const auto setUid = [](pimObject& item, uint32 kind) { item.SetUid(kind); };
    const auto any = [](const auto&, const auto&) { return true; };
    Spread(contact.PhoneNumbers(), store.phoneKinds.Kinds(), uid, setUid,
           [](const pimPhoneLocale& own, const pimPhoneLocale& other) {
               return own.Type() == other.Type();
           });
    Spread(contact.Addresses(), store.addressKinds.Kinds(), uid, setUid, any);
    Spread(
        contact.Emails(), store.emailKinds.Kinds(),
        [](const pimEmail& email) { return email.Account(); },
        [](pimEmail& email, uint32 kind) { email.SetAccount(kind); }, any);
}
