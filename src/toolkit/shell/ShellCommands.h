#pragma once

#include "platform/support/Types.h"

// The commands that the application base classes understand. Post them to `be_app`.

constexpr uint32 MSG_SHOW_ABOUT = 'sabt';
constexpr uint32 MSG_SHOW_SYSTEM_INFO = 'ssys';
constexpr uint32 MSG_SHOW_MAIN_WINDOW = 'swmw';
/// The application posts this to itself once, after the main window was first shown.
constexpr uint32 MSG_APP_READY = 'appr';
constexpr uint32 MSG_ABOUT_QUIT = 'ABTQ';
constexpr uint32 MSG_SYSTEM_INFO_QUIT = 'SYSQ';

/// "window" and, from the view under the pointer outward, "view"; perhaps a message "inserts".
constexpr uint32 MSG_HELP = 'help';

/// Made by the functions of ToolTips.h. "show" (bool) and, to show, "tip" (string) and "loc" (on
/// the screen); optionally "width" (int32), and "sdelay" and "edelay" (int16, seconds).
constexpr uint32 MSG_SHOW_TIP = 'stip';
constexpr uint32 MSG_TOGGLE_TIPS = 'tipf';
