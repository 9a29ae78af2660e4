#pragma once

#include "translators/KindRowsPanel.h"
#include "translators/people/pimTranslatorPeople.h"

/// The order of a person file's name, and the kinds that its attributes stand for.
class PrefTransPeopleView : public KindRowsPanel<pimTranslatorPeople> {
public:
    PrefTransPeopleView(const FormatContext& context, const char* key, const char* label);

    bool Validate() override;
    /// Marks the first item of every menu.
    void SetDefault() override;

    void SetTo(pimTranslatorPeople& translator) override;
    void SetFrom(pimTranslatorPeople& translator) override;

private:
    LibMenuButton* m_nameOrder;
};
