#include "model/settings/SharedLocationsData.h"

namespace {

constexpr const char* kLocations[] = {"Conference Room", "Office"};

} // namespace

void SharedLocationsData::SetDefault() {
    SetTo(kLocations);
}
