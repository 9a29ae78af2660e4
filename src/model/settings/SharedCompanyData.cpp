#include "model/settings/SharedCompanyData.h"

namespace {

constexpr const char* kCompanies[] = {"Be Incorporated", "Quillforge"};

} // namespace

void SharedCompanyData::SetDefault() {
    SetTo(kCompanies);
}
