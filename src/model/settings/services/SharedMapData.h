#pragma once

#include "model/settings/SharedData.h"

/// How an address is looked up on a web map.
class SharedMapData : public SharedData {
public:
    /// The web address of the service's form, and the form's keys. They come from the program's
    /// resources and are never archived.
    struct MapService {
        LibString url;
        LibString widthKey;
        LibString heightKey;
        LibString zoomKey;
        LibString cityKey;
        LibString stateKey;
        LibString streetKey;
        LibString postalCodeKey;
        LibString countryKey;
    };

    explicit SharedMapData(uint32 notifyCode = 0);

    /// In pixels.
    int32 Width() const { return m_width; }
    void SetWidth(int32 width) { m_width = width; }
    int32 Height() const { return m_height; }
    void SetHeight(int32 height) { m_height = height; }
    int32 Zoom() const { return m_zoom; }
    void SetZoom(int32 zoom) { m_zoom = zoom; }
    const MapService& Service() const { return m_service; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;

private:
    int32 m_width;
    int32 m_height;
    int32 m_zoom;
    MapService m_service;
};
