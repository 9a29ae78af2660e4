#include "translators/mail/PrefTransMailView.h"

#include "platform/interface/controls/BCheckBox.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "translators/MenuColumn.h"

PrefTransMailView::PrefTransMailView(const FormatContext& context, const char* key,
                                     const char* label)
    : TranslatorPanelFor(context, key, label), m_email(BuildEmailMenu()),
      m_attach(AppendBox("attach_email", "Attach e-mail with contact")),
      m_vcard(AppendBox("process_vcard", "Set contact from any attached vCard")) {}

KindMenu* PrefTransMailView::BuildEmailMenu() {
    LibMenuButton* menu = AppendMenu(*this, "email", "E-mail", 60, 175);
    return AddKindMenu(menu->MenuField(), KindMenu::kEmails, kMappingChanged);
}

BCheckBox* PrefTransMailView::AppendBox(const char* name, const char* label) {
    const float top = ChildAt(CountChildren() - 1)->Frame().bottom + 3;
    return Adopt(
        new BCheckBox({10, top, 290, top + 16}, name, label, new BMessage(kMappingChanged)));
}

void PrefTransMailView::MessageReceived(BMessage* message) {
    if (message->what == kMappingChanged)
        Dirty(true);
}

void PrefTransMailView::SetTo(pimTranslatorMail& translator) {
    m_email->Show(translator.Email());
    m_attach->SetValue(translator.AttachEmail());
    m_vcard->SetValue(translator.ProcessVcard());
}

void PrefTransMailView::SetFrom(pimTranslatorMail& translator) {
    translator.SetEmail(m_email->Uid());
    translator.SetAttacheEmail(m_attach->Value() == B_CONTROL_ON);
    translator.SetProcessVcard(m_vcard->Value() == B_CONTROL_ON);
}
