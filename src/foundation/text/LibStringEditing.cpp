/*
 * Cuts, replaces and recases a string's text. Cutting ends in SetLength or Splice, and removal by
 * byte compacts the buffer first and then sets the shorter length. Removing words and replacing
 * all occurrences of a text build the result in a std::string and assign it at the end, so the
 * views they read stay valid meanwhile.
 */
#include "foundation/text/Ascii.h"
#include "foundation/text/LibString.h"

#include <algorithm>
#include <optional>

namespace {

constexpr size_t kNotFound = std::string_view::npos;

std::string ReplaceEach(std::string_view text, std::string_view find, std::string_view with) {
    std::string result;
    for (size_t found = text.find(find); found != kNotFound; found = text.find(find)) {
        result.append(text.substr(0, found)).append(with);
        text.remove_prefix(found + find.size());
    }
    return result.append(text);
}

/// Reads each replacement again as input. Gives up on a text that keeps growing.
std::optional<std::string> ReplaceUntilGone(std::string_view text, std::string_view find,
                                            std::string_view with) {
    // A replacement longer than `find` gets one go per byte of the text. Any other comes to an end
    // by itself: it shortens the text or, at equal length, keeps moving it the same way in
    // dictionary order, as `with` differs from `find`.
    size_t replacementsLeft = with.size() > find.size() ? text.size() : SIZE_MAX;
    std::string result;
    // Reversed, so that the next byte comes off the back cheaply. With "ab" replaced by nothing,
    // "aabb" first becomes "a" with "b" unread; these two form "ab" again, which goes too.
    std::string unread(text.rbegin(), text.rend());
    while (!unread.empty()) {
        result.push_back(unread.back());
        unread.pop_back();
        if (!result.ends_with(find))
            continue;
        if (replacementsLeft-- == 0)
            return std::nullopt;
        result.resize(result.size() - find.size());
        unread.append(with.rbegin(), with.rend());
    }
    return result;
}

bool StartsProperWord(std::string_view text, size_t index) {
    if (index == 0)
        return true;
    const char before = text[index - 1];
    // "u.s." becomes "U.S.", but "file.txt" keeps its small t.
    if (before == '.')
        return text.substr(index + 1).starts_with('.');
    // A quote opens a word at the start of the text or after a space. `index == 1` is tested first
    // because no byte stands at index - 2 then.
    if (before == '\'')
        return index == 1 || (ascii::IsSpace(text[index - 2]) && text[index] != 's');
    return before == '&' || ascii::IsSpace(before);
}

} // namespace

template <typename Predicate>
void LibString::RemoveBytes(Predicate unwanted) {
    char* bytes = Bytes();
    SetLength(std::remove_if(bytes, bytes + Length(), unwanted) - bytes);
}

void LibString::ToIndex(int32 index) {
    if (index >= -1 && index < Length())
        SetLength(index + 1);
}

void LibString::FromIndex(int32 index) {
    if (index < 0 || index >= Length())
        SetLength(0);
    else
        Splice(0, index, {});
}

bool LibString::ToChar(char c, int32 occurrence, int32 offset) {
    const int32 index = Index(c, occurrence);
    // In "key=value" the '=' is at 3: offset 0 keeps "key" and offset 1 keeps "key=".
    if (index >= 0)
        ToIndex(index + offset - 1);
    return index >= 0;
}

bool LibString::FromChar(char c, int32 occurrence, int32 offset) {
    const int32 index = Index(c, occurrence);
    if (index >= 0)
        FromIndex(index + offset);
    return index >= 0;
}

void LibString::ToLast(char c, int32 offset) {
    // Unlike ToChar this keeps `c` itself: "a/b/c" with '/' becomes "a/b/", and offset -1 gives
    // "a/b".
    ToIndex(LastIndex(c) + offset);
}

void LibString::FromLast(char c, int32 offset) {
    FromIndex(LastIndex(c) + offset);
}

void LibString::Remove(int32 from, int32 to) {
    to = std::min(to, Length() - 1);
    if (from >= 0 && from <= to)
        Splice(from, to - from + 1, {});
}

void LibString::ShiftFrom(int32 from, int32 to) {
    if (to > from)
        Remove(from, to - 1);
}

void LibString::RemoveChar(int32 index) {
    Remove(index, index);
}

LibString LibString::Extract(int32 from, int32 to) const {
    // A negative start is clamped to 0 here, whereas Remove ignores such a call.
    from = std::max(from, 0);
    to = std::min(to, Length() - 1);
    return from <= to ? View().substr(from, to - from + 1) : std::string_view();
}

