#pragma once

#include "card/properties/PropertyView.h"

class LibEditEntry;
class LibEditInt;
class LibEditReal;

class PropertyNumericView : public PropertyView {
public:
    explicit PropertyNumericView(BRect frame);

    void SetDecimalSeparator(char separator);
    void SetProperty(const BMessage& settings) override;
    bool GetProperty(BMessage& settings) override;

private:
    LibEditInt* m_places;
    LibEditEntry* m_prefix;
    LibEditEntry* m_suffix;
    LibEditReal* m_minimum;
    LibEditReal* m_maximum;
};
