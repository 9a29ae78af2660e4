#include "EntryForm.h"
#include "platform/support/BAutolock.h"
#include "support/driver/DriverMenus.h"
#include "toolkit/entry/LibEditUpdateEntry.h"

#include <thread>

namespace {

LibEditEntry* NewEntry(const char* name = "entry") {
    return new LibEditEntry(kEntryPlace, 150, name);
}

class KeyRecorder : public BView {
public:
    KeyRecorder() : BView(BRect(0, 0, 299, 99), "recorder", B_FOLLOW_ALL, 0) {}
    void KeyDown(const char* bytes, int32) override { keys += bytes[0]; }

    std::string keys;
};

} // namespace

TEST(LibEditEntry, ForcesTheCaseOfWhatIsTyped) {
    const std::pair<FormattedCase, const char*> cases[] = {
        {kCaseAsTyped, "mary aNn é"},         {kCaseUpper, "MARY ANN é"},
        {kCaseCapitalizeFirst, "Mary aNn é"}, {kCaseCapitalizeWords, "Mary ANn é"},
        {kCaseLower, "mary ann é"},
    };
    EntryForm form(NewEntry());
    for (const auto& [letterCase, expected] : cases) {
        form.Change([&] { form.entry->SetCase(letterCase); });
        form.Retype("mary aNn é");
        EXPECT_EQ(form.Text(), expected);
    }
}

TEST(LibEditEntry, LimitsLengthInBytesAndRefusesCharacters) {
    EntryForm form(NewEntry());
    form.Change([&] {
        form.entry->SetMaxChars(5);
        form.entry->DisallowNumbers();
        form.entry->DisallowAllSymbols();
    });
    driver::Type("a1 ~/ébcd");
    EXPECT_EQ(form.Text(), "aébc");
}

TEST(LibEditEntry, PostsOnEnterAndWhenLeftAfterAnEdit) {
    EntryForm form(NewEntry());
    driver::PressFunctionKey(B_F2_KEY);
    driver::Type("\t");
    EXPECT_EQ(form.Commands(), "");

    form.Retype("Ada\n");
    EXPECT_EQ(form.Selection(), "[Ada]");
    EXPECT_EQ(form.Commands(), "e");
    driver::Type("\t");
    EXPECT_EQ(form.Commands(), "e");

    form.Retype("");
    driver::PressKey('x', B_COMMAND_KEY);
    driver::Click(form.next);
    EXPECT_EQ(form.Text(), "");
    EXPECT_EQ(form.Commands(), "e") << "a cut is an edit too";
}

TEST(LibEditEntry, TabsThroughTheVisibleEntriesAndWraps) {
    EntryForm form(NewEntry());
    form.Change([&] {
        BView* panel = form.next->Parent();
        LibEditEntry* hidden = NewEntry("hidden");
        panel->AddChild(new LibEditFrame(hidden, "hidden_frame"));
        panel->AddChild(new LibEditFrame(NewEntry("last"), "last_frame"));
        hidden->Hide();
        hidden->Hide();
        EXPECT_TRUE(hidden->Parent()->IsHidden());
    });
    for (const char* name : {"next", "last", "entry"}) {
        driver::PressKey(B_TAB);
        EXPECT_EQ(form.Focus(), name);
    }
    driver::PressKey(B_TAB, B_SHIFT_KEY);
    EXPECT_EQ(form.Focus(), "last");

    form.Change([&] {
        form.window->FindView("hidden")->Show();
        form.next->MakeFocus();
        form.next->SetEditable(false);
    });
    EXPECT_EQ(form.Focus(), "hidden");
}

TEST(LibEditEntry, HandsEscapeAndOnRequestTabToItsParent) {
    auto* parent = new KeyRecorder;
    LibEditEntry* entry = NewEntry();
    parent->AddChild(entry);
    const auto window = driver::ShowInWindow(parent);
    driver::Click(entry);
    driver::Type("a\t");
    driver::PressKey(B_ESCAPE);
    driver::Change(window.get(), [&] { entry->SetTabToParent(true); });
    driver::Type("\t");
    driver::Inspect(window.get(), [&] {
        EXPECT_EQ(parent->keys, "\x1b\t");
        EXPECT_STREQ(entry->Text(), "a");
    });
}

TEST(LibEditEntry, StaysFocusedWhenItsParentRestartsTheEditForTab) {
    struct Restarter : KeyRecorder {
        void KeyDown(const char*, int32) override {
            BView* editor = ChildAt(0);
            RemoveChild(editor);
            AddChild(editor);
            editor->MakeFocus();
        }
    };
    EntryForm form(NewEntry());
    form.Change([&] {
        auto* parent = new Restarter;
        LibEditEntry* editor = NewEntry("editor");
        editor->SetTabToParent(true);
        parent->AddChild(editor);
        form.next->Parent()->AddChild(parent);
        editor->MakeFocus();
    });
    driver::PressKey(B_TAB);
    EXPECT_EQ(form.Focus(), "editor");
}

TEST(LibEditEntry, OffersAccentedLetters) {
    EntryForm form(NewEntry());
    form.Change([&] {
        form.entry->SetText("Rene!");
        form.entry->Select(3, 4);
    });
    driver::PressKey(B_INSERT, B_COMMAND_KEY);
    EXPECT_EQ(driver::OpenMenuLabels().size(), 33u);
    driver::PickFromOpenMenu({"é"});
    EXPECT_EQ(form.Selection(), "René[]!");

    driver::PressKey(B_INSERT, B_CONTROL_KEY | B_SHIFT_KEY);
    EXPECT_EQ(driver::OpenMenuLabels().size(), 29u);
    driver::CloseMenus();
}

TEST(LibEditEntry, WarnsThatALabelledFieldIsRequired) {
    EntryForm form(NewEntry());
    driver::Type("  \t");
    std::jthread checker([&] {
        const BAutolock lock(form.window.get());
        EXPECT_FALSE(form.entry->CheckEmpty(true));
    });
    EXPECT_EQ(driver::AnswerAlert("OK"), "Name is required.");
    checker.join();
    EXPECT_EQ(form.Focus(), "entry");
    EXPECT_EQ(form.Selection(), "[  ]");
}

TEST(LibEditUpdateEntry, PostsForEveryKey) {
    EntryForm form(new LibEditUpdateEntry(kEntryPlace, 150, "entry", 'u'));
    driver::Type("ab");
    driver::PressKey(B_BACKSPACE);
    EXPECT_EQ(form.Commands(), "uuu");
}
