#pragma once

#include "model/records/pimProperty.h"
#include "platform/interface/lists/BListItem.h"

/// Where a property is defined.
enum PropertyCategory : int16 {
    kApplicationProperty = 1,
    kDatabaseProperty = 2,
    kContactProperty = 3,
};

/// A row of the property outline: a group at the top level, or a property under one.
class PropertyListItem : public BListItem, public pimProperty {
public:
    PropertyListItem() = default;
    PropertyListItem(uint32 parentUid, uint32 uid) : pimProperty(parentUid, uid) {}
    explicit PropertyListItem(const pimProperty& property);
    PropertyListItem& operator=(const pimProperty& property);

    bool IsGroup() const { return OutlineLevel() == 0; }
    bool RemoveAllowed() const { return Category() != kApplicationProperty; }
    bool RenameAllowed() const { return RemoveAllowed(); }
    bool InsertAllowed() const { return RemoveAllowed() && IsGroup(); }
    bool PropertiesAllowed() const { return RemoveAllowed() && !IsGroup(); }

    void DrawItem(BView* owner, BRect frame, bool complete = false) override;
    void Update(BView* owner, const BFont* font) override;
};
