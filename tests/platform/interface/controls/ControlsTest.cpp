/*
 * Operates buttons, sliders, boxes and other controls with a simulated mouse and keyboard, then
 * checks their values, the commands they post and the colours on the screen. Most controls carry a
 * message whose code is one letter, and RecordingWindow strings these letters together in the
 * order they arrive. TakeCommands empties that string, so each check covers what happened since
 * the last one. Controls may be set up freely before they are shown, and are mostly altered inside
 * Change after that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../RecordingWindow.h"
#include "platform/interface/BPicture.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BBox.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/controls/BColorControl.h"
#include "platform/interface/controls/BPictureButton.h"
#include "platform/interface/controls/BRadioButton.h"
#include "platform/interface/controls/BScrollBar.h"
#include "platform/interface/controls/BSlider.h"
#include "platform/interface/controls/BStatusBar.h"
#include "platform/interface/controls/BStringView.h"

namespace {

constexpr rgb_color kRed = {255, 0, 0};
constexpr rgb_color kGreen = {0, 255, 0};

// Rows are 20 high and 30 apart, so they do not overlap: row 0 runs from 10 to 30 and row 2 from
// 70 to 90.
BRect Line(float index) {
    return BRect(10, 10, 190, 30).OffsetByCopy(0, 30 * index);
}

// Works for any control built from a frame, a name, a label and a message. The command should be a
// letter up to 'z', as RecordingWindow does not note higher codes.
template <typename Control>
Control* Make(float line, uint32 command) {
    return new Control(Line(line), "control", "Label", new BMessage(command));
}

BPicture Filled(rgb_color color) {
    BPicture picture;
    // The recorder is in no window. What it draws between BeginPicture and EndPicture goes into
    // the picture, which can then be played back by a button.
    BView recorder(Line(0), "recorder", 0, 0);
    recorder.BeginPicture(&picture);
    recorder.EraseRect(recorder.Bounds(), color);
    recorder.EndPicture();
    return picture;
}

TEST(Controls, ButtonFiresOnlyWhenReleasedOverItWhileEnabled) {
    auto* button = Make<BButton>(0, 'b');
    const auto window = driver::Show(new RecordingWindow({button}));
    driver::Click(button);
    EXPECT_EQ(window->TakeCommands(), "b");

    // The press lands on the button but the release is 50 above and to the left of its corner,
    // which calls the click off. The empty string below covers this drag and the click on the
    // disabled button together.
    driver::Drag(button, {button, BPoint(-50, -50)});
    driver::Change(window.get(), [&] { button->SetEnabled(false); });
    driver::Click(button);
    EXPECT_EQ(window->TakeCommands(), "");
}

TEST(Controls, KeysSkipDisabledControlsAndEnterPrefersTheFocusedButton) {
    auto* box = Make<BCheckBox>(0, 'c');
    auto* disabled = Make<BButton>(1, 'd');
    auto* cancel = Make<BButton>(2, 'n');
    auto* ok = Make<BButton>(3, 'o');
    disabled->SetEnabled(false);
    ok->MakeDefault(true);
    const auto window = driver::Show(new RecordingWindow({box, disabled, cancel, ok}));

    // Tab focuses the check box and the space switches it, giving "c". Enter on a check box goes
    // to the default button, giving "o". The next Tab skips the disabled button and stops at
    // cancel, which takes Enter itself, giving "n".
    driver::Type("\t \n\t\n");
    EXPECT_EQ(window->TakeCommands(), "con");
    EXPECT_EQ(box->Value(), B_CONTROL_ON);

    driver::Change(window.get(), [&] {
        disabled->SetEnabled(true);
        // A default button that leaves its window is no longer the window's default, but it is the
        // default again after it returns. Shift+Tab then goes from cancel to the button that has
        // just been enabled.
        ok->RemoveSelf();
        EXPECT_EQ(window->DefaultButton(), nullptr);
        window->AddChild(ok);
    });
    driver::PressKey(B_TAB, B_SHIFT_KEY);
    driver::Type(" ");
    EXPECT_EQ(window->TakeCommands(), "d");
    EXPECT_TRUE(ok->IsDefault());
}

TEST(Controls, RadioButtonsOfOneParentExcludeEachOtherAndCodePostsNothing) {
    auto* first = Make<BRadioButton>(0, 'a');
    auto* second = Make<BRadioButton>(1, 'b');
    auto* outsider = Make<BRadioButton>(4, 'c');
    auto* box = new BBox(BRect(0, 0, 200, 100));
    box->AddChild(first);
    box->AddChild(second);
    // The buttons exclude each other through their parent alone, as there is no window yet.
    second->SetValue(B_CONTROL_ON);
    first->SetValue(B_CONTROL_ON);
    EXPECT_EQ(second->Value(), B_CONTROL_OFF);

    const auto window = driver::Show(new RecordingWindow({box, outsider}));
    // The outsider has another parent, so switching it on leaves first as it was. A value set by
    // code posts nothing, which is why "c" is missing below.
    driver::Change(window.get(), [&] { outsider->SetValue(B_CONTROL_ON); });
    driver::Click(second);
    // The second click finds the button already on and changes nothing, so a single "b" is posted.
    driver::Click(second);
    EXPECT_EQ(window->TakeCommands(), "b");
    EXPECT_EQ(first->Value(), B_CONTROL_OFF);
    EXPECT_EQ(outsider->Value(), B_CONTROL_ON);
}

TEST(Controls, PictureButtonTracksThoughASubclassKeepsMouseMoved) {
    struct Subclass : BPictureButton {
        using BPictureButton::BPictureButton;
        // The override does not call the base class, so a button that tracked the pointer through
        // this hook would miss the pointer leaving and coming back.
        void MouseMoved(BPoint, uint32, const BMessage*) override {}
    };
    const BPicture off = Filled(kRed);
    const BPicture on = Filled(kGreen);
    auto* button = new Subclass(Line(0), "two", &off, &on, new BMessage('p'), B_TWO_STATE_BUTTON);
    const auto window = driver::Show(new RecordingWindow({button}));
    const driver::Spot middle(button);
    const auto shows = [&](rgb_color color) {
        // Drawing follows the pointer with a delay, so the colour is waited for and not read at
        // once.
        return driver::WaitUntil([&] { return driver::ColorAt(middle) == color; });
    };

    driver::PressMouse(middle);
    EXPECT_TRUE(shows(kGreen));
    // A Spot made from a bare point is a place on the screen. 100 further down is off the button,
    // which must show its off picture while the mouse button is still held.
    driver::MoveMouse(driver::Spot(middle.point + BPoint(0, 100)));
    EXPECT_TRUE(shows(kRed));
    driver::MoveMouse(middle);
    driver::ReleaseMouse();
    EXPECT_EQ(window->TakeCommands(), "p");
    // A two-state button keeps its new value after the release, and so goes on showing the on
    // picture.
    EXPECT_EQ(button->Value(), B_CONTROL_ON);
    EXPECT_EQ(driver::ColorAt(middle), kGreen);
}

// A face that is on, as the program's own, is framed in the colour of the focus ring.
TEST(Controls, PictureButtonShowsTheFocusWhetherOnOrOff) {
    BPicture on;
    BView recorder(Line(0), "recorder", 0, 0);
    recorder.BeginPicture(&on);
    theme::DrawPlate(&recorder, recorder.Bounds(), theme::kSelection, theme::kAccent);
    recorder.EndPicture();
    const BPicture off = Filled(kRed);
    auto* button =
        new BPictureButton(Line(0), "two", &off, &on, new BMessage('p'), B_TWO_STATE_BUTTON);
    auto* other = Make<BButton>(2, 'b');
    const auto window = driver::Show(new RecordingWindow({button, other}));
    const auto looks = [&] {
        std::vector<rgb_color> colors;
        // Samples the four leftmost columns at half height, where a frame round the button is
        // crossed but the middle of the picture is not.
        for (const float x : {0.0f, 1.0f, 2.0f, 3.0f})
            colors.push_back(driver::ColorAt({button, BPoint(x, button->Bounds().Height() / 2)}));
        return colors;
    };

    for (const int32 value : {B_CONTROL_OFF, B_CONTROL_ON}) {
        driver::Change(window.get(), [&] {
            button->SetValue(value);
            // The other button takes the focus first, so both samples of a round have the same
            // value and differ by the focus alone.
            other->MakeFocus(true);
        });
        const auto unfocused = looks();
        driver::Change(window.get(), [&] { button->MakeFocus(true); });
        EXPECT_NE(looks(), unfocused) << "value " << value;
    }
}

TEST(Controls, SliderPostsOncePerChangeWithinItsLimits) {
    auto* slider = new BSlider(BRect(10, 10, 300, 60), "zoom", "Zoom", new BMessage('z'), 1, 10);
    const auto window = driver::Show(new RecordingWindow({slider}));
    // Dragging from 1 to 7 posts one "z". The next drag ends beyond the slider and stops at 10
    // with a second one. The right arrow can't go past 10 and posts nothing, and the left arrow
    // goes to 9 with the third.
    driver::Drag({slider, slider->PointForValue(1)}, {slider, slider->PointForValue(7)});
    EXPECT_EQ(slider->Value(), 7);
    driver::Drag({slider, slider->PointForValue(7)}, {slider, BPoint(500, 200)});
    driver::PressKey(B_TAB);
    driver::PressKey(B_RIGHT_ARROW);
    driver::PressKey(B_LEFT_ARROW);
    EXPECT_EQ(slider->Value(), 9);
    EXPECT_EQ(window->TakeCommands(), "zzz");
}

TEST(Controls, ColorControlChangesOneChannelAndReportsDuringTheDrag) {
    auto* control = new BColorControl(BPoint(5, 5), B_CELLS_32x8, 8, "color", new BMessage('c'));
    control->SetValue(rgb_color{200, 100, 50});
    const auto window = driver::Show(new RecordingWindow({control}));
    // Ramp 1 is the green channel. The press posts one command and the move a second, both before
    // the release. The pointer ends far right of the ramp, so green stops at 255 while red and
    // blue keep 200 and 50.
    driver::PressMouse({control, control->RampFrame(1).LeftTop() + BPoint(20, 2)});
    driver::MoveMouse({control, BPoint(900, 0)});
    EXPECT_EQ(window->TakeCommands(), "cc");
    driver::ReleaseMouse();
    EXPECT_EQ(control->ValueAsColor(), (rgb_color{200, 255, 50}));
}

TEST(Controls, StatusBarStopsAtItsMaximumAndKeepsTextsThatAreNotGiven) {
    BStatusBar bar(Line(0), "bar");
    bar.SetMaxValue(3);
    bar.SetTrailingText("1/3");
    // Adding 5 to a bar that ends at 3 gives 3. The call passes no trailing text, so "1/3" stays,
    // whereas Reset goes back to 0 and clears the text.
    bar.Update(5, "Ada");
    EXPECT_EQ(bar.CurrentValue(), 3);
    EXPECT_STREQ(bar.TrailingText(), "1/3");
    bar.Reset("Exporting: ");
    EXPECT_EQ(bar.CurrentValue(), 0);
    EXPECT_STREQ(bar.Text(), "");
}

TEST(Controls, BoxLeavesItsInteriorAndChildrenTakeItsColor) {
    struct FilledBox : BBox {
        using BBox::BBox;
        void Draw(BRect updateRect) override {
            // Paints the interior before the box draws itself. If BBox::Draw erased its interior,
            // the red would be gone when the colour is read below.
            EraseRect(BRect(5, 100, 195, 140), kRed);
            BBox::Draw(updateRect);
        }
    };
    auto* box = new FilledBox(BRect(0, 0, 200, 150));
    auto* plain = new BStringView(Line(0), "plain", "");
    auto* own = new BStringView(Line(1), "own", "");
    box->SetViewColor(kGreen);
    // A colour set before the view joins the box must survive AddChild, while the view without one
    // takes the green of the box.
    own->SetViewColor(kRed);
    box->AddChild(plain);
    box->AddChild(own);
    const auto window = driver::ShowInWindow(box);
    EXPECT_EQ(driver::ColorAt({box, BPoint(100, 120)}), kRed);
    EXPECT_EQ(driver::ColorAt(plain), kGreen);
    EXPECT_EQ(driver::ColorAt(own), kRed);
}

TEST(Controls, ScrollBarWithNothingToScrollShowsItsThumbAtRest) {
    // The range from 0 to 0 leaves nothing to scroll, and the thumb covers the middle of the bar
    // in its resting colour.
    auto* bar = new BScrollBar(BRect(0, 0, 13, 199), "bar", nullptr, 0, 0, B_VERTICAL);
    const auto window = driver::ShowInWindow(bar);
    const driver::Spot middle(bar, BPoint(7, 100));
    EXPECT_EQ(driver::ColorAt(middle), theme::kThumbAtRest);

    driver::Change(window.get(), [&] {
        bar->SetRange(0, 1000);
        // The thumb now takes about a tenth of the 200 high bar and sits at the top for value 0.
        // It therefore covers a height of 10 but not the middle, where the background shows.
        bar->SetProportion(0.1f);
    });
    EXPECT_EQ(driver::ColorAt({bar, BPoint(7, 10)}), theme::kThumb);
    EXPECT_EQ(driver::ColorAt(middle), bar->ViewColor());
}

} // namespace
