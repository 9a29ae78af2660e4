/*
 * Builds the translators' settings panels from one table. Each row ties a format to the function
 * that makes its panel and to the uses it serves, and AppendPanels() makes the rows that a
 * predicate accepts. The import and export lists select by use and keep the table's order; the
 * preference list selects by format and follows its own order. AddTranslatorPanels() then hangs
 * the preference panels below the general one.
 */
#include "translators/TranslatorPanels.h"

#include "platform/support/BAutolock.h"
#include "preferences/LibPreferenceView.h"
#include "preferences/LibPreferenceWindow.h"
#include "translators/PrefTranslatorView.h"
#include "translators/TranslatorFormats.h"
#include "translators/ldif/PrefTransLDIFView.h"
#include "translators/mail/PrefTransMailView.h"
#include "translators/people/PrefTransPeopleView.h"
#include "translators/text/PrefTransDelimExportContactView.h"
#include "translators/text/PrefTransDelimExportEventView.h"
#include "translators/text/PrefTransDelimImportContactView.h"
#include "translators/text/PrefTransDelimImportEventView.h"
#include "translators/vcard/PrefTransVcalendarView.h"
#include "translators/vcard/PrefTransVcardView.h"
#include "translators/xml/PrefTransXmlExportContactView.h"
#include "translators/xml/PrefTransXmlExportEventView.h"

namespace {

// Bits, so that one row can serve both uses: kBoth is 3.
enum Use { kImport = 1, kExport = 2, kBoth = kImport | kExport };

struct PanelRow {
    // A reference to the shared constant, not a copy, because the preference list compares its
    // address.
    const TranslatorFormat& format;
    LibPreferenceView* (*make)(const FormatContext& context, const char* key, const char* label);
    Use use;
};

// Gives every panel class a function of the same signature, so that the table can hold it as a
// plain pointer.
template <typename Panel>
LibPreferenceView* Make(const FormatContext& context, const char* key, const char* label) {
    return new Panel(context, key, label);
}

// The order of the rows is the order of the import and export panels. A delimited format has two
// rows with the same key, one for each use, as its import and export panels are different classes.
const std::initializer_list<PanelRow> kPanels = {
    // Mail
    {kMailFormat, Make<PrefTransMailView>, kImport},

    // Delimited text
    {kDelimContactFormat, Make<PrefTransDelimExportContactView>, kExport},
    {kDelimEventFormat, Make<PrefTransDelimExportEventView>, kExport},
    {kDelimContactFormat, Make<PrefTransDelimImportContactView>, kImport},
    {kDelimEventFormat, Make<PrefTransDelimImportEventView>, kImport},

    // People files
    {kPeopleFormat, Make<PrefTransPeopleView>, kBoth},

    // LDIF
    {kLdifFormat, Make<PrefTransLDIFView>, kBoth},

    // vCard and vCalendar
    {kVcardFormat, Make<PrefTransVcardView>, kBoth},
    {kVcalendarFormat, Make<PrefTransVcalendarView>, kBoth},

    // XML
    {kXmlContactFormat, Make<PrefTransXmlExportContactView>, kBoth},
    {kXmlEventFormat, Make<PrefTransXmlExportEventView>, kBoth},
};

// Sets the order of the preference panels, whatever the order of kPanels: vCalendar comes first
// here but after vCard there. A format that is not listed gets no preference panel.
constexpr const TranslatorFormat* kPreferenceFormats[] = {
    &kVcalendarFormat, &kVcardFormat, &kLdifFormat, &kMailFormat, &kPeopleFormat,
};

void AppendPanels(const FormatContext& context, PanelList& panels, auto isWanted) {
    for (const PanelRow& row : kPanels) {
        if (isWanted(row))
            panels.emplace_back(row.make(context, row.format.key, row.format.label));
    }
}

PanelList MakePanels(const FormatContext& context, Use use) {
    PanelList panels;
    // For an import, a kBoth row gives 3 & 1 = 1 and is taken, while a kExport row gives 2 & 1 = 0
    // and is left out.
    AppendPanels(context, panels, [=](const PanelRow& row) { return (row.use & use) != 0; });
    return panels;
}

} // namespace

PanelList MakeImportPanels(const FormatContext& context) {
    return MakePanels(context, kImport);
}

PanelList MakeExportPanels(const FormatContext& context) {
    return MakePanels(context, kExport);
}

PanelList MakeTranslatorPreferencePanels(const FormatContext& context) {
    PanelList panels;
    // One pass over the table for each format is what puts the panels in the order of
    // kPreferenceFormats. A format with two rows would add both of its panels.
    for (const TranslatorFormat* format : kPreferenceFormats)
        AppendPanels(context, panels, [=](const PanelRow& row) { return &row.format == format; });
    return panels;
}

void AddTranslatorPanels(const FormatContext& context, LibPreferenceWindow& window) {
    constexpr char kKey[] = "translator";
    const BAutolock lock(&window);
    // The parent goes in first, because the loop below looks it up by this key to place the
    // children under it.
    window.AddPanel(new PrefTranslatorView(context, kKey, "Translator"), nullptr);
    // release() hands each panel over to the window, so the list no longer deletes it when it goes
    // away.
    for (auto& panel : MakeTranslatorPreferencePanels(context))
        window.AddPanel(panel.release(), window.FindItem(kKey));
}
