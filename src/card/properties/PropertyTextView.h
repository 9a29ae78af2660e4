#pragma once

#include "card/properties/PropertyView.h"

class LibEditInt;

class PropertyTextView : public PropertyView {
public:
    explicit PropertyTextView(BRect frame);

    void SetProperty(const BMessage& settings) override;
    bool GetProperty(BMessage& settings) override;

private:
    LibEditInt* m_length;
};
