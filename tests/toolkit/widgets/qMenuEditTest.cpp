/*
 * Runs an editable menu through its actions by clicking and typing in a shown window. Templates
 * supplies the items from a vector of names and notes the last one selected; the base class calls
 * its overrides as actions are picked. The menu's commands go to OwnerWindow, which hands them
 * back to the menu, so MenuEditTest sets forwardTo before a test body begins.
 */
#include "toolkit/widgets/menus/qMenuEdit.h"
#include "OwnerWindow.h"
#include "support/driver/RunningApplication.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Names = std::vector<std::string>;

class Templates : public qMenuEdit {
public:
    Templates()
        : qMenuEdit(BRect(5, 2, 405, 27), "edit", "Layout", {1, 2, 3, 4, 5, 6, 7}, "", "", 30) {}

    void BuildList() override {
        // The list is built from nothing each time, names first and actions after them; without
        // the Clear, old entries would remain beside the new.
        MenuButton()->Clear();
        for (const std::string& name : names)
            AddItem(name.c_str());
        AppendActions();
    }
    bool ItemExists(const LibString& name) override {
        return std::ranges::count(names, name.View()) > 0;
    }
    void NewItemAdded(const LibString& name) override { names.emplace_back(name.View()); }
    bool ItemRenamed(const char* from, const LibString& to) override {
        std::ranges::replace(names, std::string(from), std::string(to.View()));
        return true;
    }
    bool ItemRemoved(const char* name, int32) override { return std::erase(names, name) > 0; }
    void DuplicateItem(const char* name, int32) override {
        names.push_back(name + std::string("2"));
    }
    void ItemSelected(const char* name, int32) override { selected = name; }

    using qMenuEdit::MenuButton;

    Names names;
    std::string selected;
};

class MenuEditTest : public testing::Test {
protected:
    MenuEditTest() {
        driver::Change(window.get(), [&] { window->forwardTo = edit; });
    }

    void Pick(const char* label) { driver::PickFromField(window.get(), "templates", label); }
    void Confirm(const char* typed) {
        driver::Type(typed);
        driver::Click(window.get(), "check");
    }
    bool IsNaming() { return !driver::Get(window.get(), "frame")->IsHidden(); }

    // The order of these members matters: a window needs the application, and it takes edit as its
    // child.
    driver::RunningApplication application;
    Templates* edit = new Templates;
    driver::OwnedWindow<OwnerWindow> window = driver::Show(new OwnerWindow({edit}));
};

TEST_F(MenuEditTest, RefusesEmptyAndReservedNames) {
    driver::Click(window.get(), "menu");
    EXPECT_EQ(driver::OpenMenuLabels(), (Names{"-", "New", "(Rename)", "(Remove)", "(Duplicate)"}));
    driver::PickFromOpenMenu({"New"});

    // Blanks alone count as an empty name, and the label of an action cannot name an item. Neither
    // refusal ends the naming.
    Confirm("  ");
    EXPECT_EQ(driver::AnswerAlert("OK"), "Please enter a name for the item.");
    Confirm("Rename");
    EXPECT_EQ(driver::AnswerAlert("OK"),
              "The item name 'Rename' is reserved.  Please enter a different name.");
    EXPECT_TRUE(IsNaming());

    driver::Click(window.get(), "cancel");
    EXPECT_FALSE(IsNaming());
    EXPECT_STREQ(edit->MenuButton()->Text(), "");
    EXPECT_EQ(edit->names, Names{});

    // Escape abandons a name as the cross does, and leaves the window alone.
    constexpr uint32 kLeave = 99;
    driver::Change(window.get(), [&] { window->SetEscapeMessage(new BMessage(kLeave)); });
    driver::Click(window.get(), "menu");
    driver::PickFromOpenMenu({"New"});
    driver::Type("Half");
    // Drops what was posted so far, so that the list below shows Escape alone: command 7, and not
    // the window's own 99.
    window->TakeCommands();
    driver::PressKey(B_ESCAPE);
    EXPECT_FALSE(IsNaming());
    EXPECT_EQ(edit->names, Names{});
    EXPECT_EQ(window->TakeCommands(), std::vector<uint32>{7});
}

TEST_F(MenuEditTest, ManagesItemsAndNeverRenamesOntoAnother) {
    Pick("New");
    // The blanks around the name are not kept.
    Confirm("  Week ");
    Pick("Duplicate");
    EXPECT_EQ(edit->names, (Names{"Week", "Week2"}));
    EXPECT_EQ(edit->selected, "Week");

    Pick("Week2");
    Pick("Rename");
    // "Week" exists already, so ItemRenamed must not take effect: it would leave two items of one
    // name.
    Confirm("Week");
    EXPECT_EQ(edit->names, (Names{"Week", "Week2"}));
    EXPECT_FALSE(IsNaming());

    Pick("Rename");
    Confirm("Month");
    EXPECT_EQ(edit->names, (Names{"Week", "Month"}));
    EXPECT_STREQ(edit->MenuButton()->Text(), "Month");

    Pick("Remove");
    EXPECT_EQ(edit->names, Names{"Week"});
    // Picking "Week2" had changed this, so the removal must have selected the remaining item anew.
    EXPECT_EQ(edit->selected, "Week");
}

} // namespace
