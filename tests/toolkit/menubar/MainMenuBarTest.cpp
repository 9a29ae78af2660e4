/*
 * Checks a menu bar that is built step by step, where an added item goes to the menu or cascade
 * opened before it. Picked items and clicked tool buttons post commands to the window, which
 * records them for the tests. Menu states are read back as labels, with parentheses around a
 * disabled item and a dash for a separator.
 */
#include "toolkit/menubar/MainMenuBar.h"

#include "../widgets/OwnerWindow.h"
#include "foundation/text/LibString.h"
#include "support/driver/RunningApplication.h"

#include <gtest/gtest.h>

using namespace driver;

namespace {

enum : uint32 { kAbout = 1, kOpen, kRecent, kShowGrid, kSortBy };

class MenuBar : public testing::Test {
protected:
    MenuBar() {
        const std::vector<uint8> pixels(24 * 24, 10);
        Change(m_window.get(), [&] {
            m_bar = new MainMenuBar(m_window.get(), true, true);
            m_window->AddChild(m_bar);
            m_bar->MakeAppIconMenuCurrent();
            m_bar->AddMenuItem("About", kAbout);
            m_bar->AddMenu("File");
            m_bar->AddMenuItem("Open", kOpen, 'O');
            m_bar->AddMenuItem("One", kRecent);
            m_bar->AddSeparator();
            m_bar->AddMenuItem("Two", kRecent);
            m_bar->AddMenu("View");
            m_bar->AddCascadeMenu("Sort", true);
            m_bar->AddCascadeMenuItem("First", kSortBy);
            m_bar->AddCascadeSeparator();
            m_bar->AddCascadeMenuItem("Last", kSortBy);
            m_bar->AddMenuItem("Grid", kShowGrid);
            // The Grid item above has ended the cascade, so this one appears nowhere: the tests
            // find First and Last under Sort, and Sort, Grid and Three under View.
            m_bar->AddCascadeMenuItem("After the cascade", kSortBy);
            m_bar->AddMenuItem("Three", kRecent);
            m_bar->AddToolButton("about", pixels.data(), pixels.data(), kAbout);
            m_bar->AddToolButton("open", pixels.data(), pixels.data(), kOpen, true, pixels.data());
        });
    }

    std::vector<std::string> Labels(const MenuPath& path) {
        // A path that ends at a menu leaves it open, so that its labels can be read before
        // CloseMenus.
        PickMenuItem(m_window.get(), path);
        std::vector<std::string> labels = OpenMenuLabels();
        CloseMenus();
        return labels;
    }

    // The order matters: the application must exist before the window and outlive it. The window
    // owns the bar once it is added, so m_bar is just a pointer to it.
    RunningApplication m_application;
    OwnedWindow<OwnerWindow> m_window = Show(new OwnerWindow({}));
    MainMenuBar* m_bar = nullptr;
};

using Labelled = std::vector<std::string>;

TEST_F(MenuBar, ItemsPostTheirCommandsAndRadioItemsTheirLabel) {
    EXPECT_EQ(Labels({"View", "Sort"}), (Labelled{"First", "-", "Last"}));
    PickMenuItem(m_window.get(), {"#", "About"});
    PressKey('o', B_COMMAND_KEY);
    // The last message came from Open, a plain item. Only the radio item picked next adds its
    // label.
    EXPECT_FALSE(m_window->last.HasString("label"));
    PickMenuItem(m_window.get(), {"View", "Sort", "Last"});
    EXPECT_STREQ(m_window->last.FindString("label"), "Last");
    EXPECT_EQ(m_window->TakeCommands(), (Commands{kAbout, kOpen, kSortBy}));
}

TEST_F(MenuBar, DisablingReachesOneMenuAndTheToolButton) {
    // Three items share kRecent. Disabling with true reaches One and Two in File but not Three in
    // View, and the plain Enable below brings back One alone.
    Change(m_window.get(), [&] { m_bar->Disable(kRecent, true); });
    EXPECT_EQ(Labels({"File"}), (Labelled{"Open", "(One)", "-", "(Two)"}));
    EXPECT_EQ(Labels({"View"}), (Labelled{"Sort", "Grid", "Three"}));

    Change(m_window.get(), [&] {
        m_bar->Enable(kRecent);
        m_bar->Disable(kOpen);
        m_bar->Disable("no such item");
    });
    EXPECT_EQ(Labels({"File"}), (Labelled{"(Open)", "One", "-", "(Two)"}));
    Click(m_window.get(), "Toolbar/open");
    Click(m_window.get(), "Toolbar/about");
    // The open button shares its command with the disabled Open item, so clicking it posts
    // nothing.
    EXPECT_EQ(m_window->TakeCommands(), Commands{kAbout});

    // Edges are inclusive: 24 pixels from 32 end at 55, and 24 from 3 end at 26.
    EXPECT_EQ(Get(m_window.get(), "open")->Frame(), BRect(32, 3, 55, 26));
    EXPECT_EQ(Get(m_window.get(), "Toolbar")->Frame().bottom, m_bar->yHi());
    EXPECT_EQ(m_bar->Frame().bottom + 1, m_bar->MenuHeight());
}

TEST_F(MenuBar, OnlyRadioMenusAreGroups) {
    Change(m_window.get(), [&] {
        LibString marked("untouched");
        m_bar->GetGroupMarked(kSortBy, marked);
        // Grid is no radio item, so marking it as a group has no effect and posts nothing, and
        // GetGroupMarked leaves the string as it was.
        m_bar->SetGroupMarked(kShowGrid, "Grid", true);
        EXPECT_FALSE(m_bar->IsMarked(kShowGrid));
        m_bar->ToggleMarked(kShowGrid);
        EXPECT_TRUE(m_bar->IsMarked(kShowGrid));
        m_bar->GetGroupMarked(kShowGrid, marked);
        EXPECT_STREQ(marked, "untouched");

        m_bar->SetGroupMarked(kSortBy, "First");
        // With true the change is also posted. The call for First posts nothing, which is why a
        // single command is expected.
        m_bar->SetGroupMarked(kSortBy, "Last", true);
        m_bar->GetGroupMarked(kSortBy, marked);
        EXPECT_STREQ(marked, "Last");
    });
    EXPECT_EQ(m_window->TakeCommands(), Commands{kSortBy});
    EXPECT_STREQ(m_window->last.FindString("label"), "Last");
}

} // namespace
