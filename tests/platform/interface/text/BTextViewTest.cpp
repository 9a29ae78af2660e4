/*
 * Checks text editing at two levels: on a view without a window through direct calls, and on one
 * in a window through typed keys, mouse, drops and the clipboard. The expected results are mostly
 * written as the text with its selection in brackets, where "[]" is a bare caret. In the window,
 * the text is read and changed through helpers that go by way of the window. Offsets count bytes,
 * so an accented letter may take two or more.
 */
#include "platform/interface/text/BTextView.h"

#include "../RecordingWindow.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BScrollView.h"

#include <gtest/gtest.h>

#include <random>

using namespace driver;

namespace {

const BRect kFrame(0, 0, 120, 60);

class Editor : public BTextView {
public:
    Editor() : BTextView(kFrame, "editor", kFrame.InsetByCopy(3, 3), B_FOLLOW_ALL, B_NAVIGABLE) {}

    /// The text with its selection in brackets.
    std::string State() {
        int32 start = 0;
        int32 end = 0;
        GetSelection(&start, &end);
        // The end goes in first, because a bracket put at the start would shift the end by one.
        return std::string(Text()).insert(end, "]").insert(start, "[");
    }

    // Counts cuts, pastes and drops; typing and selecting do not add to it.
    int commandEdits = 0;

protected:
    void EditedByCommand() override { ++commandEdits; }
};

// Includes the offset after the last byte, so even an empty text gives one entry.
std::vector<int32> LinesOfOffsets(const BTextView& view) {
    std::vector<int32> lines;
    for (int32 offset = 0; offset <= view.TextLength(); ++offset)
        lines.push_back(view.LineAt(offset));
    return lines;
}

class TextViewInWindow : public testing::Test {
protected:
    TextViewInWindow() {
        auto* button = new BButton(BRect(200, 0, 280, 24), "ok", "OK", new BMessage('k'));
        button->MakeDefault(true);
        window = Show(new RecordingWindow(
            {new BScrollView("scroll", editor, B_FOLLOW_NONE, 0, false, true), button}));
        // The click gives the editor the focus, without which typed keys would not reach it.
        Click(editor);
    }

    void SetText(const std::string& text) {
        Change(window.get(), [&] { editor->SetText(text.c_str()); });
    }
    // The value is created before the reader runs, so the reader's result type must have a default
    // value and be assignable.
    template <typename Reader>
    auto Read(Reader reader) {
        decltype(reader()) value{};
        Inspect(window.get(), [&] { value = reader(); });
        return value;
    }
    std::string State() {
        return Read([&] { return editor->State(); });
    }
    // The offset's point is the corner of its character, so the spot is moved a little into the
    // character to the right of it.
    Spot At(int32 offset) {
        return {editor, Read([&] { return editor->PointAt(offset); }) + BPoint(1, 4)};
    }

