#include "model/settings/calendar/SharedPriorityData.h"

#include "platform/app/BMessage.h"

namespace {

constexpr char kName[] = "priority";

} // namespace

SharedPriorityData::SharedPriorityData() : SharedData(kName, 0) {}

SharedPriorityData::SharedPriorityData(uint32 notifyCode) : SharedData(kName, notifyCode) {
    SharedPriorityData::SetDefault();
}

void SharedPriorityData::Add(const char* label, bool isDefault) {
    m_priorities.Insert(new Priority(label, isDefault));
}

int32 SharedPriorityData::FindIndex(const char* label) const {
    int32 index = 0;
    for (const Priority* priority : m_priorities) {
        if (priority->Label() == label)
            return index;
        ++index;
    }
    return -1;
}

LibString SharedPriorityData::LabelAt(int32 index) const {
    int32 position = 0;
    for (const Priority* priority : m_priorities) {
        if (position++ == index)
            return priority->Label();
    }
    return {};
}

int32 SharedPriorityData::DefaultIndex() const {
    int32 found = -1;
    int32 index = 0;
    for (const Priority* priority : m_priorities) {
        if (priority->IsDefault())
            found = index;
        ++index;
    }
    return found;
}

void SharedPriorityData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    for (const Priority* priority : m_priorities)
        priority->Archive(archive);
}

void SharedPriorityData::Restore(const BMessage& archive) {
    m_priorities.Clear();
    for (int32 index = 0; const char* label = archive.FindString("label", index); ++index)
        Add(label, archive.FindBool("default", index));
}

void SharedPriorityData::SetDefault() {
    m_priorities.Clear();
    Add("Urgent");
    Add("High");
    Add("Medium", true);
    Add("Low");
}
