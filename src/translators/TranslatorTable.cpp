/*
 * Lists the translators and installs the function that builds a registry of them. Each call of
 * MakeRegistry() creates a new set of translators, so two registries do not share any. Both
 * Install() overloads pass such a function to SharedTranslatorData, one with a context and one
 * without.
 */
#include "model/settings/services/SharedTranslatorData.h"
#include "translators/ldif/pimTranslatorLDIF.h"
#include "translators/mail/pimTranslatorMail.h"
#include "translators/people/pimTranslatorPeople.h"
#include "translators/pimTranslatorManager.h"
#include "translators/text/pimTranslatorDelimContact.h"
#include "translators/text/pimTranslatorDelimEvent.h"
#include "translators/vcard/pimTranslatorVcalendar.h"
#include "translators/vcard/pimTranslatorVcard.h"
#include "translators/xml/pimTranslatorXmlContact.h"
#include "translators/xml/pimTranslatorXmlEvent.h"

namespace {

using TranslatorMaker = pimTranslator* (*)();

// Wraps the constructor in a function of one signature, so that different classes fit in the same
// table.
template <typename Translator>
pimTranslator* Make() {
    return new Translator;
}

// Of two translators that score a file equally, the earlier one reads it.
const std::initializer_list<TranslatorMaker> kTranslators = {
    // People files
    Make<pimTranslatorPeople>,

    // LDIF
    Make<pimTranslatorLDIF>,

    // Mail
    Make<pimTranslatorMail>,

    // vCard and vCalendar
    Make<pimTranslatorVcard>,
    Make<pimTranslatorVcalendar>,

    // Delimited text
    Make<pimTranslatorDelimContact>,
    Make<pimTranslatorDelimEvent>,

    // XML
    Make<pimTranslatorXmlContact>,
    Make<pimTranslatorXmlEvent>,
};

std::unique_ptr<TranslatorRegistry> MakeRegistry(const FormatContext* context) {
    auto registry = std::make_unique<pimTranslatorManager>();
    registry->Use(context);
    // Translators are added in table order, which is what settles a tie between equal scores.
    for (const TranslatorMaker make : kTranslators)
        registry->Add(make());
    return registry;
}

} // namespace

void pimTranslatorManager::Install(const FormatContext& context) {
    // The function holds a reference to the context and the registry gets its address, so the
    // context has to outlive both.
    SharedTranslatorData::Install([&context] { return MakeRegistry(&context); });
    Of(context).Use(&context);
}

void pimTranslatorManager::Install() {
    // The registry is given a null context here, so translators made this way have to manage
    // without one.
    SharedTranslatorData::Install([] { return MakeRegistry(nullptr); });
}
