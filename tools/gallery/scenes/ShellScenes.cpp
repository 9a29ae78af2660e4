/*
 * Pictures the windows that the toolkit gives to an application: about and system information,
 * help, tabs with tips, progress, and a message box. Scenes that need an application keep a
 * RunningApplication in scope, built by MakeApplication; Open then posts a request to it through
 * be_app and waits for the window of the given name. The other windows are built directly and
 * shown by the driver.
 */
#include "Gallery.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/storage/FindDirectory.h"
#include "support/TestPaths.h"
#include "support/driver/Describe.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "toolkit/shell/LibApp.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/shell/ProgressWin.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/shell/ToolTips.h"
#include "toolkit/widgets/entries/LibTextView.h"
#include "toolkit/widgets/panes/LibTabBitmap.h"
#include "toolkit/widgets/panes/LibTabChildView.h"
#include "toolkit/widgets/panes/LibTabView.h"

namespace {

std::unique_ptr<BApplication> MakeApplication() {
    return std::make_unique<LibApp>("application/x-gallery", "Tidewater Planner", "29 August 2001");
}

// Posting returns before the request is handled, so the window is looked up only once things are
// quiet. Without a running application there is no be_app to post to. A bare command constant
// becomes a BMessage on the way in.
BWindow* Open(const BMessage& request, const char* name) {
    be_app->PostMessage(&request);
    driver::WaitForQuiet();
    return driver::WaitForWindow(name);
}

} // namespace

SCENE(generic_about) {
    const driver::RunningApplication application(MakeApplication);
    gallery::Save(Open(MSG_SHOW_ABOUT, "AboutWindow"));

    BWindow* system = Open(MSG_SHOW_SYSTEM_INFO, "AboutSysWindow");
    // These values differ from one computer to the next. They are named before the tabs are saved,
    // so that the descriptions can treat them apart.
    driver::DescribeAsMachineFacts({"hostname", "platform", "kernel_built", "kernel_version",
                                    "nbr_cpu", "cpu_type", "cpu_revision", "cpu_clock_speed"});
    auto* tabs = driver::Get<BTabView>(system, "tab_view");
    for (int32 index = 0; index < tabs->CountTabs(); ++index) {
        driver::Change(system, [&] { tabs->Select(index); });
        gallery::Save(system, tabs->TabAt(index)->Label());
    }
}

SCENE(help_window) {
    BPath folder;
    find_directory(B_COMMON_TEMP_DIRECTORY, &folder);
    // The file name repeats the x-gallery of the signature in MakeApplication; change both
    // together. It has to be written before help is asked for.
    WriteFile(folder.Path() + std::string("/x-gallery.help"),
              "<CONTENTS><E>Getting started</E><E>Contacts<E>The list</E>"
              "<E PAGE=\"card\" VIEW=\"Card\">The card</E></E><E>Events<E>Days</E></E></CONTENTS>"
              "<PAGE NAME=\"card\">The card holds all that you know of a contact: names, addresses "
              "and telephone numbers.<P/>Press <B>Save</B> to keep your changes.</PAGE>");
    const driver::RunningApplication application(MakeApplication);
    BMessage request(MSG_HELP);
    // Matches the VIEW="Card" entry in the contents above, whose PAGE leads to the text about the
    // card.
    request.AddString("window", "Card");
    gallery::Save(Open(request, "Help"));
}

SCENE(tabs_and_tips) {
    const driver::RunningApplication application(MakeApplication);
    auto* background = new BView(BRect(0, 0, 360, 200), "view", B_FOLLOW_ALL_SIDES, 0);
    background->SetViewColor(theme::kPanel);
    auto* tabs = new LibTabView(background->Bounds().InsetByCopy(4, 4), "tabs");
    background->AddChild(tabs);
    for (const auto& [label, image] :
         {std::pair{"Contacts", "QF:CONTACT_TAB"}, {"Events", "QF:EVENT_TAB"}}) {
        auto* tab = new LibTabBitmap(image);
        tab->SetLabel(label);
        tabs->AddTab(new LibTabChildView(tabs->ContainerView()->Bounds(), label), tab);
        tab->View()->SetViewColor(theme::kPanel);
    }
    auto* text = new LibTextView(BRect(10, 10, 325, 120), "text");
    text->SetText("Met at the harbour festival. Prefers a call to a letter, and never before ten.");
    // Has to be filled before the text's menu is opened for the last picture.
    text->InsertValues().AddString("First Name", "<first>");
    // Goes into the first tab, Contacts. The two flags ask for a vertical scroll bar and no
    // horizontal one.
    tabs->ViewForTab(0)->AddChild(new BScrollView("scroll", text, 0, 0, false, true));
    const auto window = driver::ShowInWindow(background);

    // Shows the same text twice: first with no width given, then with 150, where it wraps.
    for (const int32 width : {0, 150}) {
        LibShowTip("Lunch with the Appleby family, at the quay", BPoint(140, 200), {width, 0, 60});
        driver::WaitForQuiet();
        gallery::Save(window.get(), width ? "wrapped" : "");
    }
    // Hidden before the click, so that the tip does not lie over the menu's picture.
    LibHideTip();
    driver::Click(text, B_SECONDARY_MOUSE_BUTTON);
    gallery::Save(window.get(), "menu");
    driver::CloseMenus();
}

SCENE(progress) {
    // Ownership passes to window below; made stays usable as long as window is in scope.
    auto* made = new ProgressWin;
    made->SetPosition(LibWindow::kCenter);
    const auto window = driver::Show(made);
    window->SetRange(120, "Exporting: ");
    const driver::Spot barStart(driver::FindView(made, "bar"), BPoint(20, 25));
    // The bar's colour before any progress. Once 45 of 120 records are counted the bar is 37.5%
    // full, so this spot near its start must have changed. Waiting for that keeps the picture from
    // being taken before the bar is redrawn; if it never changes, no picture is saved.
    const rgb_color empty = driver::ColorAt(barStart);
    for (int record = 0; record < 45; ++record)
        window->Update("Mary Appleby", 1);
    if (driver::WaitUntil([&] { return driver::ColorAt(barStart) != empty; }))
        gallery::Save(made);
}

SCENE(message_box) {
    // Returns without waiting for an answer. A box that waited would hold the scene here, and it
    // could not be pictured.
    LibInfoNoWait("%d contacts have been exported", 120);
    driver::WaitForQuiet();
    gallery::Save(driver::FindAlert());
}
