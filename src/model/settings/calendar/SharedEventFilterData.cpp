#include "model/settings/calendar/SharedEventFilterData.h"

#include "platform/app/BMessage.h"

namespace {

constexpr char kName[] = "event_filters";

} // namespace

SharedEventFilterData::SharedEventFilterData() : SharedData(kName, 0) {}

SharedEventFilterData::SharedEventFilterData(uint32 notifyCode) : SharedData(kName, notifyCode) {
    SharedEventFilterData::SetDefault();
}

const pimEventFilter* SharedEventFilterData::Current() const {
    return m_currentName.IsEmpty() ? nullptr : m_filters.Find(m_currentName);
}

void SharedEventFilterData::SetCurrent(const pimEventFilter* filter) {
    m_currentName = filter ? filter->Name() : LibString();
}

void SharedEventFilterData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    m_filters.Archive(archive);
    archive.AddString("current", Current() ? m_currentName.String() : "");
}

void SharedEventFilterData::Restore(const BMessage& archive) {
    m_filters.Restore(archive);
    SetCurrent(m_filters.Find(archive.FindString("current")));
}

void SharedEventFilterData::SetDefault() {
    m_filters.Clear();
    m_filters.Insert(new pimEventFilter("All"));
    SetCurrent(m_filters.First());
    for (const pimStatus only : kAllStatuses) {
        auto* filter = new pimEventFilter(NameOfStatus(only));
        for (const pimStatus status : kAllStatuses)
            filter->SetShown(status, status == only);
        m_filters.Insert(filter);
    }
}
