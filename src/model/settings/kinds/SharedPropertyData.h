/*
 * Keeps two lists of property definitions: the built-in ones, which `SetDefault` builds and
 * callers get read-only, and the user's, which callers may edit and the archive carries.
 */
#pragma once

#include "model/records/pimPropertyList.h"
#include "model/settings/SharedData.h"

/// The definitions of custom properties. Only the user's are archived.
class SharedPropertyData : public SharedData {
public:
    static constexpr char kName[] = "property";

    // `AddBuiltIn` gives this category to each property it makes.
    static constexpr int16 kBuiltInCategory = 1;

    /// A scratch copy, which starts empty.
    SharedPropertyData() : SharedData(kName, 0) {}
    explicit SharedPropertyData(uint32 notifyCode) : SharedData(kName, notifyCode) {
        // Without this call the built-in list would stay empty, even after a restore.
        SharedPropertyData::SetDefault();
    }

    const pimPropertyList& BuiltIn() const { return m_builtIn; }
    const pimPropertyList& UserDefined() const { return m_userDefined; }
    pimPropertyList& UserDefined() { return m_userDefined; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;

private:
    pimProperty& AddBuiltIn(uint32 parentUid, uint32 uid, const char* group, int16 type,
                            const char* label);

    pimPropertyList m_builtIn;
    pimPropertyList m_userDefined;
};
