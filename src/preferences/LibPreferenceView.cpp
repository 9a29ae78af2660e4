/*
 * Holds what the preference panels share: their placement in the window, the publishing of saved
 * settings, and the test whether a save concerns them.
 */
#include "preferences/LibPreferenceView.h"

#include "model/context/FormatContext.h"
#include "model/settings/SharedData.h"
#include "model/store/ContactData.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"

#include <cstring>
#include <vector>

LibPreferenceView::LibPreferenceView(const char* key, const char* label)
    : BBox(BRect(0, 0, 200, 300), key, B_FOLLOW_ALL_SIDES, B_WILL_DRAW, B_FANCY_BORDER) {
    SetLabel(label);
    SetViewColor(theme::kPanel);
}

void LibPreferenceView::PlaceIn(BRect area) {
    std::vector<uint32> modes;
    for (int32 index = 0; BView* child = ChildAt(index); ++index) {
        modes.push_back(child->ResizingMode());
        // Pinned to the left top, the controls neither move nor stretch while the panel is
        // resized. Their own modes return afterwards by index, so the children must not change in
        // between.
        child->SetResizingMode(B_FOLLOW_LEFT | B_FOLLOW_TOP);
    }
    MoveTo(area.LeftTop());
    ResizeTo(area.Width(), area.Height());
    for (int32 index = 0; BView* child = ChildAt(index); ++index)
        child->SetResizingMode(modes[index]);
}

void LibPreferenceView::Publish(const FormatContext& context, const SharedData& settings) const {
    // Held across both calls, so that the settings cannot change between the notice and the
    // storing.
    const ContactData lock;
    settings.Notify(Window());
    context.store(settings);
}

bool LibPreferenceView::Concerns(const char* savedKey, const char* key) {
    return !savedKey || std::strcmp(savedKey, key) == 0;
}
