#pragma once

#include "platform/support/Types.h"

// The platform's own commands. Each is an underscore and three capitals, which is how
// `BMessage::IsSystem` knows them.

// To the application.
constexpr uint32 B_ARGV_RECEIVED = '_ARG'; ///< "argc", and "argv" once for each argument.
constexpr uint32 B_REFS_RECEIVED = '_RRC'; ///< "refs".
constexpr uint32 B_ABOUT_REQUESTED = '_ABR';

// To any looper.
constexpr uint32 B_QUIT_REQUESTED = '_QRQ';
constexpr uint32 B_PULSE = '_PUL';
constexpr uint32 B_CANCEL = '_CNC';
constexpr uint32 B_NO_REPLY = '_NRP';

// To windows.
constexpr uint32 B_KEY_DOWN = '_KYD';
constexpr uint32 B_KEY_UP = '_KYU';
constexpr uint32 B_MODIFIERS_CHANGED = '_MCH';
constexpr uint32 B_MOUSE_DOWN = '_MDN';
constexpr uint32 B_MOUSE_MOVED = '_MMV';
constexpr uint32 B_MOUSE_UP = '_MUP';
constexpr uint32 B_MOUSE_WHEEL_CHANGED = '_MWC';
constexpr uint32 B_WINDOW_ACTIVATED = '_ACT';
constexpr uint32 B_WINDOW_MOVED = '_WMV';
constexpr uint32 B_WINDOW_RESIZED = '_WRS';

// Commands that programs handle themselves, and which therefore are not system messages.
constexpr uint32 B_SOME_APP_LAUNCHED = 'RLAU'; ///< `kNoticeSignature` and `kNoticeTeam`.
constexpr uint32 B_SOME_APP_QUIT = 'RQUI';     ///< The same fields.
constexpr uint32 B_SIMPLE_DATA = 'DATA';       ///< Dropped files, as "refs".
constexpr uint32 B_MIME_DATA = 'MIME';         ///< Dropped data, in a field named after its type.
constexpr uint32 B_SAVE_REQUESTED = 'SAVE';    ///< From a save panel: "directory" and "name".
constexpr uint32 B_UNDO = 'UNDO';
constexpr uint32 B_REDO = 'REDO';
constexpr uint32 B_CUT = 'CCUT';
constexpr uint32 B_COPY = 'COPY';
constexpr uint32 B_PASTE = 'PSTE';
constexpr uint32 B_SELECT_ALL = 'SALL';

constexpr const char* kNoticeSignature = "be:signature";
constexpr const char* kNoticeTeam = "team";
