#pragma once

#include "foundation/text/LibString.h"
#include "platform/app/BMessage.h"

/// A field that the user has defined, with its value as text.
class pimProperty {
public:
    static constexpr int16 kNoType = 0;
    static constexpr int16 kText = 1; ///< Setting: int32 "length".
    static constexpr int16 kNumeric =
        2; ///< int16 "places", float "min", "max"; "prefix", "suffix".
    static constexpr int16 kDate = 3;
    static constexpr int16 kTime = 4;
    static constexpr int16 kBoolean = 5; ///< Two "choice" strings.
    static constexpr int16 kChoice = 6;  ///< Any number of "choice" strings.

    static constexpr int16 kDefaultCategory = 2;

    pimProperty() = default;
    pimProperty(uint32 parentUid, uint32 uid) : m_parentUid(parentUid), m_uid(uid) {}
    pimProperty(const pimProperty& other) { *this = other; }
    virtual ~pimProperty() = default;
    pimProperty& operator=(const pimProperty& other);

    /// The uid of the group that the property belongs to.
    uint32 ParentUid() const { return m_parentUid; }
    void SetParentUid(uint32 uid) { m_parentUid = uid; }
    uint32 Uid() const { return m_uid; }
    void SetUid(uint32 uid) { m_uid = uid; }
    const LibString& GroupName() const { return m_groupName; }
    void SetGroupName(const char* text) { m_groupName = text; }
    int16 Category() const { return m_category; }
    void SetCategory(int16 category) { m_category = category; }
    const LibString& Label() const { return m_label; }
    void SetLabel(const char* text) { m_label = text; }

    int16 Type() const { return m_type; }
    /// Also replaces the settings, and for most types the value, by the type's initial ones.
    void SetType(int16 type);
    /// Leaves settings and value alone.
    void SetTypeOnly(int16 type) { m_type = type; }
    BMessage& Settings() { return m_settings; }
    const BMessage& Settings() const { return m_settings; }

    const LibString& Value() const { return m_value; }
    void SetValue(const char* text);
    /// For numeric properties only. Without a text the number is written with the set places.
    void SetValue(double number, const char* text);
    /// The value with a number's prefix and suffix. Setting the value and copying make it anew;
    /// restoring and changing the settings do not.
    const LibString& DisplayText() const { return m_displayText; }

    BRect Frame() const { return m_frame; }
    void SetFrame(BRect frame) { m_frame = frame; }
    int32 Div() const { return m_div; }
    void SetDiv(int32 div) { m_div = div; }
    int32 Auid() const { return m_auid; }
    void SetAuid(int32 auid) { m_auid = auid; }

    void Restore(const BMessage& archive, int32 index = 0);
    void Archive(BMessage& archive) const;
    void PrintToStream() const;

    bool operator==(const pimProperty& other) const {
        return m_label == other.m_label && m_type == other.m_type;
    }
    bool operator>(const pimProperty& other) const {
        return m_label > other.m_label && m_type > other.m_type;
    }

private:
    void UpdateDisplayText();

    uint32 m_parentUid = 0;
    uint32 m_uid = 0;
    int16 m_category = kDefaultCategory;
    int16 m_type = kNoType;
    LibString m_groupName;
    LibString m_label;
    LibString m_value;
    LibString m_displayText;
    BMessage m_settings;
    BRect m_frame{0, 0, -1, -1};
    int32 m_div = 200;
    int32 m_auid = 0;
};
