#pragma once

#include <memory>
#include <optional>
#include <span>

#include "foundation/text/LibString.h"
#include "toolkit/entry/FormattedCase.h"

struct FormatContext;
class LibStringList;
class TableColumn;
class pimAddress;
class pimAddressLocation;
class pimName;

/// What the contact table's columns look like, and which text of a contact each one shows.
namespace contact_columns {

/// Indexes of the columns that every table begins with. Those of the name follow `NameFields`.
enum FixedColumn : int32 { kMarked, kDeskBar, kFirstOfName, kAccess = kFirstOfName + 5 };

struct Style {
    /// The column's key, or what stands before the "/" and the kind's name.
    const char* key;
    /// The label, or what follows the kind's name.
    const char* label;
    float width;
    float minimumWidth;
    FormattedCase letterCase = kCaseAsTyped;
    /// Gives the list of the context that the column offers; null for plain text.
    LibStringList* (*choices)(const FormatContext&) = nullptr;
};

struct NameField {
    Style style;
    const LibString& (pimName::*get)() const;
    void (pimName::*set)(const char*);
};

/// A column that exists once for each kind of address, e-mail or telephone number.
struct KindField {
    /// The notify code of the kinds.
    uint32 code;
    Style style;
    // These are for addresses only.
    const LibString& (pimAddress::*get)() const = nullptr;
    void (pimAddress::*set)(const char*) = nullptr;
    /// Null when every kind has the column.
    bool (pimAddressLocation::*shown)() const = nullptr;
};

struct Key {
    const KindField* field;
    LibString kind;
};

std::span<const NameField> NameFields();
std::span<const KindField> KindFields();

LibString MakeKey(const KindField& field, const LibString& kind);
/// Nothing for a key that is not a generated column's. A kind's name may itself hold a "/".
std::optional<Key> ParseKey(std::string_view key);

/// A column with choices offers those of `context`.
std::unique_ptr<TableColumn> MakeColumn(const FormatContext& context, const NameField& field);
std::unique_ptr<TableColumn> MakeColumn(const FormatContext& context, const KindField& field,
                                        const LibString& kind);
std::unique_ptr<TableColumn> MakeFlagColumn(const char* key, const char* label, const char* image);
std::unique_ptr<TableColumn> MakeAccessColumn(LibStringList* choices);

} // namespace contact_columns
