/*
 * Holds what the file formats share: identity, context, the refusing default for Export, and
 * helpers that tidy imported place and company names against the open file's lists. A format
 * overrides the virtual methods it supports, and the entry_ref overload of Import resolves the
 * path before calling the format's own.
 */
#include "translators/pimTranslator.h"

#include "foundation/files/LibFile.h"
#include "foundation/text/Ascii.h"
#include "model/context/FormatContext.h"
#include "model/settings/lists/ListSettings.h"
#include "platform/storage/FileTypes.h"

#include <cstdio>
#include <utility>

pimTranslator::pimTranslator(const char* name, const char* label, uint32 kind)
    : m_name(name), m_label(label), m_kind(kind) {}

pimTranslator::pimTranslator(const TranslatorFormat& format)
    : pimTranslator(format.key, format.label, format.kind) {}

// The manager stays null, and the skipped count and problems start afresh.
pimTranslator::pimTranslator(const pimTranslator& other)
    : pimTranslator(other.m_name, other.m_label, other.m_kind) {
    m_context = other.m_context;
}

// Takes over the identity alone; context, manager, skipped count and problems remain those of the
// target.
pimTranslator& pimTranslator::operator=(const pimTranslator& other) {
    if (this == &other)
        return *this;
    m_name = other.m_name;
    m_label = other.m_label;
    m_kind = other.m_kind;
    return *this;
}

int32 pimTranslator::Import(const entry_ref& file, pimObjects& records) {
    LibString path;
    // Cleared before the path is resolved, so a failed lookup reports no skipped items either.
    m_skipped = 0;
    return LibGetFullPath(file, path) ? Import(path.String(), records) : 0;
}

status_t pimTranslator::Export(pimObjects&, const char*, ProgressWin*) {
    return B_NOT_ALLOWED;
}

void pimTranslator::PrintToStream() const {
    std::fprintf(stderr, "pimTranslator n=(%s) label (%s)\n", m_name.String(), m_label.String());
}

void pimTranslator::VerifyCountry(const FormatContext& context, LibString& country) {
    if (country.IsEmpty())
        return;
    for (const LibString* known : std::as_const(context.countries).Strings()) {
        if (ascii::EqualIgnoringCase(known->View(), country.View())) {
            // With "Germany" in the list, "germany" becomes "Germany"; a country not in the list
            // stays as it came.
            country = *known;
            return;
        }
    }
}

void pimTranslator::VerifyState(const FormatContext& context, LibString& state) {
    // The length test keeps full names away from the lookup. The text is both the code to find and
    // the place for the result.
    if (state.Length() == 2)
        context.states.FindName(state, state);
}

void pimTranslator::VerifyCity(const FormatContext& context, const LibString& city) {
    if (!city.IsEmpty())
        context.cities.Add(city, true);
}

void pimTranslator::VerifyCompany(const FormatContext& context, const LibString& company) {
    if (!company.IsEmpty())
        context.companies.Add(company, true);
}

bool pimTranslator::HasFileType(const char* path, const char* type) {
    return ascii::EqualIgnoringCase(FileTypeOf(path), type);
}
