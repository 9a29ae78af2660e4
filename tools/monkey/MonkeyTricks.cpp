/*
 * Holds the table of tricks and the code of each. ActIn counts the visit, lets a file panel try
 * ChooseFile first, favours a plain click in menus and alerts, and otherwise draws from kTricks by
 * weight. A trick usually gets its place from Aim, which also prints it, and then acts through
 * Hands or the simulated desktop. Tricks may leave modifiers set, since Act clears them
 * afterwards.
 */
#include "Monkey.h"

#include "platform/app/BMessage.h"
#include "platform/interface/BWindow.h"
#include "platform/storage/BDirectory.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/storage/entry_ref.h"

#include <algorithm>

namespace {

/// None is a path that leads out of the folder it is typed in.
constexpr const char* kWords[] = {
    "a",
    "e",
    "Mc",
    "Smith",
    "Zoë 東京",
    " ",
    "0",
    "1",
    "7",
    "31",
    "-1",
    "99999999999",
    "2/29/2000",
    "12/31/2037",
    "1/1/1",
    "tomorrow",
    "9:30",
    "11:59 pm",
    "555-1234 x5",
    "a@b.example",
    "%s%n%d",
    "<a>&\"';\\",
    "http://b.example",
    "The quick brown fox jumps over the lazy dog, twice over",
};

// A key that is listed more often is pressed more often: Enter and Tab have three places each,
// Escape has one.
constexpr char kKeys[] = {
    B_ENTER,    B_ENTER,      B_ENTER,      B_TAB,        B_TAB,         B_TAB,     B_ESCAPE,
    B_SPACE,    B_BACKSPACE,  B_DELETE,     B_HOME,       B_END,         B_PAGE_UP, B_PAGE_DOWN,
    B_UP_ARROW, B_DOWN_ARROW, B_DOWN_ARROW, B_LEFT_ARROW, B_RIGHT_ARROW,
};

// Repeated letters come up more often here too.
constexpr char kShortcuts[] = "aacddeeefglmnnoptvvwxyz";
constexpr char kCalendarShortcuts[] = {'l', 'm', 'w', 'd'};
constexpr uint32 kModifiers[] = {B_SHIFT_KEY, B_COMMAND_KEY, B_CONTROL_KEY, B_OPTION_KEY};
/// A window with less to do in it is left sooner.
constexpr size_t kFewTargets = 16;
constexpr float kDragReach = 120;
constexpr BRect kWindowSizes(50, 50, 1100, 800);

} // namespace

struct Monkey::Trick {
    size_t weight;
    void (Monkey::*perform)(const Sight&);
};

// The weights are shares of their sum, 1075, so a plain click has 300 in 1075, or about 28
// percent. A change to a weight, or to the order, gives old seeds a different run.
const Monkey::Trick Monkey::kTricks[] = {
    {300, &Monkey::Click},
    {25, &Monkey::ClickWithModifier},
    {50, &Monkey::ClickSecondary},
    {70, &Monkey::DoubleClick},
    {60, &Monkey::Drag},
    {25, &Monkey::DragElsewhere},
    {10, &Monkey::Hover},
    {15, &Monkey::TurnWheel},
    {8, &Monkey::Drop},
    {170, &Monkey::OpenMenu},
    {50, &Monkey::Type},
    {70, &Monkey::FillField},
    {110, &Monkey::PressKey},
    {50, &Monkey::PressShortcut},
    {5, &Monkey::PressFunctionKey},
    {8, &Monkey::Resize},
    {15, &Monkey::Close},
    {4, &Monkey::OpenFromOutside},
    {30, &Monkey::ShowCalendar},
};

void Monkey::ActIn(const Sight& sight) {
    ++m_visits[sight.className];
    // ChooseFile returns false if it only moved the panel to the toys or could not lock it, and
    // then the panel gets an ordinary action.
    if (sight.kind == Sight::Kind::FilePanel && ChooseFile(sight))
        return;
    // These hold up other work, so most actions go to a click that may answer them. The rest still
    // try the other tricks.
    const bool asks = sight.kind == Sight::Kind::Menu || sight.kind == Sight::Kind::Alert;
    if (asks && m_dice.Chance(85))
        Click(sight);
    else if (sight.targets.size() < kFewTargets && m_dice.Chance(8))
        Close(sight);
    else
        (this->*m_dice.Weighted(kTricks).perform)(sight);
}

