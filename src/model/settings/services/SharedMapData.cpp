/*
 * Keeps the size and zoom of a web map, with the texts needed to ask a map service for it. The
 * three numbers travel through Archive and Restore, while the service texts are read from the
 * program's resources in SetDefault.
 */
#include "model/settings/services/SharedMapData.h"

#include "foundation/files/qResources.h"
#include "model/settings/OptionalFields.h"

namespace {

constexpr int32 kDefaultSize = 400;
constexpr int32 kDefaultZoom = 8;

using MapService = SharedMapData::MapService;

// Pairs each resource name with the member that receives its text, so a further text needs only a
// member in MapService and a row here.
constexpr struct {
    const char* resource;
    LibString MapService::*text;
} kServiceTexts[] = {
    {"QF:MQ_URL", &MapService::url},
    {"QF:MQ_WIDTH", &MapService::widthKey},
    {"QF:MQ_HEIGHT", &MapService::heightKey},
    {"QF:MQ_ZOOM", &MapService::zoomKey},
    {"QF:MQ_CITY", &MapService::cityKey},
    {"QF:MQ_STATE", &MapService::stateKey},
    {"QF:MQ_ADDRESS", &MapService::streetKey},
    {"QF:MQ_ZIP", &MapService::postalCodeKey},
    {"QF:MQ_COUNTRY", &MapService::countryKey},
};

} // namespace

SharedMapData::SharedMapData(uint32 notifyCode) : SharedData("map", notifyCode) {
    // The numbers have no initial values of their own, so this call must stay; it also loads the
    // service texts, which Restore never touches.
    SharedMapData::SetDefault();
}

void SharedMapData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    archive.AddInt32("width", m_width);
    archive.AddInt32("height", m_height);
    archive.AddInt32("zoom", m_zoom);
}

void SharedMapData::Restore(const BMessage& archive) {
    RestoreIfPresent(archive, "width", m_width);
    RestoreIfPresent(archive, "height", m_height);
    RestoreIfPresent(archive, "zoom", m_zoom);
}

void SharedMapData::SetDefault() {
    m_width = kDefaultSize;
    m_height = kDefaultSize;
    m_zoom = kDefaultZoom;

    const qResources resources;
    // The member pointer picks the field: the row with "QF:MQ_ZOOM" writes m_service.zoomKey.
    for (const auto& [resource, text] : kServiceTexts)
        m_service.*text = resources.GetString(resource);
}
