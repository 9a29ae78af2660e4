/*
 * Gathers the values of "cn", "givenname" and "sn" and turns them into the parts of a pimName.
 * Read takes values one at a time, and their order matters only among values of the same
 * attribute. Apply uses the first value of each attribute, then has ApplyShownName fill the
 * remaining parts by matching whole words of the shown name. Unshown compares the values read with
 * the name that Apply filled, so it has to come last.
 */
#include "translators/ldif/LdifName.h"

#include "foundation/text/Ascii.h"
#include "model/records/pimName.h"
#include "model/settings/lists/ListSettings.h"

#include <algorithm>
#include <set>

namespace {

using Words = std::vector<std::string>;

Words WordsOf(std::string_view text) {
    Words words;
    // The trim comes before the emptiness test, so trailing blanks add no empty word. Each word
    // taken has at least one character, which keeps the loop moving.
    while (!(text = ascii::TrimStart(text)).empty()) {
        words.emplace_back(text.substr(0, text.find_first_of(ascii::kSpaces)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

/// "Jensen," in "Jensen, Barbara" is the same word as "jensen".
std::string Comparable(std::string_view word) {
    // One comma goes and other marks stay, so "Jr." and "Jr" remain different words.
    if (word.ends_with(','))
        word.remove_suffix(1);
    std::string text(word);
    std::ranges::transform(text, text.begin(), ascii::ToLower);
    return text;
}

/// Where the words of `sought` stand in `words` one after another, the first or the last time;
/// npos when they do not.
size_t FindWords(const Words& words, const Words& sought, bool last) {
    size_t found = std::string::npos;
    // Adding to `at`, rather than subtracting one size from the other, avoids an unsigned wrap
    // when `sought` is longer than `words`. An empty `sought` is never found.
    for (size_t at = 0; !sought.empty() && at + sought.size() <= words.size(); ++at) {
        const bool matches = std::ranges::equal(sought, std::span(words).subspan(at, sought.size()),
                                                [](const std::string& a, const std::string& b) {
                                                    return Comparable(a) == Comparable(b);
                                                });
        if (matches && !last)
            return at;
        if (matches)
            found = at;
    }
    return found;
}

LibString Joined(const Words& words, size_t from, size_t to) {
    std::string text;
    for (size_t index = from; index < to && index < words.size(); ++index)
        text.append(text.empty() ? "" : " ").append(words[index]);
    return LibString(text);
}

bool IsPrefix(const SharedPrefixData& list, std::string_view word) {
    return std::ranges::any_of(list.Strings(), [&](const LibString* prefix) {
        return ascii::EqualIgnoringCase(prefix->View(), word);
    });
}

// The static empty string outlives the call, so a reference can be returned even without a value.
const std::string& FirstOf(const std::vector<std::string>& values) {
    static const std::string kNone;
    return values.empty() ? kNone : values.front();
}

} // namespace

bool LdifName::Read(std::string_view attribute, const LibString& value) {
    std::vector<std::string>* values = attribute == "cn"          ? &m_full
                                       : attribute == "givenname" ? &m_first
                                       : attribute == "sn"        ? &m_last
                                                                  : nullptr;
    if (!values)
        return false;
    // A blank value is claimed but not stored, so the front of a list is never an empty string.
    if (const std::string_view text = ascii::Trim(value.View()); !text.empty())
        values->emplace_back(text);
    return true;
}

void LdifName::Apply(const SharedPrefixData& prefixes, pimName& name) const {
    name.MakeEmpty();
    const std::string& first = FirstOf(m_first);
    const std::string& last = FirstOf(m_last);
    if (first.empty() && last.empty())
        return name.SetName(FirstOf(m_full).c_str());
    name.SetFirst(first.c_str());
    name.SetLast(last.c_str());
    ApplyShownName(prefixes, name);
}

// A shown name that does not hold the parts given is no guide to the others. Splitting
// "Mary Ann van Berg" by words alone would repeat "Ann van" as a middle name.
void LdifName::ApplyShownName(const SharedPrefixData& prefixes, pimName& name) const {
    const Words words = WordsOf(FirstOf(m_full));
    const Words first = WordsOf(FirstOf(m_first));
    const Words last = WordsOf(FirstOf(m_last));
    const size_t firstAt = FindWords(words, first, false);
    const size_t lastAt = FindWords(words, last, true);
    // After a failed search these sums wrap around and mean nothing. The branches below test for
    // npos before they use them.
    const size_t afterFirst = firstAt + first.size();
    const size_t afterLast = lastAt + last.size();
    if (!first.empty() && !last.empty()) {
        // A last name that stands before the first, as in "Jensen, Barbara", also ends here, with
        // the two given parts kept.
        if (firstAt == std::string::npos || lastAt == std::string::npos || lastAt < afterFirst)
            return;
        // With "Barbara" and "Jensen" given, "Dr. Barbara J. Jensen Jr." has firstAt 1, afterFirst
        // 2, lastAt 3 and afterLast 4: prefix "Dr.", middle "J.", suffix "Jr.".
        name.SetPrefix(Joined(words, 0, firstAt));
        name.SetMiddle(Joined(words, afterFirst, lastAt));
        name.SetSuffix(Joined(words, afterLast, words.size()));
    } else if (!last.empty() && lastAt != std::string::npos) {
        // "Jensen, Barbara Ann", or "Dr. Barbara Ann Jensen".
        const bool isLastFirst = lastAt == 0 && words[afterLast - 1].ends_with(',');
        // A leading word counts as a prefix only if another word is left before the last name. In
        // "Dr. Barbara Ann Jensen" lastAt is 3, so with "Dr." in the list `from` is 1 and `to` is
        // 3: first "Barbara", middle "Ann".
        const size_t from = isLastFirst                                  ? afterLast
                            : lastAt > 1 && IsPrefix(prefixes, words[0]) ? 1
                                                                         : 0;
        const size_t to = isLastFirst ? words.size() : lastAt;
        // The shown name is the last name alone, as "Jensen" with both bounds 0, so no word can be
        // the first name.
        if (from >= to)
            return;
        name.SetPrefix(Joined(words, 0, isLastFirst ? 0 : from));
        name.SetFirst(words[from].c_str());
        name.SetMiddle(Joined(words, from + 1, to));
        if (!isLastFirst)
            name.SetSuffix(Joined(words, afterLast, words.size()));
    } else if (!first.empty() && firstAt != std::string::npos) {
        // "Smith, Mary Ann", or "Mary Ann Smith".
        if (firstAt > 0 && words[firstAt - 1].ends_with(',')) {
            LibString lastName = Joined(words, 0, firstAt);
            lastName.StripTrailingChar(',');
            name.SetLast(lastName);
            name.SetMiddle(Joined(words, afterFirst, words.size()));
        } else if (afterFirst < words.size()) {
            name.SetPrefix(Joined(words, 0, firstAt));
            // The final word is held back for the last name: "Mary Ann Smith" with "Mary" given
            // has middle "Ann" and last "Smith".
            name.SetMiddle(Joined(words, afterFirst, words.size() - 1));
            name.SetLast(words.back().c_str());
        }
    }
}

std::vector<std::string> LdifName::Unshown(const pimName& name) const {
    std::set<std::string> shown;
    for (const LibString* part :
         {&name.Prefix(), &name.First(), &name.Middle(), &name.Last(), &name.Suffix()}) {
        for (const std::string& word : WordsOf(part->View()))
            shown.insert(Comparable(word));
    }
    std::vector<std::string> lines;
    std::set<std::string> listed;
    const auto keep = [&](const char* label, const std::string& value) {
        std::string line = label + (": " + value);
        if (listed.insert(Comparable(line)).second)
            lines.push_back(std::move(line));
    };
    for (const std::string& full : m_full) {
        // Words are looked up one by one, so their order does not count: "Jensen, Barbara" adds no
        // line once both parts are shown, while "Babs Jensen" adds one if "Babs" is in no part.
        if (std::ranges::any_of(WordsOf(full), [&](const std::string& word) {
                return !shown.contains(Comparable(word));
            }))
            keep("Other name", full);
    }
    for (const auto& [label, values] :
         {std::pair{"First name", &m_first}, {"Last name", &m_last}}) {
        // The first value is what Apply used, so the index starts at 1. For an empty list the loop
        // does not run and its front is not read.
        for (size_t index = 1; index < values->size(); ++index) {
            if (!ascii::EqualIgnoringCase((*values)[index], values->front()))
                keep(label, (*values)[index]);
        }
    }
    return lines;
}
