/*
 * Drives menu bars, pop-up menus and menu fields with simulated mouse and keyboard input, then
 * checks which item was chosen and which commands reached the window. A command is read back as
 * its letter followed by the item's index in its own menu, so "e1" is the item at index 1 sending
 * 'e'. Taking the commands also empties the record, so a later check sees only what came since.
 * Menus open and close in the window's own time, so the tests wait for a state or read it through
 * the window.
 */
#include "../RecordingWindow.h"
#include "platform/app/BMessageQueue.h"
#include "platform/display/SimulatedDesktop.h"
#include "platform/interface/BScreen.h"
#include "platform/interface/menus/BMenuBar.h"
#include "platform/interface/menus/BMenuField.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "platform/interface/text/BTextView.h"
#include "support/driver/DriverMenus.h"

#include <future>
#include <gtest/gtest.h>

using namespace driver;

namespace {

// The command becomes the code of the item's message, which is what the tests later read back as a
// letter. The pointer is returned so that a test can compare or locate the item after the menu has
// taken it.
BMenuItem* Add(BMenu* menu, const std::string& label, uint32 command, char shortcut = 0,
               uint32 modifiers = 0) {
    auto* item = new BMenuItem(label.c_str(), new BMessage(command), shortcut, modifiers);
    menu->AddItem(item);
    return item;
}

// The frame is read through the window that shows the item's menu, so a submenu has to be open
// before a spot on one of its items is asked for. The 4 by 4 offset moves the point off the
// frame's corner and into the item.
Spot SpotOf(BMenuItem* item) {
    BRect frame;
    Inspect(item->Menu()->Window(), [&] { frame = item->Frame(); });
    return {item->Menu(), frame.LeftTop() + BPoint(4, 4)};
}

class MenuBarWindow : public RecordingWindow {
public:
    // The members declared below are initialised before this body runs, so the bar and the Recent
    // menu already exist here.
    MenuBarWindow() : RecordingWindow({}) {
        auto* file = new BMenu("File");
        Add(file, "New", 'n', 'N');
        Add(file, "New Event", 'e', 'N', B_SHIFT_KEY);
        file->AddSeparatorItem();
        Add(file, "Print", 'p', 'P');
        file->AddItem(recent);
        auto* edit = new BMenu("Edit");
        Add(edit, "Delete", 'd');
        bar->AddItem(file);
        bar->AddItem(edit);
        AddChild(bar);
        Add(recent, "first", 'r');
    }

    // Print follows canPrint at the moment the menus are about to be used, whether by opening one
    // or by pressing a shortcut.
    void MenusBeginning() override { bar->FindItem('p')->SetEnabled(canPrint); }

    // Choosing from Recent deletes the very item that sent the message and puts another in its
    // place. The message is still passed on afterwards, so the command is recorded as well.
    void MessageReceived(BMessage* message) override {
        if (message->what == 'r') {
            recent->RemoveItems(0, recent->CountItems(), true);
            Add(recent, "second", 's');
        }
        RecordingWindow::MessageReceived(message);
    }

    BMenuBar* bar = new BMenuBar(BRect(0, 0, 0, 0), "bar");
    BMenu* recent = new BMenu("Recent");
    // Atomic because the test sets it while the window's thread reads it.
    std::atomic<bool> canPrint = false;
};

/// Opens its menu at a press and keeps the choice.
class PopUpView : public BView {
public:
    PopUpView() : BView(BRect(0, 0, 399, 299), "view", B_FOLLOW_NONE, 0) {}

    // Go returns only once the menu has closed, so the choice is stored after the user is done:
    // the item, or null if none was picked. With delivers set, the item's message is sent too.
    void MouseDown(BPoint where) override { choice = menu.Go(ConvertToScreen(where), delivers); }

