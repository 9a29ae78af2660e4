/*
 * Numbers the messages that pass between windows and the application. Each value is a compile-time
 * constant, so a receiver can use it as a case label. All the values here differ and must go on
 * doing so: two equal ones in the same switch do not compile, but in separate receivers one
 * command could be taken for the other. The numbers do not follow the headings, so a new one has
 * to be checked against the whole list and the windows' own commands.
 */
#pragma once

// The commands that windows post to the application and to one another. A command that stays
// inside one window is declared with that window.

#include "platform/support/Types.h"

// Files.
constexpr uint32 MSG_NEW_FILE = 1000;
constexpr uint32 MSG_OPEN_FILE = 1001;
constexpr uint32 MSG_SAVE_AS = 1002;
constexpr uint32 MSG_IMPORT_CONTACTS = 1010;
constexpr uint32 MSG_IMPORT_EVENTS = 1011;
constexpr uint32 MSG_IMPORT_HOLIDAYS = 1012;
constexpr uint32 MSG_COMPRESS = 1014;
constexpr uint32 MSG_FILE_SELECTION = 1015;
constexpr uint32 MSG_SHOW_SYNC_WINDOW = 1016;
constexpr uint32 MSG_SYNC_START = 1017;
// This and the next two values lie 100 above MSG_NEW_FILE, MSG_OPEN_FILE and MSG_SAVE_AS, as 1101
// does above 1001. Nothing computes them, so a change to one of a pair leaves the other as it is.
constexpr uint32 MSG_NEW_FILE_CHOSEN = 1100;
constexpr uint32 MSG_OPEN_FILE_CHOSEN = 1101;
constexpr uint32 MSG_SAVE_AS_CHOSEN = 1102;
constexpr uint32 MSG_PASSWORD = 1105;
constexpr uint32 MSG_FILE_PROPERTIES = 1106;
constexpr uint32 MSG_SHOW_EXPORT = 1200;

// Printing and preferences.
constexpr uint32 MSG_PAGE_SETUP = 1108;
constexpr uint32 MSG_PAGE_LAYOUT = 1110;
constexpr uint32 MSG_PRINT = 1111;
constexpr uint32 MSG_PAGE_LAYOUT_SAVED = 1112;
constexpr uint32 MSG_OPEN_PREFERENCES = 2000;
constexpr uint32 MSG_SHOW_PREFERENCES = 2110;

// Editing.
constexpr uint32 MSG_FIND = 1050;
constexpr uint32 MSG_CUT = 1230;
constexpr uint32 MSG_COPY = 1231;
constexpr uint32 MSG_PASTE = 1232;
constexpr uint32 MSG_DUPLICATE_ITEM = 1233;
constexpr uint32 MSG_DELETE_ITEM = 1234;
constexpr uint32 MSG_SELECT_ALL = 1235;
/// `MSG_DELETE_ITEM` with "kind" and "uid"s, but the user has yet to be asked.
constexpr uint32 MSG_CONFIRM_DELETE = 1236;

// Contacts.
constexpr uint32 MSG_ADD_CONTACT = 1018;
constexpr uint32 MSG_QUICK_CONTACT_FIND = 1250;
constexpr uint32 MSG_QUICK_CONTACT_CLOSE = 1251;
constexpr uint32 MSG_NEW_CONTACT = 1300;
constexpr uint32 MSG_EDIT_SELECTED_CONTACT = 1302;
constexpr uint32 MSG_SELECT_CONTACT = 1303;
constexpr uint32 MSG_EDIT_CONTACT = 1304;
constexpr uint32 MSG_STEP_CONTACT = 1305;
constexpr uint32 MSG_EMAIL_CONTACT = 1306;
constexpr uint32 MSG_CALL_CONTACT = 1307;
constexpr uint32 MSG_SHOW_GROUPS = 1308;
constexpr uint32 MSG_MARK_CONTACTS = 1309;
constexpr uint32 MSG_UNMARK_CONTACTS = 1310;
constexpr uint32 MSG_DESKBAR_ON = 1311;
constexpr uint32 MSG_DESKBAR_OFF = 1312;
constexpr uint32 MSG_SHOW_CONTACT_INFO = 1313;
constexpr uint32 MSG_HIDE_CONTACT_INFO = 1314;
constexpr uint32 MSG_DISPLAY_MAP = 2250;
// A literal of four characters is an int whose value the compiler defines. GCC and Clang put the
// first character in the highest byte, which places such a code far above the decimal ones, and
// ASCII letters keep it positive.
constexpr uint32 MSG_QUICK_FIND_APPLY = 'quap';

