/*
 * Lays out the platform's basic controls on one tab and its lists on another, and saves a picture
 * of each tab. Small makers build single controls in a chosen state, and two page functions place
 * them on panels sized to the tab view's container. The list items live in a deque that belongs to
 * the scene, and the lists hold only pointers to them. The scene must therefore keep that deque
 * for as long as the window.
 */
#include <deque>

#include "Gallery.h"
#include "platform/interface/BPicture.h"
#include "platform/interface/controls/BBox.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/controls/BColorControl.h"
#include "platform/interface/controls/BPictureButton.h"
#include "platform/interface/controls/BRadioButton.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/controls/BSlider.h"
#include "platform/interface/controls/BStatusBar.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/interface/controls/BTabView.h"
#include "platform/interface/lists/BOutlineListView.h"
#include "platform/interface/lists/BStringItem.h"

namespace {

// BRect wants edges, not sizes: Place(10, 220, 358, 34) gives left 10, top 220, right 368 and
// bottom 254.
BRect Place(float left, float top, float width, float height) {
    return {left, top, left + width, top + height};
}

BView* MakePanel(BRect frame, const char* name) {
    auto* panel = new BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    panel->SetViewColor(theme::kPanel);
    return panel;
}

// Works for a control that is built from a frame, a name, a label and a message, and that has
// SetValue and SetEnabled.
template <typename Control>
BBox* MakeChoices(float left, const char* title) {
    auto* box = new BBox(Place(left, 8, 175, 76), title);
    box->SetLabel(title);
    for (float top = 18; const char* label : {"Chosen", "Not chosen", "Disabled"}) {
        box->AddChild(new Control(Place(10, top, 120, 15), label, label, nullptr));
        top += 18;
    }
    // The casts rely on the loop's controls being the box's first children, in the order they were
    // added: 0 is the chosen one and 2 the disabled one.
    static_cast<Control*>(box->ChildAt(0))->SetValue(B_CONTROL_ON);
    static_cast<Control*>(box->ChildAt(2))->SetEnabled(false);
    return box;
}

BSlider* MakeSlider() {
    auto* slider =
        new BSlider(Place(10, 92, 358, 50), "zoom", "Zoom", nullptr, 1, 10, B_TRIANGLE_THUMB);
    slider->SetHashMarks(B_HASH_MARKS_BOTTOM);
    // Ten marks over the range 1 to 10 give one mark for each value; the value 4 stands a third of
    // the way along.
    slider->SetHashMarkCount(10);
    slider->SetBarColor({140, 179, 240});
    slider->SetLimitLabels("Far", "Near");
    slider->SetValue(4);
    return slider;
}

BPictureButton* MakePictureButton(BRect frame) {
    auto* button = new BPictureButton(frame, "picture", nullptr, nullptr, nullptr);
    BPicture picture;
    // What is drawn from here to EndPicture is recorded in the picture. Only the enabled, off
    // state gets one, since the button was made with null pictures.
    button->BeginPicture(&picture);
    theme::DrawButtonFace(button, button->Bounds(), {});
    theme::DrawCheckMark(button, button->Bounds(), theme::kAccent);
    button->SetEnabledOff(button->EndPicture());
    return button;
}

BView* MakeControlsPage(BRect frame) {
    BView* page = MakePanel(frame, "Controls");
    page->AddChild(MakeChoices<BCheckBox>(10, "Check boxes"));
    page->AddChild(MakeChoices<BRadioButton>(193, "Radio buttons"));
    page->AddChild(MakeSlider());

    auto* color = new BColorControl(BPoint(10, 150), B_CELLS_32x8, 8, "color");
    color->SetValue(rgb_color{60, 150, 210});
    page->AddChild(color);

    auto* progress = new BStatusBar(Place(10, 220, 358, 34), "progress", "Exporting: ");
    // Update adds to the current value, so a new bar ends at 42, in step with the "42/100" text.
    progress->Update(42, "Margaret Lindqvist", "42/100");
    page->AddChild(progress);

    page->AddChild(new BStringView(Place(10, 265, 115, 15), "note", "A line of plain text"));
    page->AddChild(MakePictureButton(Place(133, 262, 22, 22)));
    // The buttons start at 162, 233 and 304, and the last ends at 368, in line with the slider and
    // the progress bar above.
    for (float left = 162; const char* label : {"Apply", "Cancel", "OK"}) {
        page->AddChild(new BButton(Place(left, 262, 64, 22), label, label, nullptr));
        left += 71;
    }
    static_cast<BButton*>(page->FindView("Apply"))->SetEnabled(false);
    static_cast<BButton*>(page->FindView("OK"))->MakeDefault(true);
    return page;
}

// The caller owns the items. A deque keeps its elements in place as more are added at the end; a
// vector could move them and leave the lists with stale pointers.
BView* MakeListsPage(BRect frame, std::deque<BStringItem>& items) {
    auto* outline = new BOutlineListView(Place(12, 12, 150, 270), "outline");
    for (const char* season : {"Winter", "Spring", "Summer"}) {
        BStringItem* branch = &items.emplace_back(season);
        outline->AddItem(branch);
        for (const char* kind : {"Birthdays", "Holidays"})
            outline->AddUnder(&items.emplace_back(kind), branch);
    }
    // The indexes follow the order of creation: 0 is Winter, 1 and 2 its Birthdays and Holidays,
    // and 3 is Spring. So the long name goes a level deeper, under Winter's Holidays, and Spring
    // is the branch that is closed.
    outline->AddUnder(&items.emplace_back("A name too long for its narrow list"), &items[2]);
    outline->Collapse(&items[3]);
    outline->Select(1);

    auto* list = new BListView(Place(192, 12, 160, 256), "list", B_MULTIPLE_SELECTION_LIST);
    for (int32 week = 1; week <= 52; ++week)
        list->AddItem(&items.emplace_back(("Week " + std::to_string(week)).c_str()));
    // Positions count from 0, so this disables "Week 9", and the next line selects weeks 3 to 5.
    list->ItemAt(8)->SetEnabled(false);
    list->Select(2, 4);

    BView* page = MakePanel(frame, "Lists");
    page->AddChild(new BScrollView("outline_scroll", outline, B_FOLLOW_NONE, 0, false, true));
    page->AddChild(new BScrollView("list_scroll", list, B_FOLLOW_NONE, 0, true, true));
    return page;
}

} // namespace

SCENE(controls) {
    // Declared before the window, and so destroyed after it, when no list can still point at the
    // items.
    std::deque<BStringItem> items;
    auto* tabs = new BTabView(Place(6, 6, 380, 318), "tabs");
    tabs->SetTabHeight(22);
    tabs->SetFontSize(12);
    // Read after the tab height and font are set, so the pages are sized to the container as it
    // will be shown.
    const BRect pageFrame = tabs->ContainerView()->Bounds();
    tabs->AddTab(MakeControlsPage(pageFrame));
    tabs->AddTab(MakeListsPage(pageFrame, items));
    BView* background = MakePanel(Place(0, 0, 392, 330), "background");
    background->AddChild(tabs);

    const auto window = driver::ShowInWindow(background);
    // The tab keys move the keyboard focus along the page, so that the picture includes a focused
    // control.
    driver::Type("\t\t\t");
    gallery::Save(window.get());

    driver::Change(window.get(), [&] {
        // The page is selected first, so the list is on show when it takes the focus.
        tabs->Select(1);
        tabs->FindView("list")->MakeFocus();
    });
    gallery::Save(window.get(), "lists");
}
