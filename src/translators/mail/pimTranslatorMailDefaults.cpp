#include "translators/FactoryKinds.h"
#include "translators/mail/pimTranslatorMail.h"

// Without a kind of that name the first of the list takes the sender, as before.
void pimTranslatorMail::SetDefault() {
    if (const uint32 kind = EmailKindNamed(Context(), "Home"); kind != 0)
        SetEmail(kind);
}
