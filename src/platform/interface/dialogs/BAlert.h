#pragma once

#include "platform/interface/BWindow.h"
#include "platform/interface/UserWait.h"

#include <array>
#include <memory>
#include <vector>

class BButton;
class BInvoker;
class BTextView;

enum alert_type { B_EMPTY_ALERT, B_INFO_ALERT, B_IDEA_ALERT, B_WARNING_ALERT, B_STOP_ALERT };

/// A modal question with up to three buttons, the last of them the default. Made with `new`; it
/// deletes itself once it is answered.
///
/// A subclass may enlarge the window and add children to `TextView()`. The text view keeps its
/// first size until `Go`, and then grows into the room that was added.
class BAlert : public BWindow {
public:
    BAlert(const char* title, const char* text, const char* button0, const char* button1 = nullptr,
           const char* button2 = nullptr, button_width width = B_WIDTH_AS_USUAL,
           alert_type type = B_INFO_ALERT);
    ~BAlert() override;

    /// A letter works in either case. Escape presses "Cancel", or an only button, by itself.
    void SetShortcut(int32 index, char key);
    BButton* ButtonAt(int32 index) const;
    BTextView* TextView() const { return m_textView; }

    /// Waits, with the caller's locks held, and returns the index of the button; the alert is gone
    /// by then. -1 when the alert was quit without an answer.
    int32 Go();
    /// Returns at once. Takes the invoker over (it may be null), and invokes it with "which".
    status_t Go(BInvoker* invoker);

    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;

private:
    void AddButtons(BView& parent, const std::array<const char*, 3>& labels, button_width width);
    void Present();
    bool PressShortcut(const BMessage& keyDown);
    const BButton* EscapeButton() const;
    void Finish(int32 which);

    BTextView* m_textView = nullptr;
    std::vector<BButton*> m_buttons;
    std::array<char, 3> m_shortcuts{};
    std::unique_ptr<BInvoker> m_invoker;
    UserWait m_wait;
    bool m_callerWaits = false;
    bool m_answered = false;
};
