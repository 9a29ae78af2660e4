#pragma once

#include "card/properties/PropertyView.h"

class LibTextView;

/// One choice a line.
class PropertyChoiceView : public PropertyView {
public:
    explicit PropertyChoiceView(BRect frame);

    void SetProperty(const BMessage& settings) override;
    bool GetProperty(BMessage& settings) override;

private:
    LibTextView* m_choices;
};
