/*
 * Builds one page of menu buttons, picture buttons, template menus and two split scroll views,
 * then saves pictures of it in several states. The helpers each add their widgets at fixed places
 * and hand nothing back, so the scene reaches most widgets by name once the page is in a window.
 * The item counter is the exception: making the left scroll view leaves a pointer to it for the
 * whole file to use. Menus and the colour chooser are opened last, from widgets the helpers named.
 */
#include "Gallery.h"
#include "platform/interface/Theme.h"
#include "platform/interface/menus/BMenu.h"
#include "support/driver/DriverMenus.h"
#include "toolkit/Colors.h"
#include "toolkit/widgets/buttons/ActionView.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/colours/LibColorButton.h"
#include "toolkit/widgets/colours/LibColorMenu.h"
#include "toolkit/widgets/lists/AddOnMenuProxy.h"
#include "toolkit/widgets/lists/ItemsCounterProxy.h"
#include "toolkit/widgets/lists/LibScrollView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "toolkit/widgets/menus/qBarMenuItem.h"
#include "toolkit/widgets/menus/qMenuEdit.h"
#include "toolkit/widgets/panes/qSplitPane.h"

namespace {

// The scene later opens this button as "kind/menu" and picks "Color" from it, so both names are
// relied on further down.
void AddMenuButtons(BView* page) {
    auto* kind = new LibMenuButton({10, 8}, "kind", "Kind", 60, 140);
    kind->AddItem("Appointment");
    kind->AddItem("Call");
    kind->MenuField()->SetBitmap("Call", "QF:PHONE_IMAGE");
    kind->AddSeparatorItem();
    kind->MenuField()->Menu()->AddItem(new qBarMenuItem("Compress", nullptr));
    kind->MenuField()->Menu()->AddItem(new LibColorMenu("Color"));
    page->AddChild(kind);

    auto* encoding = new LibMenuButton({220, 8}, "encoding", "Encoding", 75, 135);
    encoding->AddEncodingChoices(0);
    encoding->SetEnabled(false);
    page->AddChild(encoding);
}

// Shows the same kind of button enabled, disabled and latched. The latch needs the two-state
// behaviour to stay down with its value on.
void AddButtons(BView* page) {
    page->AddChild(new LibPictureButton({10, 102}, 24, 24, "add", "QF:ADD_IMAGE", 1));
    auto* remove = new LibPictureButton({38, 102}, 24, 24, "remove", "QF:REMOVE_IMAGE", 1);
    remove->SetEnabled(false);
    page->AddChild(remove);
    auto* latch =
        new LibPictureButton({66, 102}, 24, 24, "latch", "QF:CONTACT_TAB", 1, B_TWO_STATE_BUTTON);
    latch->SetValue(B_CONTROL_ON);
    page->AddChild(latch);
    auto* color = new LibColorButton({110, 103}, "color");
    color->SetColor(orange_color);
    page->AddChild(color);

    auto* actions = new ActionView(BRect(0, 300, 440, 340), "actions", 2, 80);
    actions->CreateButton(0, "cancel", "Cancel", 1);
    actions->CreateButton(1, "ok", "OK", 1);
    actions->MakeDefault();
    page->AddChild(actions);
}

// The scene asks for two of these, at 38 and 68; each is 25 high, so a gap of 5 stays between
// them. With naming set, editing begins only after the menu has joined the page.
void AddTemplateMenu(BView* page, float top, bool naming) {
    auto* menu = new qMenuEdit(BRect(10, top, 430, top + 25), "layouts", "Layout",
                               {1, 2, 3, 4, 5, 6, 7}, "Accept", "Cancel", 30);
    page->AddChild(menu);
    if (naming)
        menu->EditItem();
}

// Stays null until NewScrollView is called with a strip width above zero; another such call would
// replace it.
ItemsCounterProxy* g_counter = nullptr;

LibScrollView* NewScrollView(int32 stripWidth) {
    auto* target = new BView(BRect(0, 0, 200, 100), "target", B_FOLLOW_ALL, B_WILL_DRAW);
    auto* view =
        new LibScrollView("scroll", target, B_FOLLOW_ALL, 0, true, true, true, stripWidth, 16);
    view->SetDataRect(BRect(0, 0, 900, 600));
    view->AddOnProxy(new AddOnMenuProxy("columns", BRect(2, 3, 12, 12), 0, nullptr, false, false),
                     LibScrollView::kVerticalStrip);
    // A width of zero leaves out both the layout menu and the counter, but the columns menu above
    // is added either way.
    if (stripWidth > 0) {
        auto* layouts = new AddOnMenuProxy("layout", BRect(3, 2, 110, 12), 0, nullptr, true, true);
        layouts->AddItem("Phone list", true);
        view->AddOnProxy(layouts, LibScrollView::kHorizontalStrip);
        auto* counter = new ItemsCounterProxy(BRect(115, 3, 165, 11));
        counter->SetNumberOfItems(1250);
        view->AddOnProxy(counter, LibScrollView::kHorizontalStrip);
        g_counter = counter;
    }
    return view;
}

} // namespace

SCENE(choices) {
    auto* page = new BView(BRect(0, 0, 440, 340), "page", B_FOLLOW_ALL, B_WILL_DRAW);
    page->SetViewColor(theme::kPanel);
    AddMenuButtons(page);
    AddTemplateMenu(page, 38, false);
    AddTemplateMenu(page, 68, true);
    AddButtons(page);
    // C++ does not fix which of the two scroll views is made first. That does no harm, because
    // only the one with a strip sets the counter pointer.
    auto* split = new qSplitPane(BRect(7, 135, 433, 292), NewScrollView(170), NewScrollView(0),
                                 qSplitPane::kSideBySide, B_FOLLOW_ALL);
    split->SetBarPosition(280);
    page->AddChild(split);
    const auto window = driver::ShowInWindow(page);
    gallery::Save(window.get());
    // A large data file's count still leaves the layout menu whole.
    for (const int32 count : {50'000, 654'321, 1250}) {
        driver::Change(window.get(), [&] {
            g_counter->SetNumberOfItems(count);
            window->FindView("scroll")->Invalidate();
        });
        // The last count puts back the 1250 that the first picture already shows, so it is not
        // saved again and the menu pictures that follow match the first.
        if (count != 1250)
            gallery::Save(window.get(), std::to_string(count) + "-items");
    }

    driver::Click(window.get(), "kind/menu");
    driver::PickFromOpenMenu({"Color"});
    gallery::Save(window.get(), "menu");
    // The menus are closed before the next click, which is meant for the colour button and not for
    // an open menu.
    driver::CloseMenus();

    driver::Click(window.get(), "color");
    gallery::Save(driver::WaitForWindow("Color Chooser"), "color");
}
