#pragma once

#include "card/properties/PropertyView.h"

class LibEditEntry;

class PropertyBooleanView : public PropertyView {
public:
    explicit PropertyBooleanView(BRect frame);

    void SetProperty(const BMessage& settings) override;
    bool GetProperty(BMessage& settings) override;

private:
    LibEditEntry* m_on;
    LibEditEntry* m_off;
};
