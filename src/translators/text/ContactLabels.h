#pragma once

#include "translators/text/DelimitedText.h"

struct FormatContext;
class pimTranslatorDelim;

// The labels that address books, web mail and mail programs write in the first line of their
// delimited exports, in English and in German. They need the store lock, for the kinds of the
// context are found by their names.
namespace contact_field {

/// The code of the data field that each label names, as the import panel lists them; 0 where a
/// label names none, or a field that an earlier column has taken already, which the user may
/// still assign. Empty when fewer than
/// two labels name a field, for then the line holds data, not labels.
///
/// Some web mail writes numbered pairs instead of a column for each kind: "Phone 1 - Type" holds
/// the kind of each row's "Phone 1 - Value". A column holds one field for every row, so such a
/// value goes to the kind that its type column names most often in `rows` (the first records,
/// unquoted), else to the first kind that no earlier column holds.
std::vector<int32> FieldsNamedBy(const FormatContext& context, const delimited::Fields& labels,
                                 const std::vector<delimited::Fields>& rows = {});

/// Maps the columns of the text by the labels of its first line, as `FieldsNamedBy` finds them, and
/// takes its separator and width. False, with the translator untouched, when the text has no such
/// line.
bool ProposeColumns(const FormatContext& context, std::string_view text,
                    pimTranslatorDelim& translator);

/// What a new data file exports: the names, company, e-mail addresses, numbers, home and office
/// addresses, web site and note, under the labels that other programs read, after a line of those
/// labels. Every other field follows, left out, so that the panel shows them in their places.
void SetExportDefaults(pimTranslatorDelim& translator);

} // namespace contact_field
