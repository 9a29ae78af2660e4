#include "model/settings/SharedCityData.h"

namespace {

constexpr const char* kCities[] = {"Menlo Park", "Toronto"};

} // namespace

void SharedCityData::SetDefault() {
    SetTo(kCities);
}
