/*
 * Plays mouse, wheel, drop and key events into the simulated desktop, and mostly waits for the
 * program to rest after each. A Spot turns a view into a screen point once, when it is made, so it
 * does not follow a view that moves later. Clicks and drags are built from MoveMouse, PressMouse
 * and ReleaseMouse, keys from Strike. The pointer's place, buttons and modifiers live in
 * InputState, from which later steps read them back.
 */
#include "support/driver/Driver.h"

#include "platform/display/InputState.h"
#include "platform/display/SimulatedDesktop.h"

#include <cmath>

namespace driver {

namespace {

constexpr int kDragSteps = 4;

// Adds modifiers to those already held and puts the earlier set back at the end of the scope, so
// nested uses and an outer HoldModifiers survive. The member's initializer reads the old state
// before the constructor's body changes it.
class HeldModifiers {
public:
    explicit HeldModifiers(uint32 modifiers) { HoldModifiers(m_before | modifiers); }
    ~HeldModifiers() { HoldModifiers(m_before); }

private:
    uint32 m_before = InputState::Get().Pointer().modifiers;
};

// Rounds down to a whole pixel, so 10.5 becomes 10 and -0.5 becomes -1.
void SetPointer(BPoint where, uint32 buttons) {
    SimulatedDesktop::SetPointer(BPoint(std::floor(where.x), std::floor(where.y)), buttons);
    WaitForQuiet();
}

// Waits after the press as well as after the release, so the program handles them apart. The
// modifiers go back after the key is up.
void Strike(const std::string& character, uint32 modifiers, int32 key = 0) {
    WaitForQuiet();
    const HeldModifiers held(modifiers);
    for (const bool down : {true, false}) {
        SimulatedDesktop::SetKey(down, character, key);
        WaitForQuiet();
    }
}

BWindow* WindowOf(const BView* view) {
    if (!view || !view->Window())
        Fail("the view is in no window");
    return view->Window();
}

} // namespace

// Cuts the view to each of its outer views and takes the middle of what is left: a view 200 wide
// of which the left 100 shows is hit near 50, not at its hidden middle. A view with nothing left
// ends the test.
Spot::Spot(BView* view) {
    Inspect(WindowOf(view), [&] {
        BRect shown = view->ConvertToScreen(view->Bounds());
        for (const BView* outer = view->Parent(); outer; outer = outer->Parent())
            shown = shown & outer->ConvertToScreen(outer->Bounds());
        if (view->IsHidden() || !shown.IsValid())
            Fail(std::string("the view does not show: ") + view->Name());
        point = shown.LeftTop() + BPoint(shown.Width() / 2, shown.Height() / 2);
    });
}

// Unlike the constructor above, this does not check that the point shows.
Spot::Spot(BView* view, BPoint where) {
    Inspect(WindowOf(view), [&] { point = view->ConvertToScreen(where); });
}

// Keeps the buttons that are down, which is what makes a move after PressMouse a drag.
void MoveMouse(Spot spot) {
    WaitForQuiet();
    SetPointer(spot.point, InputState::Get().Pointer().buttons);
}

// The pointer arrives before the button goes down, so the view sees the move first.
void PressMouse(Spot spot, uint32 buttons) {
    MoveMouse(spot);
    SimulatedDesktop::PauseBetweenClicks();
    SetPointer(spot.point, buttons);
}

void ReleaseMouse() {
    SetPointer(InputState::Get().Pointer().where, 0);
}

void Click(Spot spot, uint32 buttons, uint32 modifiers) {
    const HeldModifiers held(modifiers);
    PressMouse(spot, buttons);
    ReleaseMouse();
}

void Click(BWindow* window, const std::string& path) {
    Click(Get(window, path));
}

void DoubleClick(Spot spot, uint32 modifiers) {
    const HeldModifiers held(modifiers);
    MoveMouse(spot);
    SimulatedDesktop::PauseBetweenClicks();
    // Without waiting in between, or a slow machine would make two single clicks of it.
    const BPoint where = InputState::Get().Pointer().where;
    for (const uint32 buttons : {B_PRIMARY_MOUSE_BUTTON, 0u, B_PRIMARY_MOUSE_BUTTON, 0u})
        SimulatedDesktop::SetPointer(where, buttons);
    WaitForQuiet();
}

// Moves in equal steps, so the view sees the pointer on its way: 40 across gives 10, 20, 30 and
// 40. Multiplying before dividing makes the last step land on the target.
void Drag(Spot from, Spot to, uint32 modifiers) {
    const HeldModifiers held(modifiers);
    PressMouse(from);
    const BPoint way = to.point - from.point;
    for (int step = 1; step <= kDragSteps; ++step)
        MoveMouse(Spot(from.point + BPoint(way.x * step / kDragSteps, way.y * step / kDragSteps)));
    ReleaseMouse();
}

void TurnWheel(Spot spot, float notches) {
    MoveMouse(spot);
    SimulatedDesktop::TurnWheel(spot.point, notches);
    WaitForQuiet();
}

void DropFiles(Spot spot, const std::vector<std::string>& paths, uint32 modifiers) {
    const HeldModifiers held(modifiers);
    SimulatedDesktop::Drop(spot.point, paths, {});
    WaitForQuiet();
}

void DropText(Spot spot, const std::string& text) {
    SimulatedDesktop::Drop(spot.point, {}, text);
    WaitForQuiet();
}

void ClickCloseBox(BWindow* window) {
    SimulatedDesktop::ClickCloseBox(BMessenger(window));
    WaitForQuiet();
}

void HoldModifiers(uint32 modifiers) {
    SimulatedDesktop::SetModifiers(modifiers);
}

void PressKey(char key, uint32 modifiers) {
    Strike({key}, modifiers);
}

// Function keys share one character; the key code tells them apart.
void PressFunctionKey(int32 key, uint32 modifiers) {
    Strike({B_FUNCTION_KEY}, modifiers, key);
}

// Sends one stroke per character, not per byte. UTF-8 bytes after the first have 10 as their top
// bits, so the inner loop takes them along: a two-byte "é" is a single stroke.
void Type(const std::string& text) {
    for (size_t start = 0, end = 0; start < text.size(); start = end) {
        do
            ++end;
        while (end < text.size() && (text[end] & 0xc0) == 0x80);
        Strike(text.substr(start, end - start), 0);
    }
}

} // namespace driver
