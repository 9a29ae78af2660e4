#pragma once

#include "platform/support/Types.h"

// The commands of the card's lower tabs. The form hands each group to its tab.

constexpr uint32 MSG_URL_SELECTED = 4620;
constexpr uint32 MSG_URL_ADD = 4621;
constexpr uint32 MSG_URL_REMOVE = 4622;
constexpr uint32 MSG_URL_OPEN = 4623;
constexpr uint32 MSG_URL_BOOKMARKS = 4624;

constexpr uint32 MSG_NOTE_SELECTED = 4630;
constexpr uint32 MSG_NOTE_ADD = 4631;
constexpr uint32 MSG_NOTE_REMOVE = 4632;
constexpr uint32 MSG_NOTE_DATE_STAMP = 4633;
constexpr uint32 MSG_NOTE_TIME_STAMP = 4634;

constexpr uint32 MSG_ATTACHMENT_SELECTED = 4650;
constexpr uint32 MSG_ATTACH_FILE = 4651;
constexpr uint32 MSG_ATTACH_EVENT = 4652;
constexpr uint32 MSG_ATTACH_CONTACT = 4653;
constexpr uint32 MSG_ATTACHMENT_REMOVE = 4654;
constexpr uint32 MSG_ATTACHMENT_OPEN = 4655;
constexpr uint32 MSG_ATTACH_FILES_CHOSEN = 4656;
constexpr uint32 MSG_ATTACHMENT_INFO = 4657;

// The window handles these itself.
/// The quick finder's reply, for `AttachmentsView::AddContacts`.
constexpr uint32 MSG_ATTACH_CONTACTS = 4054;
/// The notes' text pane gained or lost the "focus".
constexpr uint32 MSG_NOTES_FOCUS = 4060;
