/*
 * Builds the built-in property definitions in code at each reset, while the user's own go to and
 * from the archive.
 */
#include "model/settings/kinds/SharedPropertyData.h"

#include "foundation/time/LibTime.h"

void SharedPropertyData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    m_userDefined.Archive(archive);
}

void SharedPropertyData::Restore(const BMessage& archive) {
    m_userDefined.Restore(archive);
}

void SharedPropertyData::SetDefault() {
    m_builtIn.Clear();
    m_userDefined.Clear();

    pimProperty& sex = AddBuiltIn(1, 1, "Characteristics", pimProperty::kChoice, "Sex");
    // Drops what the settings held, so that the two choices added next are the only ones.
    sex.Settings().MakeEmpty();
    sex.Settings().AddString("choice", "Male");
    sex.Settings().AddString("choice", "Female");
    sex.SetValue("Male");

    AddBuiltIn(1, 2, "Characteristics", pimProperty::kDate, "Birthday").SetValue("");

    pimProperty& zone = AddBuiltIn(2, 3, "Location", pimProperty::kNumeric, "Time Zone");
    BMessage& settings = zone.Settings();
    // Adding to a BMessage name that exists appends a second value instead of replacing the first,
    // so the old values are removed before the new ones are added.
    for (const char* key : {"places", "min", "max", "suffix"})
        settings.RemoveName(key);
    settings.AddInt16("places", 1);
    settings.AddFloat("min", -24);
    settings.AddFloat("max", 24);
    settings.AddString("suffix", " Hours");
    zone.SetValue(LibTime::TimeZone(LibTime::kInHours), nullptr);
}

// Inserts the property before the callers fill in its settings and value, which they do through
// the returned reference.
pimProperty& SharedPropertyData::AddBuiltIn(uint32 parentUid, uint32 uid, const char* group,
                                            int16 type, const char* label) {
    auto* property = new pimProperty(parentUid, uid);
    property->SetCategory(kBuiltInCategory);
    property->SetType(type);
    property->SetGroupName(group);
    property->SetLabel(label);
    m_builtIn.Insert(property);
    return *property;
}