    Editor* editor = new Editor;
    OwnedWindow<RecordingWindow> window;
};

TEST(TextView, EditsWithoutAWindowAndKeepsOffsetsOnCharacters) {
    Editor view;
    view.SetText("Zoë Ray");
    // The letter ë takes bytes 2 and 3, so offset 3 falls inside it and is moved back to 2. The
    // end is cut to the text's length.
    view.Select(3, 100);
    EXPECT_EQ(view.State(), "Zo[ë Ray]");
    view.Insert(0, "Dr ", 3);
    EXPECT_EQ(view.State(), "Dr Zo[ë Ray]");
    view.Delete();
    view.Insert("e");
    EXPECT_EQ(view.State(), "Dr Zoe[]");
    // The new text lies inside the view's own buffer, so it has to be copied before the old text
    // is given up.
    view.SetText(view.Text() + 3);
    EXPECT_EQ(view.State(), "[]Zoe");
    view.SetText(nullptr);
    EXPECT_EQ(view.CountLines(), 1);
}

TEST(TextView, WrapsAtWordsAndBreaksOnlyWhatCannotFit) {
    Editor view;
    view.SetText("alpha beta gamma delta epsilon\n\nWWWWWWWWWWWWWWWWWWWW\n");
    EXPECT_EQ(view.CountLines(), 6);
    // The space after "delta" is at offset 22 and stays on the first line; "epsilon" begins the
    // next at 23.
    EXPECT_EQ(view.LineAt(22), 0);
    EXPECT_EQ(view.LineAt(23), 1);
    EXPECT_LE(view.LineWidth(3), view.TextRect().Width() + 1);
    view.SetWordWrap(false);
    // Without wrapping, only the three newlines divide the text, which makes four lines. The two
    // more before came from "epsilon" and from the word of W's, broken because no line can hold
    // it.
    EXPECT_EQ(view.CountLines(), 4);
}

// Compares a layout kept up to date through 400 random edits with one made from scratch. The seed
// is fixed, so a failure can be repeated. The pieces include a stray continuation byte and a
// combining accent, edits may fall inside a character, and the lengths given may run past the end
// of the piece or of the text.
TEST(TextView, LaysOutAfterAnyEditAsItWouldAfresh) {
    const char* pieces[] = {"word ", "\n", "é", "WWWWWWWWWWWWWWW", " ", "\t", "\x80", "e\u0301"};
    std::mt19937 random(1);
    Editor view;
    for (int round = 0; round < 400; ++round) {
        const auto offset = static_cast<int32>(random() % (view.TextLength() + 1));
        if (random() % 4 == 0)
            view.Delete(offset, offset + static_cast<int32>(random() % 12));
        else
            view.Insert(offset, pieces[random() % std::size(pieces)], 100);
        Editor fresh;
        fresh.SetText(view.Text());
        ASSERT_EQ(LinesOfOffsets(view), LinesOfOffsets(fresh)) << view.Text();
        ASSERT_EQ(view.PointAt(view.TextLength()), fresh.PointAt(view.TextLength()));
        ASSERT_LE(view.OffsetAt(view.PointAt(offset)), view.TextLength());
    }
}

TEST(TextView, StylesStayWithTheirTextOnlyWhenStylable) {
    const auto sizeAt = [](const BTextView& view, int32 offset) {
        BFont font;
        view.GetFontAndColor(offset, &font);
        return font.Size();
    };
    BFont big;
    big.SetSize(20);
    for (const bool stylable : {false, true}) {
        Editor view;
        view.SetStylable(stylable);
        view.SetText("a\nbig\nc");
        view.Select(2, 5);
        view.SetFontAndColor(&big, B_FONT_SIZE);
        // Two bytes put in front move "big" from offsets 2 to 4 to 4 to 6, so 3 and 7 are the
        // newlines around it. Without styles, the size set for the selection holds for the whole
        // text.
        view.Insert(0, "xx", 2);
        EXPECT_EQ(sizeAt(view, 3), stylable ? 10 : 20);
        EXPECT_EQ(sizeAt(view, 4), 20);
        EXPECT_EQ(sizeAt(view, 7), stylable ? 10 : 20);
        EXPECT_EQ(view.LineHeight(1) > view.LineHeight(0), stylable);
    }
}

TEST_F(TextViewInWindow, KeysMoveSelectAndErase) {
    SetText("one twö\nthree e\u0301");
    // Each step starts from the state the one before it left. Up and then Down returns to the end
    // of the longer line, so the horizontal position is remembered across the shorter one. A
    // letter with its combining accent is erased as one.
    const struct {
        char key;
        uint32 modifiers;
        const char* state;
    } steps[] = {
        {B_END, 0, "one twö[]\nthree e\u0301"},
        {B_LEFT_ARROW, B_SHIFT_KEY, "one tw[ö]\nthree e\u0301"},
        {B_LEFT_ARROW, B_SHIFT_KEY | B_COMMAND_KEY, "one [twö]\nthree e\u0301"},
        {B_DELETE, 0, "one []\nthree e\u0301"},
        {B_DOWN_ARROW, 0, "one \nthre[]e e\u0301"},
        {B_END, B_COMMAND_KEY, "one \nthree e\u0301[]"},
        {B_UP_ARROW, 0, "one []\nthree e\u0301"},
        {B_DOWN_ARROW, 0, "one \nthree e\u0301[]"},
        {B_BACKSPACE, 0, "one \nthree []"},
        {B_BACKSPACE, B_COMMAND_KEY, "one \n[]"},
    };
    for (const auto& step : steps) {
        PressKey(step.key, step.modifiers);
        ASSERT_EQ(State(), step.state);
    }
}

TEST_F(TextViewInWindow, LimitsAndFiltersApplyToTheUserAlone) {
    Change(window.get(), [&] {
        editor->SetMaxBytes(4);
        editor->DisallowChar('7');
        editor->DisallowChar(B_DELETE);
    });
    // The 7 is refused and "abc" fills three bytes. The é needs two and does not fit into the
    // limit of four, but the d after it does.
    Type("a7bcéd");
    EXPECT_EQ(State(), "abcd[]");

    // Text set by the program may break both rules. It is then over the limit, so x is refused,
    // while the Delete key still erases although its character is disallowed.
    SetText("777 stored text");
    Type("x");
    PressKey(B_DELETE);
    EXPECT_EQ(State(), "[]77 stored text");
}

TEST_F(TextViewInWindow, MouseSelectsCharactersAndWords) {
    SetText("one two three");
    Drag(At(6), At(2));
    EXPECT_EQ(State(), "on[e tw]o three");
    EXPECT_EQ(ColorAt(At(3)), theme::kSelection);
    // Shift keeps the end where the drag began, offset 6, and moves the other to 9.
    Click(At(9), B_PRIMARY_MOUSE_BUTTON, B_SHIFT_KEY);
    EXPECT_EQ(State(), "one tw[o t]hree");
    DoubleClick(At(5));
    EXPECT_EQ(State(), "one [two] three");
}

TEST_F(TextViewInWindow, ClipboardDropsAndUndo) {
    Type("né");
    for (const char key : {'a', 'x', 'v', 'v'})
        PressKey(key, B_COMMAND_KEY);
    EXPECT_EQ(State(), "néné[]");
    DropText(At(0), "a\r\n");
    EXPECT_EQ(State(), "a\n[]néné");
    EXPECT_EQ(Read([&] { return editor->commandEdits; }), 4);

    // Undo takes back the drop, both pastes, the cut and then the typing, which counts as one
    // step. One more press changes nothing.
    for (const char* state : {"[]néné", "né[]", "[]", "[né]", "[]", "[]"}) {
        PressKey('z', B_COMMAND_KEY);
        EXPECT_EQ(State(), state);
    }
    PressKey('z', B_COMMAND_KEY | B_SHIFT_KEY);
    EXPECT_EQ(State(), "né[]");

    // Undo must not bring one record's text into the next.
    SetText("other");
    PressKey('z', B_COMMAND_KEY);
    EXPECT_EQ(State(), "[]other");
}

TEST_F(TextViewInWindow, ReadOnlyTextCannotBeChanged) {
    Type("kept");
    Change(window.get(), [&] { editor->MakeEditable(false); });
    // Select all still works on read-only text, which is why the result is selected; cut, paste
    // and undo leave it as it was.
    for (const char key : {'a', 'x', 'v', 'z'})
        PressKey(key, B_COMMAND_KEY);
    Type("x\b");
    EXPECT_EQ(State(), "[kept]");
}

TEST_F(TextViewInWindow, EnterAddsLinesAndScrollsWhereOneLineFieldsPressTheDefaultButton) {
    Type("a\n\n\n\n\n\n\nb");
    EXPECT_EQ(window->TakeCommands(), "");
    EXPECT_GT(Read([&] { return editor->ScrollBar(B_VERTICAL)->Value(); }), 0);

    // With wrapping off the view acts as a one-line field: a dropped newline becomes a space, one
    // at the end is left out, and Enter presses the default button.
    Change(window.get(), [&] { editor->SetWordWrap(false); });
    SetText("");
    DropText(editor, "12 Harbour Road\nPort Ellen\n");
    Type(", Islay\n");
    EXPECT_EQ(State(), "12 Harbour Road Port Ellen, Islay[]");
    EXPECT_EQ(window->TakeCommands(), "k");
    // The text has 33 bytes, so offset 100 stands for its end, which must have been scrolled into
    // view.
    EXPECT_TRUE(Read([&] { return editor->Bounds().Contains(editor->PointAt(100)); }));
}

} // namespace
