#include "translators/ImportRun.h"

#include "model/settings/SharedCategoryData.h"
#include "model/settings/SharedGroupsData.h"
#include "model/store/ContactDataLooper.h"

#include <algorithm>
#include <utility>

ImportRun::~ImportRun() {
    for (const SharedData* settings : m_changed) {
        ContactData::data->StorePreference(*settings);
        settings->Notify();
    }
}

uint32 ImportRun::GroupUid(const LibString& name) {
    if (name.IsEmpty())
        return 0;
    SharedGroupsData& settings = ContactData::data->groups;
    if (m_groups.empty()) {
        for (const pimGroup* group : settings.Groups())
            m_groups.try_emplace(group->Name(), group->Uid());
    }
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
    SharedCategoryData& settings = ContactData::data->categories;
    const LibStringList& categories = std::as_const(settings).Strings();
    const int32 before = categories.Size();
    settings.Add(category, true);
    if (categories.Size() != before)
        Changed(settings);
}

void ImportRun::Changed(SharedData& settings) {
    if (std::ranges::find(m_changed, &settings) == m_changed.end())
        m_changed.push_back(&settings);
}
