/*
 * Holds the contact groups as a named setting, which callers read or edit in place.
 */
#pragma once

#include "model/records/pimGroupList.h"
#include "model/settings/SharedData.h"

/// The groups that contacts can belong to.
class SharedGroupsData : public SharedData {
public:
    // One constructor is enough, as the default list is empty too.
    explicit SharedGroupsData(uint32 notifyCode = 0) : SharedData("groups", notifyCode) {}

    const pimGroupList& Groups() const { return m_groups; }
    pimGroupList& Groups() { return m_groups; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;

private:
    pimGroupList m_groups;
};
