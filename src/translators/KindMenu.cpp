/*
 * Fills a menu field with one of the context's three lists of kinds and translates between labels
 * and uids. Each access to a list goes through `WithSettings`, which takes the lock, picks the
 * list and runs a lambda on it. The choice is not stored here: `Show` marks a label in the field,
 * and `Uid` looks the marked label up again.
 */
#include "translators/KindMenu.h"

#include "model/context/FormatContext.h"
#include "model/records/ListSearch.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/store/ContactData.h"
#include "toolkit/widgets/menus/LibMenuField.h"

namespace {

/// Calls `use` with the settings object that holds the list, under the store lock.
auto WithSettings(const FormatContext& context, KindMenu::List list, auto use) {
    // Held until `use` has returned. The plain `auto` return type copies the result before the
    // lock is released, so no reference into the list gets out. The lists differ in type, so `use`
    // must be generic and return the same type for each.
    const ContactData lock;
    if (list == KindMenu::kAddresses)
        return use(context.addressKinds);
    if (list == KindMenu::kPhones)
        return use(context.phoneKinds);
    return use(context.emailKinds);
}

} // namespace

KindMenu::KindMenu(const FormatContext& context, LibMenuField* field, List list, uint32 command,
                   const char* leadingItem, int32 phoneType)
    : m_context(context), m_field(field), m_list(list), m_command(command),
      m_leadingItem(leadingItem), m_phoneType(phoneType) {
    Build();
}

void KindMenu::Build() {
    WithSettings(m_context, m_list, [this](const auto& settings) {
        settings.Kinds().Build(m_field, m_command, m_leadingItem, m_phoneType);
    });
}

bool KindMenu::Follows(const char* panelKey) const {
    // Null is answered before the lock is taken.
    return !panelKey || WithSettings(m_context, m_list, [=](const auto& settings) {
        return settings.Name() == panelKey;
    });
}

void KindMenu::Show(uint32 uid) {
    WithSettings(m_context, m_list, [&](const auto& settings) {
        if (const auto* kind = settings.Kinds().FindByUid(uid))
            m_field->SetText(kind->Name());
        else if (m_leadingItem)
            m_field->SetItem(0);
        else if (uid == 0)
            // The first kind is marked when the menu is filled. Left so, it would be saved as the
            // choice that the user never made.
            m_field->SetMarked(m_field->Text(), false);
    });
}

uint32 KindMenu::Uid() const {
    // The leading item has no uid of its own; its label gives 0 because no kind is found under it.
    return UidOf(m_field->Text());
}

LibString KindMenu::NameOf(uint32 uid) const {
    return WithSettings(m_context, m_list, [uid](const auto& settings) {
        const auto* kind = settings.Kinds().FindByUid(uid);
        return kind ? kind->Name() : LibString();
    });
}

uint32 KindMenu::UidOf(const char* name) const {
    return WithSettings(m_context, m_list, [name](const auto& settings) {
        const auto* kind = FirstNamed(settings.Kinds(), name);
        return kind ? kind->Uid() : 0;
    });
}
