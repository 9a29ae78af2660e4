/*
 * Builds a modal question and delivers the index of the pressed button, either to a caller blocked
 * in Go() or through an invoker. The constructor sizes the window around text and buttons, and
 * Present() fits the text view to the final size, places the window and shows it. Buttons and
 * shortcut keys both lead to Finish(), which accepts one answer and hides the window. A waiting
 * caller then quits the window itself; otherwise Finish() does.
 */
#include "platform/interface/dialogs/BAlert.h"

#include "platform/app/BMessage.h"
#include "platform/interface/BScreen.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/dialogs/AlertIcon.h"
#include "platform/interface/text/BTextView.h"
#include "platform/support/BAutolock.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

constexpr uint32 kButtonPressed = '_ALB';

constexpr float kFontSize = 12;
constexpr float kMargin = 16;
constexpr float kTextWidth = 320;
constexpr float kLongTextWidth = 520;
constexpr int32 kLinesOfLongText = 14;
constexpr float kButtonHeight = 25;
constexpr float kUsualButtonWidth = 76;
constexpr float kButtonPadding = 28;
constexpr float kButtonGap = 9;

BFont AlertFont() {
    BFont font;
    font.SetSize(kFontSize);
    return font;
}

BTextView* MakeTextView(const char* text, BPoint leftTop) {
    const BFont font = AlertFont();
    const BRect rect(0, 0, kTextWidth, 0);
    auto* view = new BTextView(rect.OffsetToCopy(leftTop), "text", rect, &font, nullptr,
                               B_FOLLOW_LEFT_TOP, B_WILL_DRAW);
    view->SetViewColor(theme::kPanel);
    view->MakeEditable(false);
    view->MakeSelectable(false);
    view->SetText(text);
    // Lines can be counted only after wrapping at the usual width, so a long text is laid out a
    // second time at the larger one.
    if (view->CountLines() > kLinesOfLongText) {
        view->ResizeTo(kLongTextWidth, 0);
        view->SetTextRect(view->Bounds());
    }

    // A short text is centred beside the icon.
    const float textHeight = view->TextHeight(0, view->CountLines() - 1);
    // Between the icon's height and three quarters of the screen's. A text 20 tall gets a view of
    // 32 and an inset of 6 above and below; one taller than the view gets no inset.
    const float height =
        std::clamp(textHeight, AlertIcon::kSize, BScreen().Frame().Height() * 0.75F);
    view->ResizeTo(view->Bounds().Width(), std::floor(height));
    view->SetTextRect(
        view->Bounds().InsetByCopy(0, std::max(std::floor((height - textHeight) / 2), 0.F)));
    return view;
}

} // namespace

BAlert::BAlert(const char* title, const char* text, const char* button0, const char* button1,
               const char* button2, button_width width, alert_type type)
    : BWindow(BRect(0, 0, 1, 1), title, B_MODAL_WINDOW, B_NOT_CLOSABLE | B_NOT_RESIZABLE) {
    // 16 without an icon, 2 * 16 + 32 = 64 with one.
    const float textLeft = type == B_EMPTY_ALERT ? kMargin : 2 * kMargin + AlertIcon::kSize;
    m_textView = MakeTextView(text, BPoint(textLeft, kMargin));
    const BRect textFrame = m_textView->Frame();
    // The second margin separates the text from the buttons.
    ResizeTo(textFrame.right + kMargin, textFrame.bottom + 2 * kMargin + kButtonHeight);

    const BAutolock lock(this);
    auto* panel = new BView(Bounds(), "alert", B_FOLLOW_ALL, B_WILL_DRAW);
    panel->SetViewColor(theme::kPanel);
    AddChild(panel);
    if (type != B_EMPTY_ALERT)
        panel->AddChild(new AlertIcon(BPoint(kMargin, kMargin), type));
    panel->AddChild(m_textView);
    // A null first label becomes "OK", so there is at least one button, which the calls to front()
    // and back() elsewhere depend on.
    AddButtons(*panel, {button0 ? button0 : "OK", button1, button2}, width);
}

BAlert::~BAlert() {
    // Releases a caller still blocked in Go() when the window goes without an answer.
    m_wait.Finish(-1);
}

void BAlert::AddButtons(BView& parent, const std::array<const char*, 3>& labels,
                        button_width width) {
    const auto widthOf = [&](const char* label) {
        return std::max(std::ceil(AlertFont().StringWidth(label)) + kButtonPadding,
                        width == B_WIDTH_FROM_LABEL ? 0 : kUsualButtonWidth);
    };
    const float widest = std::max({widthOf(labels[0]), widthOf(labels[1]), widthOf(labels[2])});

    // One gap left of zero, so that the first button starts at 0. Two buttons of 76 span 0 to 76
    // and 85 to 161, and right ends up as the width of the row.
    float right = -kButtonGap;
    for (const char* label : labels) {
        if (!label)
            continue;
        // Counts only the labels that were given: if the second is null, the third button reports
        // 1.
        const size_t index = m_buttons.size();
        auto* message = new BMessage(kButtonPressed);
        message->AddInt32("which", static_cast<int32>(index));
        const float left = right + kButtonGap;
        right = left + (width == B_WIDTH_FROM_WIDEST ? widest : widthOf(label));
        m_buttons.push_back(new BButton(BRect(left, 0, right, kButtonHeight), label, label, message,
                                        B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM));
    }

    // The window widens for a long row but does not shrink. It must have its final size before the
    // buttons are shifted to its lower right corner below.
    ResizeTo(std::max(Bounds().Width(), right + 2 * kMargin), Bounds().Height());
    for (BButton* button : m_buttons) {
        button->SetFontSize(kFontSize);
        button->MoveBy(Bounds().right - kMargin - right, Bounds().bottom - kMargin - kButtonHeight);
        parent.AddChild(button);
    }
    m_buttons.back()->MakeDefault(true);
}

