/*
 * Checks the commands that a text view posts while it is edited by keys, by its context menu and
 * by dropped files. Each test shows a TextWindow, acts on its view and compares State(), which
 * joins the text with the commands received so far: 'f' for gaining the focus and 'm' for an edit
 * or a key.
 */
#include "toolkit/widgets/entries/LibTextView.h"

#include "support/TestPaths.h"
#include "support/driver/DriverMenus.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

class TextWindow : public BWindow {
public:
    TextWindow() : BWindow(BRect(100, 100, 399, 199), "text", B_TITLED_WINDOW, 0) {
        view->SetText("one two");
        AddChild(view);
    }

    void MessageReceived(BMessage* message) override {
        if (message->what == 'm' || message->what == 'f')
            m_commands += static_cast<char>(message->what);
    }

    /// The text, and the commands since the last call.
    std::string State() {
        std::string state;
        driver::Inspect(this,
                        [&] { state = view->Text() + ("|" + std::exchange(m_commands, {})); });
        return state;
    }

    // The initialiser asks for Bounds(), which works because the window part is constructed before
    // the members.
    LibTextView* view = new LibTextView(Bounds(), "text", 'm', 'f');

private:
    std::string m_commands;
};

TEST(LibTextView, ReportsFocusEveryKeyAndEditsByShortcut) {
    const auto window = driver::Show(new TextWindow);
    // The double click gives the view the focus and selects "one", which the shortcut then cuts,
    // leaving the space.
    driver::DoubleClick({window->view, BPoint(8, 8)});
    driver::PressKey('x', B_COMMAND_KEY);
    EXPECT_EQ(window->State(), " two|fm");
    // The arrow key changes no text but still posts a command, and it puts the caret behind the
    // space, where the "a" goes in.
    driver::PressKey(B_RIGHT_ARROW);
    driver::Type("a");
    EXPECT_EQ(window->State(), " atwo|mm");
}

TEST(LibTextView, ItsMenuEditsAndInsertsValues) {
    const auto window = driver::Show(new TextWindow);
    LibTextView* view = window->view;
    driver::Change(window.get(), [&] {
        view->InsertValues().AddString("Name", "<name>");
        view->InsertValues().AddInt32("Count", 42);
        view->InsertValues().AddFloat("Ratio", 2.5);
    });
    driver::Click(view, B_SECONDARY_MOUSE_BUTTON);
    const auto labels = driver::OpenMenuLabels();
    // Parentheses mark disabled items, as nothing is selected to cut or copy. The third label is
    // taken as it comes, because pasting depends on what the clipboard holds.
    EXPECT_EQ(labels,
              (driver::MenuPath{"(Cut)", "(Copy)", labels.at(2), "-", "Name", "Count", "Ratio"}));
    driver::PickFromOpenMenu({"Count"});
    driver::PickFromContextMenu(view, {"Ratio"});
    // Each value goes in at the caret and leaves it behind the insertion, so 42 is followed by
    // 2.500. Floats are written with three decimals.
    EXPECT_EQ(window->State(), "422.500one two|mm");

    // Selects the seven characters "422.500". Once they are copied, the name replaces them and the
    // paste puts them back behind it.
    driver::Change(window.get(), [&] { view->Select(0, 7); });
    driver::PickFromContextMenu(view, {"Copy"});
    driver::PickFromContextMenu(view, {"Name"});
    driver::PickFromContextMenu(view, {"Paste"});
    EXPECT_EQ(window->State(), "<name>422.500one two|mmm");
}

TEST(LibTextView, TakesOnlyTextFilesAndOnlyWhenEditable) {
    const auto window = driver::Show(new TextWindow);
    const std::string file = HomePath("drop/note.txt");
    WriteFile(file, "dropped");
    // A folder, a clipping and a file dropped on a read-only view must all leave the text alone
    // and post nothing.
    driver::DropFiles(window->view, {HomePath("drop")});
    driver::DropText(window->view, "clipping");
    driver::Change(window.get(), [&] { window->view->MakeEditable(false); });
    driver::DropFiles(window->view, {file});
    EXPECT_EQ(window->State(), "one two|");

    driver::Change(window.get(), [&] { window->view->MakeEditable(true); });
    driver::DropFiles(window->view, {file});
    // An accepted file replaces the whole text instead of being inserted into it.
    EXPECT_EQ(window->State(), "dropped|m");
}

} // namespace
