#include "foundation/text/Ascii.h"
#include "foundation/text/LibString.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kNotFound = std::string_view::npos;

int32 IndexOrNone(size_t position) {
    return position == kNotFound ? -1 : static_cast<int32>(position);
}

int CompareSigned(const char* a, const char* b, bool ignoreCase, size_t count) {
    for (; count > 0 && (*a || *b); --count, ++a, ++b) {
        if (!*a || !*b)
            return *a ? 1 : -1;
        const auto left = static_cast<signed char>(ignoreCase ? ascii::ToUpper(*a) : *a);
        const auto right = static_cast<signed char>(ignoreCase ? ascii::ToUpper(*b) : *b);
        if (left != right)
            return left < right ? -1 : 1;
    }
    return 0;
}

bool Equal(std::string_view a, std::string_view b, bool ignoreCase) {
    return ignoreCase ? ascii::EqualIgnoringCase(a, b) : a == b;
}

/// Takes the first word off the text; empty when there is none.
std::string_view TakeWord(std::string_view& text) {
    text = ascii::TrimStart(text);
    const std::string_view word = text.substr(0, text.find_first_of(ascii::kSpaces));
    text.remove_prefix(word.size());
    return word;
}

} // namespace

int LibString::Compare(const char* text, bool ignoreCase) const {
    return text ? CompareSigned(String(), text, ignoreCase, SIZE_MAX) : 1;
}

int LibString::CompareSub(const char* text, bool ignoreCase, int32 count, int32 from) const {
    if (!text)
        return 1;
    const char* start = String() + std::clamp(from, 0, Length());
    if (ignoreCase)
        return CompareSigned(start, text, true, count < 0 ? SIZE_MAX : count);
    return count < 0 ? std::strcmp(start, text) : std::strncmp(start, text, count);
}

bool LibString::BeginsWith(const char* prefix, bool ignoreCase) const {
    const std::string_view sought = prefix ? prefix : "";
    return !sought.empty() && Equal(View().substr(0, sought.size()), sought, ignoreCase);
}

bool LibString::EndsWith(const char* suffix, bool ignoreCase) const {
    const std::string_view sought = suffix ? suffix : "";
    const std::string_view text = View();
    return sought.size() <= text.size() &&
           Equal(text.substr(text.size() - sought.size()), sought, ignoreCase);
}

bool LibString::Contain(const char* text, bool ignoreCase) const {
    if (!text)
        return false;
    return (ignoreCase ? ascii::FindIgnoringCase(View(), text) : View().find(text)) != kNotFound;
}

bool LibString::Contain(char c) const {
    return std::strchr(String(), c) != nullptr;
}

bool LibString::IsBlank() const {
    return ascii::TrimStart(View()).empty();
}

bool LibString::CompareWildCard(const char* text, const char* pattern) {
    // Only the latest '*' ever needs to take more: whatever an earlier one could take, it can too.
    const char* afterStar = nullptr;
    const char* retry = nullptr;
    while (*text) {
        if (*pattern == '*') {
            afterStar = ++pattern;
            retry = text;
        } else if (*pattern == '?' || *pattern == *text) {
            ++pattern;
            ++text;
        } else if (afterStar) {
            pattern = afterStar;
            text = ++retry;
        } else {
            return false;
        }
    }
    return pattern[std::strspn(pattern, "*")] == '\0';
}

int32 LibString::Index(const char* text) const {
    return IsEmpty() || !text ? -1 : IndexOrNone(View().find(text));
}

int32 LibString::Index(char c, int32 occurrence) const {
    const std::string_view text = View();
    size_t position = occurrence < 0 ? kNotFound : text.find(c);
    for (; occurrence > 0 && position != kNotFound; --occurrence)
        position = text.find(c, position + 1);
    return IndexOrNone(position);
}

int32 LibString::IndexOfAny(const char* set) const {
    return IndexOrNone(View().find_first_of(set));
}

int32 LibString::Count(char c) const {
    return static_cast<int32>(std::ranges::count(View(), c));
}

int32 LibString::Words() const {
    int32 count = 0;
    for (std::string_view rest = View(); !TakeWord(rest).empty();)
        ++count;
    return count;
}

bool LibString::Word(int32 number, LibString& word) const {
    std::string_view rest = View();
    std::string_view found;
    for (; number > 0; --number) {
        found = TakeWord(rest);
        if (found.empty())
            break;
    }
    return !word.SetTo(found).IsEmpty();
}

int32 LibString::LastIndex(char c) const {
    return std::max(IndexOrNone(View().rfind(c)), 0);
}
