#pragma once

#include "platform/app/BMessage.h"

#include <memory>
#include <optional>
#include <string>

class NativeWindow;
class TrackingOutline;

struct KeyStroke {
    std::string bytes;
    int32 rawChar = 0;
    int32 key = 0;
};

/// Turns input into messages and decides who gets them: a grab, the window in which a button went
/// down, or the window under the pointer. For the display thread; points are on the screen.
class InputRouter {
public:
    static InputRouter& Get();

    void SetModifiers(uint32 modifiers);
    /// `source` is where the desktop delivered the event, null for no window of ours.
    void PointerChanged(NativeWindow* source, BPoint where, uint32 buttons);
    /// The next press is a first click, however soon it comes.
    void ForgetClicks() { m_lastClick = {}; }
    void PointerLeft(const NativeWindow* source);
    void WheelTurned(NativeWindow* source, BPoint where, BPoint notches);
    void KeyChanged(NativeWindow* source, bool down, const KeyStroke& stroke);

    void DragOver(NativeWindow* window, BPoint where, const BMessage& dragged);
    void Drop(NativeWindow* window, BPoint where, const BMessage& dragged);

    /// Both last until the buttons are released, so they do nothing once that has happened.
    void BeginDrag(const BMessage& dragged, int32 gesture);
    void BeginOutline(BRect outline, BPoint pointer, int32 gesture);
    void EndOutline();

    /// Asks the desktop for the clicks outside our windows for as long as there is a grab.
    void GrabsChanged();
    void ProgramDeactivated();
    /// The window is no longer on the screen.
    void Forget(const NativeWindow* window);

private:
    InputRouter();
    ~InputRouter();

    void Move(NativeWindow* source, BPoint where);
    void Press(NativeWindow* source, uint32 buttons);
    void Release(uint32 buttons);
    int32 CountClick(const NativeWindow* window, BPoint where, uint32 buttons);
    void SetHovered(NativeWindow* window);

    NativeWindow* m_hovered = nullptr;
    NativeWindow* m_pressed = nullptr;
    NativeWindow* m_grabbing = nullptr;
    std::optional<BMessage> m_dragged;
    std::unique_ptr<TrackingOutline> m_outline;

    struct {
        const NativeWindow* window = nullptr;
        BPoint where;
        uint32 buttons = 0;
        bigtime_t when = 0;
        int32 count = 0;
    } m_lastClick;
};
