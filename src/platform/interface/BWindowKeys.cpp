/*
 * Routes key presses through a window and keeps track of its focused view. A press with Command is
 * offered to the shortcuts first; other keys go to the focused view or, without one, to focus
 * movement, the Escape message or the window's own MessageReceived. Enter may press the default
 * button afterwards. Handlers can change the focus or the default button while they run, so both
 * are checked again after such calls.
 */
#include "platform/interface/BWindow.h"

#include "platform/app/BApplication.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/menus/BMenuBar.h"
#include "platform/support/BAutolock.h"

#include <algorithm>
#include <utility>

namespace {

// The last resort of InvokeShortcut: a shortcut or menu item with the same key comes before these.
constexpr std::pair<uint32, uint32> kEditCommands[] = {
    {'x', B_CUT}, {'c', B_COPY}, {'v', B_PASTE}, {'a', B_SELECT_ALL}, {'z', B_UNDO}, {'y', B_REDO},
};

uint32 LowerCase(uint32 key) {
    return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
}

std::string BytesOf(const BMessage& message) {
    const char* bytes = message.FindString("bytes");
    return bytes ? bytes : "";
}

// Leaves out control codes such as Tab and Enter, so DispatchKeyDown swallows an unclaimed
// Command+K but lets Command+Tab go on.
bool IsCharacter(uint32 key) {
    return key >= B_SPACE && key != B_DELETE;
}

// The nearest view with the flag counts, beginning with `view` itself; what lies in no such view
// belongs to the root's group.
const BView* GroupOf(const BView* view, const BView* root) {
    for (; view && view != root; view = view->Parent()) {
        if (view->Flags() & B_NAVIGABLE_JUMP)
            return view;
    }
    return root;
}

} // namespace

void BWindow::SetFocus(BView* view) {
    if (view == m_focus)
        return;
    // The view that loses the focus may remove the one that is to get it.
    const BMessenger address(view);
    ReleaseFocusWithin(m_root.get());
    if (address.Target() == view)
        m_focus = view;
}

void BWindow::ReleaseFocusWithin(const BView* view) {
    BView* focus = m_focus;
    // MakeFocus(false) may lead back here for the same view; m_losingFocus ends that second call
    // at once.
    if (!view->Holds(focus) || focus == m_losingFocus)
        return;
    // The outer value is kept because a view losing the focus may cause another to lose it in
    // turn.
    const BView* outer = std::exchange(m_losingFocus, focus);
    focus->MakeFocus(false);
    m_losingFocus = outer;
    // MakeFocus(false) may already have moved the focus elsewhere, and that choice must stand.
    if (m_focus == focus)
        m_focus = nullptr;
}

void BWindow::MoveFocus(uint32 modifiers) {
    std::vector<BView*> views;
    m_root->Collect(&views);

    // With Command, only the first stop of each group counts. A group is what a view with
    // `B_NAVIGABLE_JUMP` holds, and the views after it begin another.
    std::vector<BView*> stops;
    const BView* lastGroup = nullptr;
    for (BView* view : views) {
        const bool navigable = (view->Flags() & B_NAVIGABLE) && !view->IsHidden(nullptr);
        // The focused view stays in the list even when it is hidden or not navigable, as it marks
        // where to go on from.
        if (view != m_focus && !navigable)
            continue;
        const BView* group = GroupOf(view, m_root.get());
        // With groups a1 a2 and b1 b2 and the focus on a2, Command leaves the stops a1, a2, b1.
        // Forward leads to b1, and backward to a1.
        if (view == m_focus || group != lastGroup || !(modifiers & B_COMMAND_KEY))
            stops.push_back(view);
        lastGroup = group;
    }
    if (stops.empty())
        return;
    if (modifiers & B_SHIFT_KEY)
        std::ranges::reverse(stops);
    const auto current = std::ranges::find(stops, m_focus);
    // The distance is 1 at the last stop and 0 when nothing has the focus; both lead to the first
    // stop, which after reversal is the last view.
    BView* next = stops.end() - current > 1 ? current[1] : stops.front();
    if (next != m_focus)
        next->MakeFocus(true);
}

