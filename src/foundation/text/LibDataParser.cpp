#include "foundation/text/LibDataParser.h"

#include "foundation/text/Ascii.h"

#include <cstdio>

namespace {

constexpr size_t kNotFound = std::string_view::npos;

} // namespace

bool LibDataParser::Initialize(const LibString& text) {
    m_text = text;
    return true;
}

std::string_view LibDataParser::Rest(const LibParsePoint& from) const {
    const int32 index = from.Index();
    return index < 0 || index > m_text.Length() ? "" : m_text.View().substr(index);
}

bool LibDataParser::Get(LibParsePoint& position, int32 count, LibString& out) const {
    const bool available = count >= 0 && static_cast<size_t>(count) < Rest(position).size();
    Take(position, available ? count : 0, out);
    return available;
}

bool LibDataParser::GetUntilAndIncluding(LibParsePoint& position, char end, LibString& out) const {
    const size_t offset = Rest(position).find(end);
    Take(position, offset == kNotFound ? kNotFound : offset + 1, out);
    return offset != kNotFound;
}

bool LibDataParser::GetUntilAndIncluding(LibParsePoint& position, const char* delimiter,
                                         LibString& out) const {
    const std::string_view rest = Rest(position);
    const std::string_view sought = delimiter;
    const size_t offset = rest.find(sought, 1);
    if (offset != kNotFound)
        Take(position, offset + sought.size(), out);
    else
        Take(position, rest.size() < sought.size() ? 0 : rest.size() - sought.size() + 1, out);
    return offset != kNotFound;
}

bool LibDataParser::Find(const LibParsePoint& from, char sought, LibParsePoint& found) const {
    return Locate(from, Rest(from).find(sought), found);
}

bool LibDataParser::Find(const LibParsePoint& from, const char* sought,
                         LibParsePoint& found) const {
    return Locate(from, RestButLast(from).find(sought), found);
}

bool LibDataParser::FindNoCase(const LibParsePoint& from, const char* sought,
                               LibParsePoint& found) const {
    return Locate(from, ascii::FindIgnoringCase(RestButLast(from), sought), found);
}

void LibDataParser::PrintToStream() const {
    std::fputs(m_text, stderr);
}

std::string_view LibDataParser::RestButLast(const LibParsePoint& from) const {
    const std::string_view rest = Rest(from);
    return rest.empty() ? rest : rest.substr(0, rest.size() - 1);
}

void LibDataParser::Take(LibParsePoint& position, size_t count, LibString& out) const {
    const std::string_view taken = Rest(position).substr(0, count);
    position.AutoIncrement(taken);
    out.SetTo(taken);
}

bool LibDataParser::Locate(const LibParsePoint& from, size_t offset, LibParsePoint& found) const {
    const std::string_view rest = Rest(from);
    if (offset >= rest.size()) {
        found.MakeEmpty();
        return false;
    }
    found = from;
    found.AutoIncrement(rest.substr(0, offset));
    return true;
}
