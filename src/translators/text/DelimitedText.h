#pragma once

#include "platform/support/Types.h"

#include <string>
#include <string_view>
#include <vector>

/// The syntax of delimited text. A row is a line, or several when a quoted field holds line breaks.
/// Only a quote at the start of a field opens one, and only if it is closed again.
namespace delimited {

constexpr char kTab = '\t';
constexpr char kComma = ',';
/// As spreadsheets write delimited text where the comma marks decimals.
constexpr char kSemicolon = ';';

using Fields = std::vector<std::string>;

/// Removes the next record from the text and gives its fields as they are written, quotes and all.
/// Short rows are joined for as long as they fit into `columns`; a wider row is a record by itself.
/// False when no record is left.
bool TakeRecord(std::string_view& text, char separator, int32 columns, Fields& fields);

/// These look at the first row that is not blank. Without one there are no fields.
int32 CountFields(std::string_view text, char separator);
char GuessSeparator(std::string_view text);

/// Without `always`, only a value that would otherwise break its row, or lose the blanks at its
/// end, is quoted, or unquoted.
std::string Quote(std::string_view value, char separator, bool always);
std::string Unquote(std::string_view field, char separator, bool always);

} // namespace delimited