void BWindow::DispatchKeyDown(BMessage* message) {
    if (IsHidden())
        return;
    const uint32 modifiers = message->FindInt32("modifiers");
    const uint32 character = message->FindInt32("raw_char");
    const int32 key = message->FindInt32("key");
    if ((modifiers & B_COMMAND_KEY) &&
        (InvokeShortcut(LowerCase(character), modifiers) || IsCharacter(character)))
        return;
    if (key == B_F10_KEY && modifiers == 0 && m_keyMenuBar) {
        m_keyMenuBar->OpenFromKeyboard();
        return;
    }

    // A view that takes Enter keeps it from the default button, unless it leaves it over.
    const bool enterTaken = character == B_ENTER && ViewTakesEnter();
    // Remembered before any handler runs, so that Enter does not press a button that became the
    // default during this very key press.
    const BButton* button = m_defaultButton;
    const bool asksForHelp = key == B_F1_KEY && (modifiers & B_SHIFT_KEY);
    const std::string bytes = BytesOf(*message);
    // Cleared before the view gets the key, so that the test below does not see the mark of an
    // earlier one.
    m_keyLeftOver = false;
    if (m_focus && !asksForHelp && !bytes.empty())
        m_focus->KeyDown(bytes.c_str(), static_cast<int32>(bytes.size()));
    else if (character == B_TAB)
        MoveFocus(modifiers);
    else if (character == B_ESCAPE && m_escapeMessage && !asksForHelp)
        EscapeLeftOver();
    else
        MessageReceived(message);

    if (character == B_ENTER && (!enterTaken || m_keyLeftOver) && button == m_defaultButton)
        PressDefaultButton();
}

// Shortcuts are not looked at here, so the focused view can get the release of a key whose press a
// shortcut used up.
void BWindow::DispatchKeyUp(BMessage* message) {
    const std::string bytes = BytesOf(*message);
    if (m_focus && !bytes.empty())
        m_focus->KeyUp(bytes.c_str(), static_cast<int32>(bytes.size()));
    else
        MessageReceived(message);
}

bool BWindow::ViewTakesEnter() const {
    // The parents are asked too, so a container can claim Enter for the views inside it.
    for (const BView* view = m_focus; view; view = view->Parent()) {
        if (view->TakesEnterKey())
            return true;
    }
    return false;
}

void BWindow::PressDefaultButton() {
    if (m_defaultButton && m_defaultButton->IsEnabled() && !m_defaultButton->IsHidden())
        m_defaultButton->Invoke();
}

void BWindow::SetEscapeMessage(BMessage* message) {
    const BAutolock lock(this);
    // The window owns the message from here on and keeps it after each Escape. Null hands Escape
    // back to MessageReceived.
    m_escapeMessage.reset(message);
}

void BWindow::EscapeLeftOver() {
    if (m_escapeMessage && !IsHidden())
        PostMessage(m_escapeMessage.get());
}

void BWindow::SetDefaultButton(BButton* button) {
    const BAutolock lock(this);
    // The exchange is done before either button is invalidated, so both are redrawn with the new
    // default in place.
    for (BButton* changed : {std::exchange(m_defaultButton, button), button}) {
        if (changed)
            changed->Invalidate();
    }
}

void BWindow::AddShortcut(uint32 key, uint32 modifiers, BMessage* message, BHandler* target) {
    const BAutolock lock(this);
    // Keeps one shortcut for each key and modifier pair; the later one replaces the earlier. The
    // window lock is taken a second time inside, so it has to nest.
    RemoveShortcut(key, modifiers);
    m_shortcuts.push_back({LowerCase(key), modifiers | B_COMMAND_KEY,
                           std::unique_ptr<BMessage>(message),
                           target ? std::optional<BMessenger>(target) : std::nullopt});
}

void BWindow::RemoveShortcut(uint32 key, uint32 modifiers) {
    const BAutolock lock(this);
    std::erase_if(m_shortcuts, [&](const Shortcut& shortcut) {
        return shortcut.key == LowerCase(key) && shortcut.modifiers == (modifiers | B_COMMAND_KEY);
    });
}

bool BWindow::InvokeShortcut(uint32 key, uint32 modifiers) {
    for (const Shortcut& shortcut : m_shortcuts) {
        if (shortcut.key == key && shortcut.modifiers == modifiers) {
            // A shortcut without a target goes to whatever has the focus at the time of the key
            // press, else to the window.
            const BMessenger usual(m_focus ? static_cast<BHandler*>(m_focus) : this);
            shortcut.target.value_or(usual).SendMessage(shortcut.message.get());
            return true;
        }
    }
    // The range check keeps the cast to `char` from cutting a larger character down to an
    // unrelated one.
    if (m_keyMenuBar && key <= B_DELETE &&
        m_keyMenuBar->InvokeShortcut(static_cast<char>(key), modifiers))
        return true;
    // Command+Shift+Z is looked up again as Command+Y, so it also reaches a shortcut or menu item
    // set for that key.
    if (key == 'z' && modifiers == (B_COMMAND_KEY | B_SHIFT_KEY))
        return InvokeShortcut('y', B_COMMAND_KEY);
    // The quit key works in every window of the program, but not in one that awaits an answer.
    if (key == 'q' && modifiers == B_COMMAND_KEY && be_app && !IsModal()) {
        be_app->PostMessage(B_QUIT_REQUESTED);
        return true;
    }
    for (const auto& [letter, command] : kEditCommands) {
        if (letter == key && modifiers == B_COMMAND_KEY && m_focus) {
            BMessage message(command);
            m_focus->MessageReceived(&message);
            return true;
        }
    }
    return false;
}
