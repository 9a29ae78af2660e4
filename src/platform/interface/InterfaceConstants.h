#pragma once

#include "platform/app/MessageCodes.h"

// The edges of its parent that a view keeps its distance from. Left and top unless told otherwise.
constexpr uint32 B_FOLLOW_NONE = 0;
constexpr uint32 B_FOLLOW_LEFT = 1 << 0;
constexpr uint32 B_FOLLOW_RIGHT = 1 << 1;
constexpr uint32 B_FOLLOW_H_CENTER = 1 << 2;
constexpr uint32 B_FOLLOW_TOP = 1 << 3;
constexpr uint32 B_FOLLOW_BOTTOM = 1 << 4;
constexpr uint32 B_FOLLOW_V_CENTER = 1 << 5;
constexpr uint32 B_FOLLOW_LEFT_RIGHT = B_FOLLOW_LEFT | B_FOLLOW_RIGHT;
constexpr uint32 B_FOLLOW_TOP_BOTTOM = B_FOLLOW_TOP | B_FOLLOW_BOTTOM;
constexpr uint32 B_FOLLOW_LEFT_TOP = B_FOLLOW_LEFT | B_FOLLOW_TOP;
constexpr uint32 B_FOLLOW_ALL_SIDES = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP_BOTTOM;
constexpr uint32 B_FOLLOW_ALL = B_FOLLOW_ALL_SIDES;

// View flags.
constexpr uint32 B_WILL_DRAW = 1 << 8;
constexpr uint32 B_FULL_UPDATE_ON_RESIZE = 1 << 9;
constexpr uint32 B_FRAME_EVENTS = 1 << 10;
constexpr uint32 B_PULSE_NEEDED = 1 << 11;
/// Tab stops at the view.
constexpr uint32 B_NAVIGABLE = 1 << 12;
/// The view starts a group, which Ctrl+Tab jumps to.
constexpr uint32 B_NAVIGABLE_JUMP = 1 << 13;
/// The view's drawing is not clipped by its children, and it gets `DrawAfterChildren`.
constexpr uint32 B_DRAW_ON_CHILDREN = 1 << 14;

// What `BView::SetMouseEventMask` asks for, and its options.
constexpr uint32 B_POINTER_EVENTS = 1 << 0;
constexpr uint32 B_LOCK_WINDOW_FOCUS = 1 << 0;
constexpr uint32 B_NO_POINTER_HISTORY = 1 << 1;

// The transit of `BView::MouseMoved`.
constexpr uint32 B_ENTERED_VIEW = 0;
constexpr uint32 B_INSIDE_VIEW = 1;
constexpr uint32 B_EXITED_VIEW = 2;
constexpr uint32 B_OUTSIDE_VIEW = 3;

constexpr uint32 B_TRACK_WHOLE_RECT = 0;

constexpr uint32 B_PRIMARY_MOUSE_BUTTON = 1;
constexpr uint32 B_SECONDARY_MOUSE_BUTTON = 2;
constexpr uint32 B_TERTIARY_MOUSE_BUTTON = 4;

// Modifiers. Command is the Ctrl key, Control is Alt and Option is Super.
constexpr uint32 B_SHIFT_KEY = 1 << 0;
constexpr uint32 B_COMMAND_KEY = 1 << 1;
constexpr uint32 B_CONTROL_KEY = 1 << 2;
constexpr uint32 B_OPTION_KEY = 1 << 3;

// The byte that `BView::KeyDown` gets for a key without a character of its own.
constexpr char B_HOME = 1;
constexpr char B_END = 4;
constexpr char B_INSERT = 5;
constexpr char B_BACKSPACE = 8;
constexpr char B_TAB = 9;
constexpr char B_ENTER = 10;
constexpr char B_RETURN = B_ENTER;
constexpr char B_PAGE_UP = 11;
constexpr char B_PAGE_DOWN = 12;
/// The message's "key" tells which one.
constexpr char B_FUNCTION_KEY = 16;
constexpr char B_ESCAPE = 27;
constexpr char B_LEFT_ARROW = 28;
constexpr char B_RIGHT_ARROW = 29;
constexpr char B_UP_ARROW = 30;
constexpr char B_DOWN_ARROW = 31;
constexpr char B_SPACE = 32;
constexpr char B_DELETE = 127;

// The "key" of function keys, which count up from F1. It is 0 for every other key.
constexpr int32 B_F1_KEY = 2;
constexpr int32 B_F2_KEY = 3;
constexpr int32 B_F10_KEY = 11;
constexpr int32 B_F12_KEY = 13;

// Every input message has "when" (int64) and "modifiers" (int32).
//  - Keys add "bytes" (string), "raw_char" (int32: the character without modifiers) and "key".
//  - The mouse adds "screen_where", "where" (in the view), "buttons" and, for a press, "clicks".
//  - The wheel adds "delta_x" and "delta_y" (float), in notches towards the right and the bottom.
//    It goes to `MessageReceived` of the view under the pointer.
//  - A drop goes there too, as the dragged message with "_drop_point_" (on the screen) added.
// Command+X, C, V, A and Z reach the focused view as `B_CUT` and its kin.

enum window_look {
    B_TITLED_WINDOW_LOOK,
    B_DOCUMENT_WINDOW_LOOK,
    B_FLOATING_WINDOW_LOOK,
    B_MODAL_WINDOW_LOOK,
    /// A thin line around the frame and no title bar.
    B_BORDERED_WINDOW_LOOK,
    B_NO_BORDER_WINDOW_LOOK,
};

enum window_feel {
    B_NORMAL_WINDOW_FEEL,
    B_FLOATING_APP_WINDOW_FEEL,
    /// While it shows, the program's other windows take no clicks and no keys.
    B_MODAL_APP_WINDOW_FEEL,
    /// Above everything, never active, and not held back by a modal window.
    B_MENU_WINDOW_FEEL,
};

/// The usual pairs of look and feel.
enum window_type {
    B_UNTYPED_WINDOW,
    B_TITLED_WINDOW,
    B_DOCUMENT_WINDOW,
    B_FLOATING_WINDOW,
    B_MODAL_WINDOW,
    B_BORDERED_WINDOW,
};

// Window flags.
constexpr uint32 B_NOT_MOVABLE = 1 << 0;
constexpr uint32 B_NOT_CLOSABLE = 1 << 1;
constexpr uint32 B_NOT_ZOOMABLE = 1 << 2;
constexpr uint32 B_NOT_MINIMIZABLE = 1 << 3;
constexpr uint32 B_NOT_RESIZABLE = 1 << 4;
constexpr uint32 B_AVOID_FOCUS = 1 << 5;
/// Every window does, as on the rest of the desktop.
constexpr uint32 B_WILL_ACCEPT_FIRST_CLICK = 1 << 6;

constexpr uint32 B_CURRENT_WORKSPACE = 0;
constexpr uint32 B_ALL_WORKSPACES = 0xffffffff;

// These values are stored in settings and page layouts.
enum alignment { B_ALIGN_LEFT = 0, B_ALIGN_RIGHT = 1, B_ALIGN_CENTER = 2 };
enum orientation { B_HORIZONTAL = 0, B_VERTICAL = 1 };

enum border_style { B_PLAIN_BORDER, B_FANCY_BORDER, B_NO_BORDER };
enum button_width { B_WIDTH_AS_USUAL, B_WIDTH_FROM_WIDEST, B_WIDTH_FROM_LABEL };

/// The modifier keys that are held now or, while a key is being handled, that were held with it.
uint32 modifiers();

/// The longest pause between the two clicks of a double click.
status_t get_click_speed(bigtime_t* speed);
