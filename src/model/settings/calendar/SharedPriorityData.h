#pragma once

#include "foundation/LinkList.h"
#include "model/settings/SharedData.h"
#include "model/settings/calendar/Priority.h"

/// The priorities. An event holds the position of its priority in this list.
class SharedPriorityData : public SharedData {
public:
    /// A scratch copy, which starts empty.
    SharedPriorityData();
    explicit SharedPriorityData(uint32 notifyCode);

    const LinkList<Priority>& Priorities() const { return m_priorities; }
    LinkList<Priority>& Priorities() { return m_priorities; }
    void Add(const char* label, bool isDefault = false);

    /// -1 when no label is spelt exactly so.
    int32 FindIndex(const char* label) const;
    /// Empty for a position outside the list.
    LibString LabelAt(int32 index) const;
    /// The last priority that is marked as the default, or -1.
    int32 DefaultIndex() const;

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;

private:
    LinkList<Priority> m_priorities;
};
