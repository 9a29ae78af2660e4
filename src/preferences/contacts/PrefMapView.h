/*
 * Declares a settings panel whose typed sizes go through the entry handling of its base class, and
 * which draws a picture of its own beside its child views.
 */
#pragma once

#include "model/settings/services/SharedMapData.h"
#include "preferences/PrefEntryView.h"
#include "preferences/SettingsPanel.h"

#include <memory>

class BBitmap;
class BSlider;
class LibEditInt;

/// The size and the zoom level of the map of an address.
class PrefMapView : public SettingsPanel<SharedMapData, PrefEntryView> {
public:
    PrefMapView(const WindowContext& context, const char* key, const char* label);
    ~PrefMapView() override;

    void Draw(BRect updateRect) override;
    void MessageReceived(BMessage* message) override;

private:
    void SetTo(SharedMapData& settings) override;
    void SetFrom(SharedMapData& settings) override;
    LibString Contents() const override;

    LibEditInt* AddSize(float left, const char* name, const char* label, int maximum,
                        uint32 command);

    // Not a view, so no parent deletes it and the panel owns it. It may be null, which Draw
    // checks.
    std::unique_ptr<BBitmap> m_picture;
    LibEditInt* m_width;
    LibEditInt* m_height;
    BSlider* m_zoom;
};
