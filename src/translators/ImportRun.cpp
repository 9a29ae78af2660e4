/*
 * Adds imported groups and categories to the shared lists and puts off storing them until the end.
 * An `ImportRun` gathers the lists it changed, and its destructor reports each to the current
 * `HeldLists`, or stores and announces it when there is none. `HeldLists` archives the lists at
 * its start and, at its own end, stores or restores those reported. A run inside a hold must
 * therefore end before the hold does.
 */
#include "translators/ImportRun.h"

#include "model/context/FormatContext.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "platform/app/BMessage.h"

#include <algorithm>
#include <utility>

namespace {

void StoreAndAnnounce(const FormatContext& context, const SharedData& settings) {
    context.store(settings);
    settings.Notify();
}

} // namespace

ImportRun::~ImportRun() {
    for (SharedData* settings : m_changed) {
        if (HeldLists::s_current)
            HeldLists::s_current->Changed(*settings);
        else
            StoreAndAnnounce(m_context, *settings);
    }
}

uint32 ImportRun::GroupUid(const LibString& name) {
    if (name.IsEmpty())
        return 0;
    SharedGroupsData& settings = m_context.groups;
    // Filled on first use, to save a search of the groups for each record. Of two groups with the
    // same name, `try_emplace` keeps the first.
    if (m_groups.empty()) {
        for (const pimGroup* group : settings.Groups())
            m_groups.try_emplace(group->Name(), group->Uid());
    }
    // A new entry holds 0 until the created group's uid replaces it, so the next record with this
    // name gets the same group.
    const auto [entry, isNew] = m_groups.try_emplace(name);
    if (isNew) {
        pimGroup* group = settings.Groups().Create();
        group->SetName(name);
        entry->second = group->Uid();
        Changed(settings);
    }
    return entry->second;
}

void ImportRun::AddCategory(const LibString& category) {
    if (category.IsEmpty())
        return;
    SharedCategoryData& settings = m_context.categories;
    const LibStringList& categories = std::as_const(settings).Strings();
    // `categories` refers to the live list, so a changed size after `Add` shows that the category
    // was new. A known one leaves the list unmarked, and nothing is stored for it.
    const int32 before = categories.Size();
    settings.Add(category, true);
    if (categories.Size() != before)
        Changed(settings);
}

void ImportRun::Changed(SharedData& settings) {
    if (std::ranges::find(m_changed, &settings) == m_changed.end())
        m_changed.push_back(&settings);
}

struct HeldLists::Saved {
    SharedData* settings;
    BMessage before;
    bool changed = false;
};

HeldLists::HeldLists(const FormatContext& context) : m_context(context) {
    // Every list that a translator may change while it reads.
    for (SharedData* settings : std::initializer_list<SharedData*>{
             &context.groups, &context.categories, &context.addressKinds, &context.emailKinds,
             &context.phoneKinds}) {
        Saved& saved = m_saved.emplace_back(settings);
        settings->Archive(saved.before);
    }
    s_current = this;
}

HeldLists::~HeldLists() {
    // Cleared first, so that a run ending while the lists are announced would store its own
    // changes instead of reporting to a hold that is going away.
    s_current = nullptr;
    for (Saved& saved : m_saved) {
        if (saved.changed && m_keep)
            StoreAndAnnounce(m_context, *saved.settings);
        else if (saved.changed)
            saved.settings->Restore(saved.before);
    }
}

void HeldLists::Changed(SharedData& settings) {
    const auto saved = std::ranges::find(m_saved, &settings, &Saved::settings);
    // A list that was not saved cannot go back, so it is not held.
    if (saved == m_saved.end())
        StoreAndAnnounce(m_context, settings);
    else
        saved->changed = true;
}
