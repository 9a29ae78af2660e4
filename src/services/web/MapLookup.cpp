/*
 * Builds a map address from the service's base address by adding size, zoom and postal details as
 * query parameters, under the key names that the service defines.
 */
#include "services/web/MapLookup.h"

#include "model/settings/SharedMapData.h"
#include "platform/app/BMessage.h"
#include "platform/support/Encoding.h"

LibString MapLookupUrl(const SharedMapData& settings, const BMessage& request) {
    const SharedMapData::MapService& service = settings.Service();
    const std::pair<const LibString&, LibString> fields[] = {
        {service.widthKey, std::to_string(settings.Width())},
        {service.heightKey, std::to_string(settings.Height())},
        {service.zoomKey, std::to_string(settings.Zoom())},
        {service.streetKey, request.FindString("address")},
        {service.cityKey, request.FindString("city")},
        {service.stateKey, request.FindString("state")},
        {service.postalCodeKey, request.FindString("zip")},
        {service.countryKey, request.FindString("country")},
    };

    LibString url = service.url;
    for (const auto& [key, value] : fields) {
        // An empty value drops its key too, so a request without a "zip" yields no postal code
        // parameter.
        if (value.IsEmpty())
            continue;
        // Tested on each pass: a base address that already has a query continues with '&', as does
        // each parameter after the first.
        url += url.Contain('?') ? '&' : '?';
        url += key;
        url += '=';
        url.Append(PercentEncode(value.View(), "-._~"));
    }
    return url;
}
