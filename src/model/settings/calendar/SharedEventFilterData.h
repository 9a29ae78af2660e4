#pragma once

#include "model/events/pimEventFilterList.h"
#include "model/settings/SharedData.h"

/// The calendar's status filters, and the one in use.
class SharedEventFilterData : public SharedData {
public:
    /// A scratch copy, which starts empty.
    SharedEventFilterData();
    explicit SharedEventFilterData(uint32 notifyCode);

    const pimEventFilterList& Filters() const { return m_filters; }
    pimEventFilterList& Filters() { return m_filters; }

    /// Null when there is none, also after the current filter has left the list.
    const pimEventFilter* Current() const;
    /// A filter of the list, or null.
    void SetCurrent(const pimEventFilter* filter);

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;

private:
    pimEventFilterList m_filters;
    LibString m_currentName;
};
