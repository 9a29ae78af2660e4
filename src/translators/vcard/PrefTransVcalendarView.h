#pragma once

#include "translators/TranslatorPanel.h"
#include "translators/vcard/pimTranslatorVcalendar.h"

class BCheckBox;

/// Whether each of the two kinds of reminder is read and written.
class PrefTransVcalendarView : public TranslatorPanelFor<pimTranslatorVcalendar> {
public:
    PrefTransVcalendarView(const FormatContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;

    void SetTo(pimTranslatorVcalendar& translator) override;
    void SetFrom(pimTranslatorVcalendar& translator) override;

private:
    BCheckBox* AddBox(float top, const char* name, const char* label);

    BCheckBox* m_audio;
    BCheckBox* m_alert;
};
