#pragma once

#include "platform/app/BMessage.h"

/// A sound message with the changes that a text lists. Changing the flattened bytes instead would
/// nearly always give a message that is refused whole. One change a line, or between semicolons:
///
///     days -1      the value of every item of that name, at any depth
///     12 Ann       the value of the twelfth item, counting from 0 and into nested messages
///     +days 7      one more item behind it
///     days         the item is left out
[[nodiscard]] BMessage Damaged(const BMessage& sound, std::string_view changes);

/// Removes the text up to the first of the separators, and returns it.
std::string_view TakePiece(std::string_view& text, std::string_view separators);
