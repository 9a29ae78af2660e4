#pragma once

#include "model/Commands.h"

// The commands of the card's own controls. Those of the lower tabs are declared with the tabs.

// The window handles these.
constexpr uint32 MSG_CARD_OK = 4000;
constexpr uint32 MSG_CARD_PREVIOUS = 4005;
constexpr uint32 MSG_CARD_NEXT = 4006;
constexpr uint32 MSG_ADDRESS_SWAP = 4050;
constexpr uint32 MSG_ADDRESS_FILL_FROM = 4052;
constexpr uint32 MSG_ADDRESS_FILL_CONTACT = 4053;
constexpr uint32 MSG_ADDRESS_MAKE_DEFAULT = 4055;

// It hands this range to the form.
constexpr uint32 kFirstFormCommand = 4100;
constexpr uint32 kLastFormCommand = 4800;

constexpr uint32 MSG_NAME_EDITED = 4100;
constexpr uint32 MSG_MARKED_CHANGED = 4101;
constexpr uint32 MSG_DESKBAR_CHANGED = 4102;
constexpr uint32 MSG_SHOW_PHONES = 4300;
constexpr uint32 MSG_SHOW_KEYWORDS = 4301;
constexpr uint32 MSG_SHOW_GROUP_PANEL = 4302;
constexpr uint32 MSG_SHOW_EMAILS = 4303;
constexpr uint32 MSG_ADDRESS_LOCATION = 4420;
constexpr uint32 MSG_ADDRESS_EDIT = 4422;
constexpr uint32 MSG_ADDRESS_MAP = 4424;
constexpr uint32 MSG_TOGGLE_LOWER_TABS = 4500;
constexpr uint32 MSG_PHONE_SELECTED = 4600;
constexpr uint32 MSG_PHONE_DIAL = 4603;
constexpr uint32 MSG_PHONE_MAKE_DEFAULT = 4604;
constexpr uint32 MSG_EMAIL_SELECTED = 4610;
constexpr uint32 MSG_KEYWORD_SELECTED = 4615;
constexpr uint32 MSG_KEYWORD_ADD = 4616;
constexpr uint32 MSG_KEYWORD_REMOVE = 4617;
constexpr uint32 MSG_CARD_TAB_SELECTED = 4625;