std::string Monkey::AnyToy() {
    std::vector<std::string> names = BDirectory(Toy().c_str()).EntryNames();
    // A folder lists its entries in no fixed order; sorting lets the same seed pick the same file.
    std::ranges::sort(names);
    return names.empty() ? "" : m_dice.Among(names);
}

void Monkey::Click(const Sight& sight) {
    m_hands.Click(Aim(sight, "click"));
}

void Monkey::ClickWithModifier(const Sight& sight) {
    // The modifier has to be down before the click and stays down until Act releases it.
    SimulatedDesktop::SetModifiers(m_dice.Among(kModifiers));
    m_hands.Click(Aim(sight, "click with a modifier"));
}

void Monkey::ClickSecondary(const Sight& sight) {
    m_hands.Click(Aim(sight, "secondary click"), B_SECONDARY_MOUSE_BUTTON);
}

void Monkey::DoubleClick(const Sight& sight) {
    m_hands.Click(Aim(sight, "double click"), B_PRIMARY_MOUSE_BUTTON, 2);
}

void Monkey::Drag(const Sight& sight) {
    const BPoint from = Aim(sight, "drag");
    // The empty rectangle at the start grows by 120 on each side. A drag from (200, 300) ends
    // between 80 and 320 across and between 180 and 420 down, which may be outside the window.
    m_hands.Drag(from, m_dice.Within(BRect(from, from).InsetByCopy(-kDragReach, -kDragReach)));
}

void Monkey::DragElsewhere(const Sight& sight) {
    // The list is taken afresh and includes blocked windows, so a drag may end on one that would
    // refuse a click. It may also pick the window where it started.
    const auto windows = SimulatedDesktop::Windows();
    const Sight other = windows.empty() ? sight : Sight(m_dice.Among(windows));
    // Aiming in a statement of its own fixes the order of the throws and of the printed lines. As
    // two arguments of one call, they could be evaluated either way round.
    const BPoint from = Aim(sight, "drag");
    m_hands.Drag(from, Aim(other, "to"));
}

void Monkey::Hover(const Sight& sight) {
    SimulatedDesktop::SetPointer(Aim(sight, "point to"), 0);
}

void Monkey::TurnWheel(const Sight& sight) {
    const BPoint where = Aim(sight, "turn the wheel over");
    SimulatedDesktop::SetPointer(where, 0);
    // The amount is a whole number from -9 to 9, so it can also be 0.
    SimulatedDesktop::TurnWheel(where, m_dice.Between(-9, 9));
}

void Monkey::Drop(const Sight& sight) {
    if (m_dice.Chance(30))
        return SimulatedDesktop::Drop(Aim(sight, "drop text on"), {}, m_dice.Among(kWords));
    const std::string name = AnyToy();
    SimulatedDesktop::Drop(Aim(sight, ("drop " + name + " on").c_str()), {Toy(name)}, {});
}

void Monkey::OpenMenu(const Sight& sight) {
    // A window without menus gets a click on one of its other targets instead.
    m_hands.Click(Aim(sight, "click", sight.menus.empty() ? sight.targets : sight.menus));
}

void Monkey::Type(const Sight& sight) {
    const std::string word = m_dice.Among(kWords);
    Say(sight, "type " + word);
    m_hands.Type(word);
}

void Monkey::FillField(const Sight& sight) {
    if (sight.textFields.empty())
        return Click(sight);
    m_hands.Click(Aim(sight, "fill", sight.textFields), B_PRIMARY_MOUSE_BUTTON, 3);
    // A triple click does not wait by itself, so this lets the field deal with it before the keys
    // arrive, unless in haste.
    m_hands.Pause();
    Type(sight);
    // Half of the words stay in the field unconfirmed; the others are followed by Tab or Enter,
    // equally often.
    if (m_dice.Chance(50))
        m_hands.Press(m_dice.Chance(50) ? B_TAB : B_ENTER);
}

