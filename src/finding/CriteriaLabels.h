#pragma once

// What the cells of a criteria row say, and what that means to a query.

#include "codes/Codes.h"
#include "model/query/pimQueryItem.h"

namespace criteria {

constexpr char kInclude[] = "Include";
constexpr char kExclude[] = "Exclude";

struct Comparison {
    const char* label;
    pimQueryItem::QueryOperator code;
};

/// A new row starts with the first.
constexpr Comparison kComparisons[] = {
    {"that contains", pimQueryItem::kContains},      {"that equals", pimQueryItem::kEqualTo},
    {"that begins with", pimQueryItem::kBeginsWith}, {"that ends with", pimQueryItem::kEndsWith},
    {"that is more than", pimQueryItem::kMoreThan},  {"that is less than", pimQueryItem::kLessThan},
};

struct Field {
    const char* label;
    const char* key;
    /// The kind of record for which the list offers it; 0 when it can only be typed.
    uint32 offeredFor = 0;
};

constexpr Field kFields[] = {
    {"first name", "first", KIND_CONTACT},
    {"middle name", "middle", KIND_CONTACT},
    {"last name", "last", KIND_CONTACT},
    {"prefix name", "prefix", KIND_CONTACT},
    {"suffix name", "suffix", KIND_CONTACT},
    {"company", "company", KIND_CONTACT},
    {"address", "address", KIND_CONTACT},
    {"city", "city", KIND_CONTACT},
    {"state/province", "state", KIND_CONTACT},
    {"country", "country", KIND_CONTACT},
    {"zip", "zip", KIND_CONTACT},
    {"e-mail", "email_addr", KIND_CONTACT},
    {"telephone", "phone_number", KIND_CONTACT},
    {"keyword", "key_words", KIND_CONTACT},
    {"title", "name", KIND_EVENT},
    {"status", "status", KIND_EVENT},
    {"category", "category", KIND_EVENT},
    {"type", "type", KIND_EVENT},
    {"priority", "priority", KIND_EVENT},
    {"access", "access", KIND_EVENT},
    {"notes", "notes", KIND_EVENT},
    {"group", "group"},
    {"marked", "marked"},
    {"deskbar", "deskbar"},
    {"created", "created"},
    {"modified", "last_modified"},
    {"start date", "start_date"},
    {"start time", "start_time"},
    {"end date", "end_date"},
    {"end time", "end_time"},
};

} // namespace criteria
