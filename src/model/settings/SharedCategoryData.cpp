#include "model/settings/SharedCategoryData.h"

namespace {

constexpr const char* kCategories[] = {
    "Business",     "Personal",    "Education",     "Family", "Vendors",
    "Hot Contacts", "Phone Calls", "Miscellaneous", "Travel", "Vacation",
};

} // namespace

void SharedCategoryData::SetDefault() {
    SetTo(kCategories);
}