    BPopUpMenu menu{"popup"};
    bool delivers = false;
    std::atomic<BMenuItem*> choice = nullptr;
};

TEST(Menu, FindsItemsInSubmenusAndShowsTheMarkedLabel) {
    auto* menu = new BPopUpMenu("none");
    BMenuField field(BRect(0, 0, 120, 25), "field", nullptr, menu);
    auto* submenu = new BMenu("More");
    BMenuItem* deep = Add(submenu, "Deep", 'd');
    BMenuItem* one = Add(menu, "One", 1);
    BMenuItem* two = Add(menu, "Two", 2);
    menu->AddItem(submenu);
    EXPECT_EQ(menu->FindItem("Deep"), deep);
    EXPECT_EQ(menu->FindItem('d'), deep);
    // FindItem looks into submenus, while IndexOf knows only the menu's direct items.
    EXPECT_EQ(menu->IndexOf(deep), -1);
    submenu->Superitem()->SetEnabled(false);
    EXPECT_FALSE(deep->IsEnabled());

    // Marking the second item takes the mark off the first, and the field shows the marked item's
    // current label, even when it is renamed after being marked.
    one->SetMarked(true);
    two->SetMarked(true);
    two->SetLabel("Second");
    EXPECT_FALSE(one->IsMarked());
    EXPECT_STREQ(field.MenuItem()->Label(), "Second");
    // A deleted item leaves its menu by itself: One, Two and More become One and More. With no
    // marked item left, the field falls back to the menu's name.
    delete two;
    EXPECT_EQ(menu->CountItems(), 2);
    EXPECT_STREQ(field.MenuItem()->Label(), "none");
}

TEST(MenuBar, PostsToItsWindowAndMayBeRebuiltByItsOwnItem) {
    const auto window = Show(new MenuBarWindow);
    PickMenuItem(window.get(), {"File"});
    EXPECT_EQ(OpenMenuLabels(), (MenuPath{"New", "New Event", "-", "(Print)", "Recent"}));
    // Index 3 is the disabled Print, shown in parentheses. Clicking it sends nothing and leaves
    // the menu open, so the next pick continues in the same menu.
    Click(SpotOf(OpenMenu()->ItemAt(3)));
    PickFromOpenMenu({"New Event"});
    PickMenuItem(window.get(), {"File", "Recent", "first"});
    PickMenuItem(window.get(), {"File", "Recent", "second"});
    EXPECT_EQ(window->TakeCommands(), "e1r0s0");
    EXPECT_EQ(OpenMenu(), nullptr);
}

TEST(MenuBar, FollowsADragAcrossMenusAndOpensSubmenusOnHover) {
    const auto window = Show(new MenuBarWindow);
    PressMouse(SpotOf(window->bar->ItemAt(1)));
    MoveMouse(SpotOf(window->bar->ItemAt(0)));
    MoveMouse(SpotOf(window->recent->Superitem()));
    // The submenu opens some time after the pointer comes to rest, and the spot of its first item
    // can be found only once it is open.
    ASSERT_TRUE(WaitUntil([&] { return OpenMenu() == window->recent; }));
    MoveMouse(SpotOf(window->recent->ItemAt(0)));
    ReleaseMouse();
    EXPECT_EQ(window->TakeCommands(), "r0");

    PickMenuItem(window.get(), {"Edit"});
    // A click on the title of the menu that is already open closes it.
    Click(SpotOf(window->bar->ItemAt(1)));
    EXPECT_EQ(OpenMenu(), nullptr);
}

TEST(MenuBar, WorksFromTheKeyboard) {
    const auto window = Show(new MenuBarWindow);
    // F10 opens File with New selected. In the second case Down goes to New Event, then past the
    // separator and the disabled Print to Recent, where Right opens the submenu on its first item.
    // Left from File wraps round to Edit. A letter jumps to the item it begins, and Escape closes
    // one level at a time.
    const std::pair<std::string, const char*> cases[] = {
        {{B_DOWN_ARROW, B_ENTER}, "e1"},
        {{B_DOWN_ARROW, B_DOWN_ARROW, B_RIGHT_ARROW, B_ENTER}, "r0"},
        {{B_LEFT_ARROW, B_ENTER}, "d0"},
        {{'r', B_ENTER, B_LEFT_ARROW, B_HOME, B_SPACE}, "n0"},
        {{B_END, B_RIGHT_ARROW, B_ESCAPE, B_ESCAPE}, ""},
    };
    for (const auto& [keys, commands] : cases) {
        PressFunctionKey(B_F10_KEY);
        Type(keys);
        ASSERT_EQ(OpenMenu(), nullptr) << commands;
        EXPECT_EQ(window->TakeCommands(), commands);
    }
}

TEST(MenuBar, ShortcutsAskTheWindowFirst) {
    const auto window = Show(new MenuBarWindow);
    PressKey('n', B_COMMAND_KEY);
    PressKey('n', B_COMMAND_KEY | B_SHIFT_KEY);
    // An added Control matches neither item, and Print is still disabled, so only the first two
    // presses give commands.
    PressKey('n', B_COMMAND_KEY | B_CONTROL_KEY);
    PressKey('p', B_COMMAND_KEY);
    EXPECT_EQ(window->TakeCommands(), "n0e1");
    window->canPrint = true;
    PressKey('p', B_COMMAND_KEY);
    EXPECT_EQ(window->TakeCommands(), "p3");
}

TEST(PopUpMenu, ReturnsTheChoiceOrNothing) {
    auto* view = new PopUpView;
    Add(&view->menu, "One", 'a');
    BMenuItem* two = Add(&view->menu, "Two", 'b');
    const auto window = Show(new RecordingWindow({view}));

    PickFromContextMenu(view, {"Two"});
    EXPECT_EQ(view->choice, two);
    EXPECT_EQ(window->TakeCommands(), "");

    const Spot outside(view, BPoint(5, 5));
    Click(view);
    Click(outside);
    EXPECT_EQ(view->choice, nullptr);
    Drag(view, outside);
    EXPECT_EQ(OpenMenu(), nullptr);

    Change(window.get(), [&] { view->delivers = true; });
    PickFromContextMenu(view, {"One"});
    EXPECT_EQ(window->TakeCommands(), "a0");
}

TEST(PopUpMenu, ChoosesFromAMatrix) {
    auto* view = new PopUpView;
    auto* matrix = new BMenu("Colors", 36, 36);
    // Sixteen cells in rows of four, 9 apart: item 14 is in column 2 and row 3, so its left top is
    // at (18, 27).
    for (int i = 0; i < 16; ++i)
        matrix->AddItem(new BMenuItem("", nullptr),
                        BRect(0, 0, 9, 9).OffsetByCopy(i % 4 * 9, i / 4 * 9));
    view->menu.AddItem(matrix);
    const auto window = Show(new RecordingWindow({view}));

    PickFromContextMenu(view, {"Colors"});
    ClickMenuItem(14);
    EXPECT_EQ(view->choice, matrix->ItemAt(14));
    Click(view);
    // Down selects Colors and Right enters the matrix at item 0. Right then leads to item 1, and
    // Down moves a whole row on, to item 5.
    Type({B_DOWN_ARROW, B_RIGHT_ARROW, B_RIGHT_ARROW, B_DOWN_ARROW, B_ENTER});
    EXPECT_EQ(view->choice, matrix->ItemAt(5));
}

// The 3000 items share one command, so only the index in the recorded text tells which was picked.
class MenuFieldTest : public testing::Test {
protected:
    MenuFieldTest() {
        for (int i = 0; i < 3000; ++i)
            Add(menu, "Item " + std::to_string(i), 'i');
        window = Show(new RecordingWindow({field, entry}));
    }

