/*
 * Shows the toolkit's menu bar, with its tool buttons and a cascading menu, and its list of
 * attached files with the file panel. Each page is built first and then put in a window; what
 * needs that window is done afterwards, inside Change(). Menus and the panel are saved while they
 * are open, so the order of opening, saving and closing matters.
 */
#include "Gallery.h"

#include "foundation/files/qResources.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/Theme.h"
#include "support/TestPaths.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "toolkit/files/LibAttachmentList.h"
#include "toolkit/menubar/MainMenuBar.h"
#include "toolkit/widgets/labels/WebLinkStringView.h"
#include "toolkit/widgets/menus/qBarMenuItem.h"
#include "toolkit/widgets/pictures/qBitmapView.h"

using namespace driver;

namespace {

void AddTool(MainMenuBar& bar, const char* imageName, bool gapBefore) {
    const std::unique_ptr<BBitmap> image(qResources().GetBitmap(imageName));
    // A BRect includes its right and bottom edges, so 0 to 23 makes a face of 24 by 24 pixels.
    // ImportBits() brings the loaded image into the 8-bit colours of this bitmap, and the button
    // gets the same bits for both of its pictures.
    BBitmap face(BRect(0, 0, 23, 23), B_CMAP8);
    face.ImportBits(image.get());
    bar.AddToolButton(imageName, face.Bits(), face.Bits(), 1, gapBefore);
}

} // namespace

SCENE(main_menu_bar) {
    auto* page = new BView(BRect(0, 0, 340, 170), "page", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    page->SetViewColor(theme::kPanel);
    page->AddChild(new qBitmapView({10, 60}, "ruler", "QF:HORIZONTAL_MEASURE_IMAGE"));
    page->AddChild(new WebLinkStringView(BRect(10, 90, 200, 105), "link", "www.example.org",
                                         "www.example.org", WebLinkStringView::kWeb, 10));
    const auto window = ShowInWindow(page);
    Change(window.get(), [&] {
        // The bar takes the window in its constructor, so it can only be made once the page is
        // showing.
        auto* bar = new MainMenuBar(window.get(), true, true);
        window->AddChild(bar);
        // Items do not name their menu: they go to the one begun last, and cascade items to the
        // last cascade. Moving a call therefore moves its item.
        bar->AddMenu("File");
        bar->AddMenuItem("Open…", 1, 'O');
        bar->AddMenuItem(new qBarMenuItem("Compress", 2u));
        bar->AddSeparator();
        bar->AddCascadeMenu("List");
        bar->AddCascadeMenuItem("Add", 3, 0, 0, nullptr, "QF:ADD_IMAGE");
        bar->AddCascadeMenuItem("Remove", 4, 0, 0, nullptr, "QF:REMOVE_IMAGE");
        bar->AddMenu("Edit");
        AddTool(*bar, "QF:ADD_IMAGE", false);
        AddTool(*bar, "QF:REMOVE_IMAGE", true);
    });
    gallery::Save(window.get());
    PickMenuItem(window.get(), {"File", "List"});
    gallery::Save(window.get(), "open");
    CloseMenus();
}

SCENE(attachment_list) {
    const RunningApplication application;
    LibStringList paths;
    for (const char* name : {"Agenda.txt", "Budget.pdf", "Harbour map.png"}) {
        const std::string path = HomePath("Papers/") + name;
        // Written before the path is listed, so that each entry stands for a file that exists.
        WriteFile(path, "text");
        paths.Add(path.c_str());
    }
    auto* page = new LibAttachmentList(BRect(0, 0, 340, 130), "files", 1, 2, 3, 4);
    page->SetAttachments(paths);
    const auto window = ShowInWindow(page, {700, 100});
    Click({Get(window.get(), "list"), {60, 26}});
    Change(window.get(), [&] { page->ItemSelected(); });
    gallery::Save(window.get());
    Change(window.get(), [&] { page->OpenPanel(); });
    // The panel is a window apart from the page, so it has to be waited for and saved by itself.
    gallery::Save(WaitForFilePanel(), "panel");
}
