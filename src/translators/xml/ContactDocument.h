/*
 * Tables that tie the words of the document to the getters, setters and codes of names, addresses
 * and properties. Code that loops over them can handle each field alike, and reading and writing
 * cannot drift apart in their tags.
 */
#pragma once

#include "model/events/CodeNames.h"
#include "model/records/pimAddress.h"
#include "model/records/pimName.h"
#include "model/records/pimProperty.h"

/// The tables that the reader and the writer of the CONTACTS document share.
namespace contact_document {

// The rows below are filled by position, so the order of these members matters. Get and set must
// belong to the same field, which the compiler cannot check.
template <typename Owner>
struct TextField {
    const char* tag;
    const LibString& (Owner::*get)() const;
    void (Owner::*set)(const char*);
    // A row that leaves this out gets true. Only PREFIX and SUFFIX say false.
    bool writtenWhenEmpty = true;
};

inline constexpr TextField<pimName> kNameFields[] = {
    {"PREFIX", &pimName::Prefix, &pimName::SetPrefix, false},
    {"FIRST", &pimName::First, &pimName::SetFirst},
    {"MIDDLE", &pimName::Middle, &pimName::SetMiddle},
    {"LAST", &pimName::Last, &pimName::SetLast},
    {"SUFFIX", &pimName::Suffix, &pimName::SetSuffix, false},
};

inline constexpr TextField<pimAddress> kAddressFields[] = {
    {"COMPANY", &pimAddress::Company, &pimAddress::SetCompany},
    {"TITLE", &pimAddress::Title, &pimAddress::SetTitle},
    {"STREET1", &pimAddress::Street1, &pimAddress::SetStreet1},
    {"STREET2", &pimAddress::Street2, &pimAddress::SetStreet2},
    {"CITY", &pimAddress::City, &pimAddress::SetCity},
    {"STATE", &pimAddress::State, &pimAddress::SetState},
    {"COUNTRY", &pimAddress::Country, &pimAddress::SetCountry},
    {"POSTAL", &pimAddress::PostalCode, &pimAddress::SetPostalCode},
};

// These words are part of the document format: changing one affects files that already hold it.
inline constexpr CodeName<int16> kPropertyTypes[] = {
    {pimProperty::kNoType, "Group"},   {pimProperty::kText, "Text"},
    {pimProperty::kNumeric, "Number"}, {pimProperty::kDate, "Date"},
    {pimProperty::kTime, "Time"},      {pimProperty::kBoolean, "Boolean"},
    {pimProperty::kChoice, "Choice"},
};

} // namespace contact_document
