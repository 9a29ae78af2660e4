#pragma once

#include <cstdio>
#include <initializer_list>
#include <string_view>

// `head` is a property's name with its parameters. A value that a plain line would not give back
// as it is, such as one with a line feed, goes out as declared quoted-printable.

void WriteContentLine(FILE* file, std::string_view head, std::string_view value);

/// A value of several parts. Semicolons within a part are escaped.
void WriteContentParts(FILE* file, std::string_view head,
                       std::initializer_list<std::string_view> parts);