void Monkey::PressKey(const Sight& sight) {
    const char key = m_dice.Among(kKeys);
    // About one key in seven comes with a modifier. The 0 of the others clears whatever was set.
    const uint32 modifier = m_dice.Chance(15) ? m_dice.Among(kModifiers) : 0;
    Say(sight, "press key " + std::to_string(key) + " with " + std::to_string(modifier));
    SimulatedDesktop::SetModifiers(modifier);
    m_hands.Press(key);
}

void Monkey::PressShortcut(const Sight& sight) {
    // The size of the array counts the closing zero, which is no key.
    const char key = kShortcuts[m_dice.Below(sizeof kShortcuts - 1)];
    const bool shifted = m_dice.Chance(35);
    Say(sight, std::string(shifted ? "shifted shortcut " : "shortcut ") + key);
    SimulatedDesktop::SetModifiers(shifted ? B_COMMAND_KEY | B_SHIFT_KEY : B_COMMAND_KEY);
    m_hands.Press(key);
}

// Left to chance, the calendar's views would seldom be on top.
void Monkey::ShowCalendar(const Sight& sight) {
    const char key = m_dice.Among(kCalendarShortcuts);
    Say(sight, std::string("shifted shortcut ") + key);
    SimulatedDesktop::SetModifiers(B_COMMAND_KEY | B_SHIFT_KEY);
    m_hands.Press(key);
}

void Monkey::PressFunctionKey(const Sight& sight) {
    // F1 gets half of the throws and a twelfth of the other half, about 54 percent in all.
    const auto index = static_cast<int32>(m_dice.Chance(50) ? 0 : m_dice.Below(12));
    Say(sight, "press F" + std::to_string(index + 1));
    if (m_dice.Chance(50))
        SimulatedDesktop::SetModifiers(B_SHIFT_KEY);
    for (const bool down : {true, false})
        SimulatedDesktop::SetKey(down, {B_FUNCTION_KEY}, B_F1_KEY + index);
}

void Monkey::Resize(const Sight& sight) {
    // Thrown before the checks, so that the number of throws does not depend on whether the window
    // could be locked just then.
    const BPoint size = m_dice.Within(kWindowSizes);
    if (sight.kind == Sight::Kind::Menu || sight.window.LockTargetWithTimeout(0) != B_OK)
        return;
    auto* window = static_cast<BWindow*>(sight.window.Target());
    if (!(window->Flags() & B_NOT_RESIZABLE) && window->Look() != B_NO_BORDER_WINDOW_LOOK) {
        Say(sight, "resize");
        BRect limits;
        window->GetSizeLimits(&limits.left, &limits.right, &limits.top, &limits.bottom);
        // Without this a size outside the window's own limits could be asked for: at a least width
        // of 200, a throw of 50 becomes 200. The lower limit wins if the two contradict each
        // other.
        window->ResizeTo(std::max(limits.left, std::min(size.x, limits.right)),
                         std::max(limits.top, std::min(size.y, limits.bottom)));
    }
    window->Unlock();
}

void Monkey::Close(const Sight& sight) {
    // Closing the main window ends the program, and with it whatever was building up.
    if (sight.kind == Sight::Kind::Menu || (sight.className == "ContactWin" && m_dice.Chance(90)))
        return PressKey(sight);
    Say(sight, "close");
    SimulatedDesktop::ClickCloseBox(sight.window);
}

// As from the file manager, which reaches the program whatever its windows are doing.
void Monkey::OpenFromOutside(const Sight& sight) {
    // Three in ten take any file among the toys, also one that is no data file. The others are
    // split evenly between the two data files.
    const std::string name = m_dice.Chance(30) ? AnyToy() : m_dice.Chance(50) ? "First" : "Second";
    Say(sight, "hand over " + name);
    const entry_ref file(Toy(name));
    BMessage request(B_REFS_RECEIVED);
    request.AddRef("refs", &file);
    BMessenger(kPlannerSignature).SendMessage(&request);
}
