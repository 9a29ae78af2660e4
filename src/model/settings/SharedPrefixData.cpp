#include "model/settings/SharedPrefixData.h"

namespace {

constexpr const char* kPrefixes[] = {
    "Dhr.",   "Dr.",   "Doctor",    "Don",   "Dona",     "Frau",  "Herr",   "M.",    "Mej",
    "Mister", "Mlle.", "Mm.",       "Mme.",  "Monsieur", "Mr.",   "Mrs.",   "Miss.", "Ms.",
    "Mw.",    "Prof.", "Professor", "Mlle.", "Rev.",     "Senor", "Senora", "Sr.",   "Sra.",
};

} // namespace

void SharedPrefixData::SetDefault() {
    SetTo(kPrefixes);
}