// The main window's tabs.
constexpr uint32 MSG_TAB_SELECTED = 2200;
constexpr uint32 MSG_CONTACT_INVOKED = 2520;
constexpr uint32 MSG_CONTACT_SELECTION = 2521;
constexpr uint32 MSG_LAYOUT_MENU = 2530;
constexpr uint32 MSG_FILTER_SELECTED = 2531;
// This and the next value follow on from MSG_OPEN_PREFERENCES, so 2000 to 2002 are all taken
// though they stand under two headings.
constexpr uint32 MSG_NEW_EVENT_AT_DATE = 2001;
constexpr uint32 MSG_NEW_TODO = 2002;

// The card and the windows that serve it.
constexpr uint32 MSG_CARD_STORED = 2600;
constexpr uint32 MSG_CARD_APPLY = 4001;
constexpr uint32 MSG_CARD_CANCEL = 4002;
constexpr uint32 MSG_CARD_CLEAR = 4003;
constexpr uint32 MSG_CARD_EDIT = 4004;
constexpr uint32 MSG_SWAP_ADDRESSES = 4051;
constexpr uint32 MSG_EDIT_PROPERTY = 4810;
constexpr uint32 MSG_PROPERTY_CHANGED = 4811;

// The calendar. The main window hands 3000 to 3999 to the Events tab.
constexpr uint32 MSG_SHOW_LIST_VIEW = 3001;
constexpr uint32 MSG_SHOW_DAY_VIEW = 3002;
constexpr uint32 MSG_SHOW_WEEK_VIEW = 3003;
constexpr uint32 MSG_SHOW_MONTH_VIEW = 3004;
constexpr uint32 MSG_GOTO_TODAY = 3100;
constexpr uint32 MSG_GOTO_DATE = 3110;
// At 5006 this lies outside 3000 to 3999, so the hand-over by range to the Events tab does not
// cover it, unlike MSG_GOTO_DATE at 3110.
constexpr uint32 MSG_SHOW_GOTO_DATE = 5006;

// Events.
constexpr uint32 MSG_NEW_EVENT = 5012;
constexpr uint32 MSG_EDIT_EVENT = 5013;
constexpr uint32 MSG_EVENT_STATUS = 5021;
constexpr uint32 MSG_PLAY_SOUND = 5042;
constexpr uint32 MSG_EVENT_APPLIED = 5300;
constexpr uint32 MSG_EVENT_STORED = 5301;
constexpr uint32 MSG_EVENT_EDIT_DONE = 5302;
constexpr uint32 MSG_EVENT_TIP = 5310;

// Help and outside programs.
constexpr uint32 MSG_SHOW_MANUAL_ITEM = 700;
constexpr uint32 MSG_SHOW_MANUAL_CONTENTS = 701;
constexpr uint32 MSG_SEND_FEEDBACK = 950;
constexpr uint32 MSG_SHOW_WEB_SITE = 951;
constexpr uint32 MSG_SHOW_BOOKMARK = 954;
constexpr uint32 MSG_POP_MAIN_WINDOW = 957;
constexpr uint32 MSG_TIP_OF_THE_DAY = 1500;
constexpr uint32 MSG_TIP_CLOSED = 'todc';
constexpr uint32 MSG_EMAIL_TO = 'emct';
constexpr uint32 MSG_DIAL_NUMBER = 'mdil';
