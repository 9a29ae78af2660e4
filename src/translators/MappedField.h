#pragma once

#include "foundation/text/LibString.h"

#include <optional>
#include <string_view>

struct FormatContext;
class LibDate;
class pimContact;

/// One text of a contact, for the formats that hold a flat list of named values.
enum class MappedField {
    kCompany,
    kTitle,
    kDepartment,
    kStreet,
    kStreet2,
    kCity,
    kState,
    kPostalCode,
    kCountry,
    kPhone,
    kEmail,
    kUrl,
    kNote,
};

/// What a note that a file brings in is filed under.
inline constexpr char kImportedNoteSubject[] = "Imported note";
inline constexpr char kImportedNoteType[] = "Notes";

// `kind` is the uid of a kind of address, telephone number or e-mail address. A link has none.

/// A number as it is dialled, and the digits of its extension.
struct DialledNumber {
    std::string_view number;
    /// Empty when there is none.
    std::string_view extension;
};

/// "+1 555 0100 x12", "+44 20 7946 0000 ext. 9": an extension follows the number's digits and
/// holds digits alone, so that a number written as words ("work fax") is kept whole. `mark` is
/// the user's own sign for one, beside "x" and "ext".
DialledNumber SplitExtension(std::string_view text, char mark);

/// Empty when the contact has none. Of several numbers, e-mail addresses or addresses of the kind,
/// the default or first; of several links or notes, the first.
LibString MappedText(const pimContact& contact, MappedField field, uint32 kind);

/// Creates the address when it is missing, and appends an e-mail address, a link or a note. A
/// number of a kind that the contact holds already is added beside it, under the same kind.
/// Cities and companies join the context's lists, so it needs the store lock.
void SetMappedText(const FormatContext& context, pimContact& contact, MappedField field,
                   uint32 kind, LibString text);

/// The label of the built-in property that holds a birthday.
inline constexpr char kBirthdayLabel[] = "Birthday";

/// What the card shows as the contact's Birthday, among its properties. Needs the store lock.
void SetBirthday(const FormatContext& context, pimContact& contact, const LibDate& date);

/// The date of the contact's Birthday, when its text is one in the user's format or the built-in
/// one. Needs the store lock.
std::optional<LibDate> BirthdayOf(const FormatContext& context, const pimContact& contact);

/// The kind itself, unless it is one of address or e-mail address that the open file lacks; then
/// the first of its list, as a panel would show. A new file has no kind with the factory uid, 1,
/// and what is filed under a missing kind appears nowhere. 0 stays 0. Needs the store lock.
uint32 ExistingKind(const FormatContext& context, MappedField field, uint32 kind);
