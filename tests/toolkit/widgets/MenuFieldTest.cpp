/*
 * Drives a menu button in a shown window and bare menu fields without one, and checks which item
 * is chosen and which commands reach the window. The key test works through the driver, since its
 * commands have to travel to an OwnerWindow; the others call the field directly and read back its
 * text, selection and item count.
 */
#include "OwnerWindow.h"
#include "platform/interface/menus/BMenuItem.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "toolkit/widgets/menus/qEncodingList.h"

#include <gtest/gtest.h>

namespace {

const BRect kFrame(0, 0, 150, 25);

TEST(LibMenuField, KeysWrapAndSkipWhatCannotBeChosen) {
    auto* button = new LibMenuButton({10, 10}, "size", "Size", 60, 120);
    button->AddItem("One", new BMessage(1));
    button->AddSeparatorItem();
    button->AddItem("Off", new BMessage(2));
    button->AddItem("Three", new BMessage(3));
    button->AddItem("Four", new BMessage(4));
    button->AddSeparatorItem();
    button->SetEnableItem("Off", false);
    const auto window = driver::Show(new OwnerWindow({button}));
    driver::Change(window.get(), [&] {
        // Setting the text must post nothing: the first key press below expects command 1 alone.
        button->SetText("Four");
        button->MakeFocus();
    });

    // From "Four", Down passes the last separator and wraps to "One"; the next Down passes a
    // separator and the disabled "Off" to reach "Three".
    const struct {
        char key;
        const char* label;
        uint32 command;
    } steps[] = {{B_DOWN_ARROW, "One", 1}, {B_DOWN_ARROW, "Three", 3}, {B_UP_ARROW, "One", 1},
                 {B_UP_ARROW, "Four", 4},  {B_HOME, "One", 1},         {B_END, "Four", 4}};
    for (const auto& step : steps) {
        driver::PressKey(step.key);
        EXPECT_STREQ(button->Text(), step.label);
        EXPECT_EQ(window->TakeCommands(), Commands{step.command});
    }

    // With no item enabled a key has nowhere to go, so the text stays and no command is posted.
    driver::Change(window.get(), [&] { button->MenuField()->SetEnableAll(false); });
    driver::PressKey(B_DOWN_ARROW);
    EXPECT_STREQ(button->Text(), "Four");
    EXPECT_EQ(window->TakeCommands(), Commands{});
}

TEST(LibMenuField, RefillingKeepsTheChoice) {
    LibMenuField field(kFrame, "field");
    field.Add("Oak");
    field.Add("Elm");
    EXPECT_EQ(field.CurrentSelection(), 0);
    field.SetText("Elm");
    field.SetText("Unknown");

    BMessage trees;
    // An empty message leaves both items in place; the filled one replaces them, and "Elm" is
    // found again at index 2.
    field.SetTo(&trees, "tree", 0);
    EXPECT_EQ(field.CountItems(), 2);
    for (const char* tree : {"Ash", "Fir", "Elm"})
        trees.AddString("tree", tree);
    field.SetTo(&trees, "tree", 0);
    EXPECT_EQ(field.CurrentSelection(), 2);
    EXPECT_EQ(field.ItemAt(0)->Message(), nullptr);

    EXPECT_FALSE(field.RemoveItem("Oak"));
    EXPECT_TRUE(field.RemoveItem("Elm"));
    EXPECT_STREQ(field.Text(), "");
    // This disables "Ash", so the first item that can be marked is "Fir".
    field.SetEnableItem(0, false);
    field.MarkFirstEnabled();
    EXPECT_STREQ(field.MenuItem()->Label(), "Fir");
}

TEST(LibMenuField, OffersFoldersAndEncodings) {
    LibMenuField field(kFrame, "field");
    field.AddStdFolders(false, 0);
    EXPECT_EQ(field.CountItems(), 5 + 19 + 12 + 2);
    field.Clear();
    field.AddStdFolders(true, 0);
    EXPECT_EQ(field.CountItems(), 5 + 15 + 19 + 12 + 3);

    field.Clear();
    EXPECT_EQ(field.CurrentEncodingSelected(), -1);
    field.AddEncodingChoices(0);
    EXPECT_EQ(field.CountItems(), 21);
    field.SetEncodingSelection(16);
    // Asking for 15 changes nothing here: the field stays on 16.
    field.SetEncodingSelection(15);
    EXPECT_STREQ(field.Text(), "Russian");
    EXPECT_EQ(field.CurrentEncodingSelected(), 16);

    qEncodingList encodings;
    encodings.Build("en");
    EXPECT_EQ(encodings.Find("Cyrillic"), encodings.Find(4));
    EXPECT_EQ(encodings.Find("cyrillic"), nullptr);
}

} // namespace
