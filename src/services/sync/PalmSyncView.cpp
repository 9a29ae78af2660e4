/*
 * Stacks three boxed sections, a precedence menu and a check box down the view, and tells which
 * sections are ticked. The address box also gets eight field rows and one address row, whose
 * spacing must match the pictures that PalmBox draws. Ticks are read straight from the check
 * boxes, so there is no second copy to keep in step.
 */
#include "services/sync/PalmSyncView.h"

#include "foundation/text/LibString.h"
#include "platform/app/BMessage.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BCheckBox.h"
#include "services/sync/PalmBox.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

namespace {

constexpr uint32 kStaysPut = B_FOLLOW_LEFT | B_FOLLOW_TOP;
constexpr int32 kFontSize = 10;

} // namespace

PalmSyncView::PalmSyncView(BRect frame)
    : BView(frame, "PalmSyncView", B_FOLLOW_ALL_SIDES, B_WILL_DRAW) {
    SetViewColor(theme::kPanel);

    // The height of 250 covers nine rows of 25 that start at 20 and so end at 245.
    BRect section = LibRect(4, 5, frame.Width() - 8, 250);
    // One picture more than there are fields, for the address row below them.
    m_addresses = AddSection(section, "adr_box", kFieldCount + 1, "addresses", "Address");
    // AddSection returns the heading, so its parent is the box that the rows belong in.
    AddFieldRows(m_addresses->Parent());
    section = LibRect(section.left, section.bottom + 5, section.Width(), 25);
    m_datebook = AddSection(section, "date_box", 0, "datebook", "Datebook");
    section.OffsetBy(0, 30);
    m_todo = AddSection(section, "todo_box", 0, "todo", "To Do");

    auto* precedence = new LibMenuButton(BPoint(6, section.bottom + 2), "presedence", "Precedence",
                                         100, 120, kStaysPut, kFontSize);
    precedence->AddItem("PalmOS");
    precedence->AddItem("Tidewater Planner");
    AddChild(precedence);
    AddChild(new BCheckBox(LibRect(6, precedence->Frame().bottom, 220, 17), "purge_palm",
                           "Purge Deleted PalmOS Items", nullptr));
}

BCheckBox* PalmSyncView::AddSection(BRect frame, const char* boxName, int imageCount,
                                    const char* name, const char* label) {
    // The check box covers the label, which only brings the frame down to its middle.
    auto* box = new PalmBox(frame, boxName, "x", imageCount);
    AddChild(box);

    auto* heading =
        new BCheckBox(LibRect(5, -2, 100, 15), name, label, new BMessage(MSG_SYNC_SET_TOGGLED));
    heading->SetFont(be_bold_font);
    // Must follow SetFont, because the preferred size depends on the bold text.
    heading->ResizeToPreferred();
    heading->SetValue(B_CONTROL_ON);
    box->AddChild(heading);
    return heading;
}

// Starts at x = 25 to clear the pictures drawn at x = 4. The eight field rows have their tops at
// 20, 45 and so on to 195, which leaves the corner at 220 for the address row.
void PalmSyncView::AddFieldRows(BView* box) {
    BPoint corner(25, 20);
    for (int32 index = 0; auto& [kind, choice] : m_fields) {
        kind = new LibMenuButton(corner, LibString().Formatted("phone%d", index), "Unknown", 64, 88,
                                 kStaysPut, kFontSize);
        // This frame is relative to the kind menu, so corner.y is added to its top to line the
        // choice up with it inside the box.
        const BRect field = kind->MenuField()->Frame();
        choice = new LibMenuField(
            LibRect(kind->Frame().right + 2, corner.y + field.top, 62, field.Height()),
            LibString().Formatted("phone%d_choice", index), kFontSize);
        // The index moves on here, after both names have used it, so names, message and array
        // position agree.
        CreateOption(choice, index++);
        box->AddChild(kind);
        box->AddChild(choice);
        corner.y += PalmBox::kRowHeight;
    }
    m_addressKind = new LibMenuButton(corner, "address", "Address", 64, 152, kStaysPut, kFontSize);
    box->AddChild(m_addressKind);
}

// The order of the labels must match FieldChoice: Phone at position 0, E-mail at 1. Each item
// carries its own message with the row's index.
void PalmSyncView::CreateOption(LibMenuField* menu, int32 index) {
    for (const char* label : {"Phone", "E-mail"}) {
        auto* message = new BMessage(MSG_SYNC_FIELD_KIND);
        message->AddInt32("index", index);
        menu->Add(label, message);
    }
}

bool PalmSyncView::HasAddresses() const {
    return m_addresses->Value() == B_CONTROL_ON;
}

bool PalmSyncView::HasAnyDataSet() const {
    return HasAddresses() || m_datebook->Value() == B_CONTROL_ON || m_todo->Value() == B_CONTROL_ON;
}
