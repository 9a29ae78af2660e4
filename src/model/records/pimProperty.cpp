#include "model/records/pimProperty.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int32 kTextLength = 32;
constexpr float kNumericLimit = 32000;

/// 0 for what no int32 can hold.
int32 WholeNumber(float value) {
    return std::fabs(value) < 0x1p31f ? static_cast<int32>(value) : 0;
}

} // namespace

pimProperty& pimProperty::operator=(const pimProperty& other) {
    m_parentUid = other.m_parentUid;
    m_uid = other.m_uid;
    m_category = other.m_category;
    m_type = other.m_type;
    m_groupName = other.m_groupName;
    m_label = other.m_label;
    m_value = other.m_value;
    m_settings = other.m_settings;
    m_frame = other.m_frame;
    m_div = other.m_div;
    m_auid = other.m_auid;
    UpdateDisplayText();
    return *this;
}

void pimProperty::SetType(int16 type) {
    const auto offer = [this](std::initializer_list<const char*> choices) {
        for (const char* choice : choices)
            m_settings.AddString("choice", choice);
        m_value = *choices.begin();
    };

    m_type = type;
    m_settings.MakeEmpty();
    switch (type) {
    case kText:
        m_settings.AddInt32("length", kTextLength);
        break;
    case kNumeric:
        m_settings.AddInt16("places", 1);
        m_settings.AddFloat("min", -kNumericLimit);
        m_settings.AddFloat("max", kNumericLimit);
        m_settings.AddString("prefix", "");
        m_settings.AddString("suffix", "");
        m_value = "0.0";
        break;
    case kTime:
        m_value = "12:00";
        break;
    case kBoolean:
        offer({"Yes", "No"});
        break;
    case kChoice:
        offer({"Choice 1", "Choice 2", "Choice 3"});
        break;
    default:
        break;
    }
    UpdateDisplayText();
}

void pimProperty::SetValue(const char* text) {
    m_value = text;
    UpdateDisplayText();
}

void pimProperty::SetValue(double number, const char* text) {
    if (m_type != kNumeric)
        return;
    if (text)
        m_value = text;
    else
        m_value.Formatted("%.*f", m_settings.FindInt16("places"), number);
    UpdateDisplayText();
}

void pimProperty::UpdateDisplayText() {
    const char* prefix = m_settings.FindString("prefix");
    const char* suffix = m_settings.FindString("suffix");
    if (m_type == kNumeric && prefix && suffix)
        m_displayText.Formatted("%s%s%s", prefix, m_value.String(), suffix);
    else
        m_displayText = m_value;
}

void pimProperty::Restore(const BMessage& archive, int32 index) {
    if (archive.FindInt32("puid", index, &m_parentUid) == B_OK)
        m_uid = static_cast<uint32>(archive.FindInt32("uid", index));
    m_groupName = archive.FindString("tier", index);
    archive.FindInt16("cat", index, &m_category);
    archive.FindInt16("type", index, &m_type);
    m_label = archive.FindString("label", index);
    m_value = archive.FindString("value", index);
    archive.FindMessage("settings", index, &m_settings);
    archive.FindRect("frame", index, &m_frame);
    if (float div = 0; archive.FindFloat("div", index, &div) == B_OK)
        m_div = WholeNumber(div);
    m_auid = archive.FindInt32("auid", index);
}

void pimProperty::Archive(BMessage& archive) const {
    archive.AddInt32("puid", static_cast<int32>(m_parentUid));
    archive.AddInt32("uid", static_cast<int32>(m_uid));
    archive.AddString("tier", m_groupName.View());
    archive.AddInt16("cat", m_category);
    archive.AddInt16("type", m_type);
    archive.AddString("label", m_label.View());
    archive.AddString("value", m_value.View());
    archive.AddMessage("settings", &m_settings);
    archive.AddRect("frame", m_frame);
    archive.AddFloat("div", static_cast<float>(m_div));
    archive.AddInt32("auid", m_auid);
}

void pimProperty::PrintToStream() const {
    std::fprintf(stderr,
                 "Property: uid %" PRId32 "/%" PRId32
                 ", cat %d, type %d, label (%s/%s), value (%s), auid %" PRId32 "\n",
                 static_cast<int32>(m_parentUid), static_cast<int32>(m_uid), m_category, m_type,
                 m_groupName.String(), m_label.String(), m_value.String(), m_auid);
    m_settings.PrintToStream();
}