void BAlert::SetShortcut(int32 index, char key) {
    // At most three buttons exist, so an index that passes also fits the shortcut array.
    if (ButtonAt(index))
        m_shortcuts[static_cast<size_t>(index)] = key;
}

BButton* BAlert::ButtonAt(int32 index) const {
    return index >= 0 && index < std::ssize(m_buttons) ? m_buttons[static_cast<size_t>(index)]
                                                       : nullptr;
}

int32 BAlert::Go() {
    // The window may be deleted while this thread waits, so what is needed afterwards lives in
    // locals.
    UserWait wait = m_wait;
    const BMessenger self(this);
    // Set before the window shows, because Finish() reads it as soon as an answer arrives.
    m_callerWaits = true;
    Present();
    const int32 which = wait.Wait();
    // Ended from here, so that its views are gone before the caller frees what they show.
    if (self.LockTarget())
        Quit();
    return which;
}

status_t BAlert::Go(BInvoker* invoker) {
    m_invoker.reset(invoker);
    Present();
    return B_OK;
}

void BAlert::Present() {
    const BAutolock lock(this);
    // Measured here and not in the constructor, since a subclass may have enlarged the window and
    // the buttons moved with its corner.
    const BRect text = m_textView->Frame();
    m_textView->ResizeTo(Bounds().right - kMargin - text.left,
                         m_buttons.front()->Frame().top - kMargin / 4 - text.top);
    const BRect screen = BScreen().Frame();
    // A third of the spare height goes above: 800 to spare puts the top at 266. An alert taller
    // than the screen starts at the screen's top.
    MoveTo(screen.left + std::floor((screen.Width() - Bounds().Width()) / 2),
           screen.top + std::floor(std::max(screen.Height() - Bounds().Height(), 0.F) / 3));
    Show();
}

void BAlert::DispatchMessage(BMessage* message, BHandler* handler) {
    // Shortcuts are tried before normal dispatch, and a key that pressed a button goes no further.
    if (message->what != B_KEY_DOWN || !PressShortcut(*message))
        BWindow::DispatchMessage(message, handler);
}

bool BAlert::PressShortcut(const BMessage& keyDown) {
    const char* bytes = keyDown.FindString("bytes");
    // Refusing an empty string matters for the comparison below: shortcuts that were not set are 0
    // and would match it.
    if (!bytes || !bytes[0] || (keyDown.FindInt32("modifiers") & B_COMMAND_KEY))
        return false;
    // Without the cast, a byte above 127 could be negative, for which tolower is undefined.
    const int key = std::tolower(static_cast<uint8>(bytes[0]));
    const BButton* cancel = EscapeButton();
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const bool matches = key == std::tolower(static_cast<uint8>(m_shortcuts[i])) ||
                             (key == B_ESCAPE && m_buttons[i] == cancel);
        if (matches && m_buttons[i]->IsEnabled()) {
            m_buttons[i]->Invoke();
            return true;
        }
    }
    return false;
}

// As the desktop's own boxes do: Cancel, else the only button, else the one that declines.
const BButton* BAlert::EscapeButton() const {
    if (m_buttons.size() == 1)
        return m_buttons.front();
    // The label is the outer loop, so "Cancel" wins over "No" whatever the order of the buttons.
    // The comparison is exact, including case.
    for (const char* label : {"Cancel", "No"}) {
        for (const BButton* button : m_buttons) {
            if (std::strcmp(button->Label(), label) == 0)
                return button;
        }
    }
    return nullptr;
}

void BAlert::MessageReceived(BMessage* message) {
    if (message->what == kButtonPressed)
        Finish(message->FindInt32("which"));
    else
        BWindow::MessageReceived(message);
}

void BAlert::Finish(int32 which) {
    // A second press may already be queued when the window hides; only the first one counts.
    if (std::exchange(m_answered, true))
        return;
    Hide();
    if (m_callerWaits) {
        // The waiting thread quits the window once it is released, so nothing here may touch the
        // alert after this.
        m_wait.Finish(which);
        return;
    }
    if (m_invoker && m_invoker->Message()) {
        // The invoker's own message stays unchanged, and an old "which" is removed so that the
        // receiver finds the new index.
        BMessage answer(*m_invoker->Message());
        answer.RemoveName("which");
        answer.AddInt32("which", which);
        m_invoker->Invoke(&answer);
    }
    Quit();
}
