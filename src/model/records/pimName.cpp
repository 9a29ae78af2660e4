/*
 * Keeps a person's name as separate parts, splits a text into them and joins them again. First and
 * last name are held directly, the other five in `m_rare`. One table of parts drives both
 * `Restore` and `Archive`, so the two agree on the keys. The edits made here touch `m_watch`
 * before they change a text.
 */
#include "model/records/pimName.h"

#include "foundation/text/Ascii.h"
#include "platform/app/BMessage.h"

#include <cstdio>
#include <vector>

namespace {

std::vector<LibString> WordsOf(std::string_view text) {
    std::vector<LibString> words;
    while (!(text = ascii::TrimStart(text)).empty()) {
        words.emplace_back(text.substr(0, text.find_first_of(ascii::kSpaces)));
        text.remove_prefix(words.back().View().size());
    }
    return words;
}

} // namespace

// Each row pairs an archive key with one place, either a member of the name or a rare part; the
// pointer that does not apply is null.
const pimName::Part pimName::kParts[] = {
    {"formatted", nullptr, &RareParts::formatted}, {"title", nullptr, &RareParts::title},
    {"prefix", nullptr, &RareParts::prefix},       {"first", &pimName::m_first, nullptr},
    {"middle", nullptr, &RareParts::middle},       {"last", &pimName::m_last, nullptr},
    {"suffix", nullptr, &RareParts::suffix},
};

pimName::pimName(const LibString& fullName, int order) {
    SetName(fullName, order);
}

void pimName::SetFirst(const char* text) {
    m_watch.Touch();
    m_first = text;
}

void pimName::SetLast(const char* text) {
    m_watch.Touch();
    m_last = text;
}

void pimName::SetName(const char* fullName, int order) {
    m_watch.Touch();
    const std::vector<LibString> words = WordsOf(fullName ? fullName : "");
    if (words.size() == 1) {
        // A lone word counts as the last name, in either order.
        m_last = fullName;
    } else if (words.size() > 1) {
        // With `kLastFirstMiddle`, "Berg, Zoe Anne" gives "Berg," as word 0, so last; "Zoe" as
        // word 1, so first; and "Anne" as middle. The comma is still on the last name until the
        // end of the method.
        const size_t first = order == kLastFirstMiddle ? 1 : 0;
        const size_t last = order == kLastFirstMiddle ? 0 : words.size() - 1;
        m_first = words[first];
        m_last = words[last];
        for (size_t index = 0; index < words.size(); ++index) {
            if (index != first && index != last)
                AppendName(m_rare.Made(&RareParts::middle), words[index], " ");
        }
    }
    m_last.StripTrailingChar(',');
}

LibString pimName::GetFullName(int order) const {
    const bool lastFirst = order == kLastFirstMiddle;
    LibString name;
    for (const LibString* part : {&Prefix(), &m_first, &Middle(), &m_last, &Suffix()}) {
        // The last name is told apart by address, not by text, so a first name spelled the same is
        // still kept.
        if (!lastFirst || part != &m_last)
            AppendName(name, *part, " ");
    }
    if (!lastFirst)
        return name;

    // Without a last name `AppendName` puts no comma in front: the result is "Zoe", not ", Zoe".
    LibString reversed = m_last;
    AppendName(reversed, name, ", ");
    return reversed;
}

void pimName::AppendName(LibString& text, const LibString& part, const char* separator) {
    if (part.IsEmpty())
        return;
    if (!text.IsEmpty())
        text += separator;
    text += part;
}

void pimName::MakeEmpty() {
    m_watch.Touch();
    m_first.Clear();
    m_last.Clear();
    m_rare.Clear();
}

void pimName::Restore(const BMessage& archive, int32 index) {
    m_watch.Touch();
    for (const Part& part : kParts)
        part.Set(*this, m_rare, archive.FindString(part.key, index));
}

void pimName::Archive(BMessage& archive) const {
    for (const Part& part : kParts)
        archive.AddString(part.key.data(), part.Of(*this, m_rare).View());
}

void pimName::PrintToStream() const {
    std::fprintf(stderr, "(%s) (%s) (%s) (%s) (%s)\n", Prefix().String(), m_first.String(),
                 Middle().String(), m_last.String(), Suffix().String());
}

bool pimName::operator==(const pimName& other) const {
    return m_last == other.m_last && m_first == other.m_first;
}

// This orders by more than `==` looks at: "Zoe Berg" is greater than "Zoe Anne Berg", although the
// two are equal under `==`.
bool pimName::operator>(const pimName& other) const {
    return GetFullName() > other.GetFullName();
}