    BMenu* menu = new BPopUpMenu("");
    BMenuField* field = new BMenuField(BRect(0, 0, 150, 25), "field", nullptr, menu);
    BTextView* entry = new BTextView(BRect(200, 0, 300, 20), "entry", BRect(0, 0, 100, 20));
    OwnedWindow<RecordingWindow> window;
};

TEST_F(MenuFieldTest, ScrollsThousandsOfItemsAndLeavesTheFocusAlone) {
    Click(entry);
    PickFromField(window.get(), "field", "Item 2500");
    EXPECT_EQ(window->TakeCommands(), "i2500");
    Inspect(window.get(), [&] {
        EXPECT_TRUE(entry->IsFocus());
        EXPECT_STREQ(field->MenuItem()->Label(), "Item 2500");
    });

    Click(field);
    BWindow* popUp = OpenMenu()->Window();
    EXPECT_TRUE(BScreen().Frame().Contains(popUp->Frame()));
    float top = 0;
    Inspect(popUp, [&] {
        top = menu->Bounds().top;
        EXPECT_TRUE(menu->Bounds().Contains(menu->FindMarked()->Frame()));
    });
    // Resting the pointer just inside the bottom edge makes the long menu scroll by itself, so its
    // position is polled until it has moved by more than 30.
    MoveMouse(Spot(popUp->Frame().LeftBottom() + BPoint(20, -4)));
    EXPECT_TRUE(WaitUntil([&] {
        bool scrolled = false;
        Inspect(popUp, [&] { scrolled = menu->Bounds().top > top + 30; });
        return scrolled;
    }));
    Type({B_END, B_ENTER});
    EXPECT_EQ(window->TakeCommands(), "i2999");
}

TEST_F(MenuFieldTest, OpensFromTheKeyboardUnlessDisabled) {
    // Tab takes the focus to the field, the space opens its menu, and the typed label selects the
    // item that Enter then picks.
    Type("\t item 42\n");
    EXPECT_EQ(window->TakeCommands(), "i42");

    Change(window.get(), [&] { field->SetEnabled(false); });
    Type("\t ");
    Click(field);
    EXPECT_EQ(OpenMenu(), nullptr);
}

// The program's end quits its windows from another thread, and a click may have opened a menu
// just before a window's turn came.
TEST_F(MenuFieldTest, AMenuOpenedAsItsWindowIsQuitFromElsewhereClosesAtOnce) {
    const Spot spot(field);
    MoveMouse(spot);
    // Quit destroys the window, so the fixture must give up its ownership first.
    RecordingWindow* quitting = window.release();
    quitting->Lock();
    SimulatedDesktop::SetPointer(spot.point, B_PRIMARY_MOUSE_BUTTON);
    const bigtime_t deadline = DeadlineAfter(10'000'000);
    // The window is locked, so the press stays in its queue. Quitting starts only when the press
    // is there, or after ten seconds.
    while (!quitting->MessageQueue()->FindMessage(B_MOUSE_DOWN, 0) && system_time() < deadline)
        snooze(1'000);

    // Should the menu stay open, a key closes it, so that the test ends.
    std::promise<void> ended;
    // Gives false if quitting ended within 20 seconds, and true if Escape had to be pressed to
    // free it.
    auto rescue = std::async(std::launch::async, [waiting = ended.get_future()] {
        if (waiting.wait_for(std::chrono::seconds(20)) == std::future_status::ready)
            return false;
        SimulatedDesktop::SetKey(true, std::string(1, B_ESCAPE));
        SimulatedDesktop::SetKey(false, std::string(1, B_ESCAPE));
        return true;
    });
    quitting->Quit();
    ended.set_value();
    EXPECT_FALSE(rescue.get());
    SimulatedDesktop::SetPointer(spot.point, 0);
    EXPECT_TRUE(WaitUntil([] { return OpenMenu() == nullptr; }));
}

} // namespace
