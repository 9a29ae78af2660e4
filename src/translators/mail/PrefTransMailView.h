#pragma once

#include "translators/TranslatorPanel.h"
#include "translators/mail/pimTranslatorMail.h"

class BCheckBox;

/// What becomes of a mail's sender, of the mail itself and of a vCard that came with it.
class PrefTransMailView : public TranslatorPanelFor<pimTranslatorMail> {
public:
    PrefTransMailView(const FormatContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;
    void SetDefault() override {}

    void SetTo(pimTranslatorMail& translator) override;
    void SetFrom(pimTranslatorMail& translator) override;

private:
    KindMenu* BuildEmailMenu();
    BCheckBox* AppendBox(const char* name, const char* label);

    KindMenu* m_email;
    BCheckBox* m_attach;
    BCheckBox* m_vcard;
};
