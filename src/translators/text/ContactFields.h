#pragma once

#include "translators/text/pimTranslateColumn.h"

#include <vector>

/// The data fields of a contact in delimited text. Templates store these numbers.
struct FormatContext;

namespace contact_field {

enum Category : int32 {
    kName = 1000,
    /// The uid of these two is that of the kind.
    kEmail = 2000,
    kPhone = 3000,
    kNote = 4000,
    /// The uid counts the links from 0.
    kWebSite = 5000,
    kGroups = 6000,
    kKeyWords = 7000,
    /// The uid is an `AddressPart` times `kAddressPartStep`, plus the uid of the kind.
    kAddress = 20000,
};

enum NamePart : uint32 { kLast, kFirst, kMiddle, kPrefix, kSuffix, kFull };

enum AddressPart : uint32 {
    kCompany = 1,
    kTitle,
    kDepartment,
    kStreet1,
    kStreet2,
    kStreet3,
    kCity,
    kState,
    kCountry,
    kPostalCode,
};

constexpr uint32 kAddressPartStep = 1000;
constexpr uint32 kWebSiteCount = 5;

/// The category of a field's code; its uid is the rest.
int32 CategoryOf(int32 code);

struct Choice {
    int32 code;
    LibString name;
    /// The heading of its column in an export.
    LibString label = name;
};

enum class Direction { kImport, kExport };

/// What a panel offers, with the context's kinds. Takes the store lock.
std::vector<Choice> Choices(const FormatContext& context, Direction direction);

} // namespace contact_field
