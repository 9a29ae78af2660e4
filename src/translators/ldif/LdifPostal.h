#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The parts of a "postalAddress" or "homePostalAddress" value, whose lines a directory separates
/// by "$". The city, the state and the postal code are taken only where the last line plainly holds
/// all three, as in "Springfield, IL 62701"; otherwise every line is a street's.
struct LdifPostal {
    std::vector<std::string> streets;
    std::string city;
    std::string state;
    std::string postalCode;

    /// The lines without empty ones, "\24" read as "$" and "\5C" as "\".
    static std::vector<std::string> LinesOf(std::string_view value);
    static LdifPostal Read(std::string_view value);
};