LibString LibString::Extract(char open, char close, bool strip) const {
    const std::string_view text = View();
    const size_t opened = text.find(open);
    if (opened == kNotFound)
        return {};
    // Without a closing byte the extract runs to the end. The search starts behind `open`, so both
    // may be the same quote character.
    const size_t closed = std::min(text.find(close, opened + 1), text.size());
    return strip ? text.substr(opened + 1, closed - opened - 1)
                 : text.substr(opened, closed - opened + 1);
}

int32 LibString::Replace(const char* find, const char* with) {
    const int32 index = Index(find);
    if (index >= 0)
        Splice(index, std::string_view(find).size(), with);
    return index;
}

int32 LibString::ReplaceAll(const char* find, const char* with) {
    // An empty `find` matches without consuming a byte, so ReplaceEach would never finish.
    if (Index(find) < 0 || !*find)
        return -1;
    std::optional<std::string> result;
    // A `with` that contains `find` would bring it back for ever, so it gets a single pass, as
    // does a text on which ReplaceUntilGone gives up.
    if (std::string_view(with).find(find) == kNotFound)
        result = ReplaceUntilGone(View(), find, with);
    SetTo(result ? *result : ReplaceEach(View(), find, with));
    return -1;
}

void LibString::ReplaceAll(char find, char with) {
    char* bytes = Bytes();
    std::replace(bytes, bytes + Length(), find, with);
    // The new zero ends the text, so the length is counted anew: "a,b" with its ',' replaced
    // becomes "a".
    if (with == '\0' && bytes)
        SetLength(CountBytes());
}

void LibString::RemoveAllChar(char c) {
    RemoveBytes([c](char byte) { return byte == c; });
}

void LibString::RemoveRepeatingChar(char c) {
    const auto repeats = [c](char a, char b) { return a == c && b == c; };
    char* bytes = Bytes();
    SetLength(std::unique(bytes, bytes + Length(), repeats) - bytes);
}

bool LibString::RemoveWord(const char* word) {
    return RemoveWords(word, false);
}

bool LibString::RemoveAllWords(const char* word) {
    RemoveWords(word, true);
    return false;
}

bool LibString::RemoveWords(std::string_view word, bool all) {
    std::string kept;
    // Once a word is kept, `rest` is empty or begins with a space, so `start - 1` cannot fall
    // below 0. Removing "b" from "a b c" keeps "a", drops " b" and leaves "a c".
    bool keptWord = false;
    bool removed = false;
    std::string_view rest = View();
    while (all || !removed) {
        const size_t start = rest.find_first_not_of(ascii::kSpaces);
        if (start == kNotFound)
            break;
        const size_t end = std::min(rest.find_first_of(ascii::kSpaces, start), rest.size());
        if (rest.substr(start, end - start) != word) {
            kept += rest.substr(0, end);
            rest.remove_prefix(end);
            keptWord = true;
            continue;
        }
        // A word takes the space before it along; the first word takes the one after it.
        kept += rest.substr(0, keptWord ? start - 1 : start);
        rest.remove_prefix(keptWord ? end : std::min(end + 1, rest.size()));
        removed = true;
    }
    if (removed)
        SetTo(kept.append(rest));
    return removed;
}

void LibString::StripPunct() {
    RemoveBytes([](char byte) { return byte != '_' && ascii::IsPunct(byte); });
}

void LibString::StripAllSpaces() {
    RemoveBytes(ascii::IsSpace);
}

void LibString::StripLeadingSpaces() {
    Splice(0, Length() - ascii::TrimStart(View()).size(), {});
}

void LibString::StripTrailingSpaces() {
    SetLength(ascii::TrimEnd(View()).size());
}

void LibString::StripLeadingChar(char c) {
    // A text of nothing but `c` gives npos, which the minimum turns into the full length.
    Splice(0, std::min(View().find_first_not_of(c), View().size()), {});
}

void LibString::StripTrailingChar(char c) {
    const size_t last = View().find_last_not_of(c);
    SetLength(last == kNotFound ? 0 : last + 1);
}

void LibString::ToLowerCase() {
    std::transform(Bytes(), Bytes() + Length(), Bytes(), ascii::ToLower);
}

void LibString::ToUpperCase() {
    std::transform(Bytes(), Bytes() + Length(), Bytes(), ascii::ToUpper);
}

void LibString::ToProperCase() {
    ToLowerCase();
    // The view stays valid below, as changing case moves no byte and keeps the length.
    const std::string_view text = View();
    for (size_t index = 0; index < text.size(); ++index) {
        if (StartsProperWord(text, index))
            Bytes()[index] = ascii::ToUpper(text[index]);
    }
}
