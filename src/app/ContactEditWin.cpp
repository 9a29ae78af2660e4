/*
 * Lays out the form from top to bottom in the constructor, placing each part by the edges of an
 * earlier one: the name, then the two menu fields side by side, then the address box with its
 * rows.
 */
#include "app/ContactEditWin.h"

#include "foundation/text/LibString.h"
#include "platform/interface/controls/BBox.h"
#include "services/dialogs/DialogPanel.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/menus/LibMenuField.h"

namespace {

constexpr float kGap = 5;

constexpr struct {
    const char* frameName;
    const char* name;
    const char* label;
    float width;
} kAddressFields[] = {
    {"street_name_frame", "address_name", "Name", 200},
    {"street_frame", "address_street", "Street", 200},
    {"city_frame", "address_city", "City", 200},
    {"state_frame", "address_state", "State / Province", 170},
    {"zip_frame", "address_zip", "Zip", 80},
    {"country_frame", "address_country", "Country", 150},
};

BBox* NewAddressBox(BRect frame) {
    auto* box = new BBox(frame, "address_box");
    box->SetLabel("Address");
    // In the box's own coordinates, not the window's.
    BPoint place(110, 20);
    for (const auto& [frameName, name, label, width] : kAddressFields) {
        auto* field = new LibEditFrame(new LibEditEntry(place, width, name), frameName, label, 100,
                                       B_PLAIN_BORDER);
        box->AddChild(field);
        // Rows follow the real height of the frame above. If one ends at 42, the next starts at
        // 47, and x stays at 110.
        place.y = field->Frame().bottom + kGap;
    }
    return box;
}

} // namespace

ContactEditWin::ContactEditWin()
    : LibWindow(BRect(0, 0, 500, 300), "ContactWin", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                0) {
    SetTitle("Edit");
    BView* panel = AddDialogPanel(*this);
    auto* name = new LibEditFrame(new LibEditEntry(BPoint(60, 10), 200, "name"), "name_frame",
                                  "Name", 50, B_PLAIN_BORDER);
    panel->AddChild(name);

    const BRect paneFrame = LibRect(8, name->Frame().bottom + kGap, 80, 20);
    auto* pane = new LibMenuField(paneFrame, "pane");
    // The entries read "Address :" and "Custom :".
    for (const char* label : {"Address", "Custom"})
        pane->Add(LibString().Formatted("%s :", label));
    panel->AddChild(pane);

    auto* sheet =
        new LibMenuField(LibRect(paneFrame.right + kGap, paneFrame.top, 100, 20), "sheet");
    sheet->Add("Home");
    sheet->Add("Work");
    panel->AddChild(sheet);

    // The box spans 10 to 490, a margin of 10 on both sides of the 500 wide window, and is 165
    // high, from 5 to 170 below the menu fields.
    panel->AddChild(NewAddressBox(BRect(10, paneFrame.bottom + kGap, 490, paneFrame.bottom + 170)));
}
