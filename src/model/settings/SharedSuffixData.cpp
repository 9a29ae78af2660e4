#include "model/settings/SharedSuffixData.h"

namespace {

constexpr const char* kSuffixes[] = {
    "Jr.", "Sr.",    "MD",   "M.D.",   "Ph.D.",  "I",      "II",   "III",
    "IV",  "V",      "CFP",  "C.F.P.", "CLU",    "C.L.U.", "CPA",  "C.P.A.",
    "DDS", "D.D.S.", "Esq.", "MBA",    "M.B.A.", "JD",     "J.D.",
};

} // namespace

void SharedSuffixData::SetDefault() {
    SetTo(kSuffixes);
}
