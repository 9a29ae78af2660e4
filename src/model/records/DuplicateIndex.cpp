/*
 * Answers repeated searches for duplicates by narrowing the list to a few candidate positions and
 * testing only those. `Append` merely stores the pointer; `Find` first has `CatchUp` read the
 * names and addresses of contacts added since the last search. Candidates then come from shared
 * addresses, from equal names or from the index of name parts, depending on the question. Each
 * source yields ascending positions, so the earliest contact in the list wins. The position
 * reached is remembered per question, and a repeated question resumes there.
 */
#include "model/records/DuplicateIndex.h"

#include "foundation/text/Ascii.h"
#include "model/records/pimContact.h"

#include <algorithm>

namespace {

using Positions = std::span<const uint32>;

// Drops the positions before `first`. The binary search needs them in ascending order.
Positions From(Positions positions, uint32 first) {
    return {std::ranges::lower_bound(positions, first), positions.end()};
}

/// Tests that are chosen are told apart from those that are not, even when their text is empty.
void AddToQuestion(std::string& question, bool chosen, std::string_view text) {
    if (chosen)
        question.append("=").append(text);
    question += '\0';
}

} // namespace

DuplicateIndex::FoldedName::FoldedName(std::string_view name) : text(name) {
    std::ranges::transform(text, text.begin(), ascii::ToLower);
    for (size_t index = 1; index < text.size(); ++index) {
        // "ann" sets bit 25 for "an" (97 * 11 + 110 = 1177, modulo 64) and bit 40 for "nn". "anna"
        // sets these and bit 27, so it may contain "ann". Different pairs can share a bit, so the
        // bits can rule a name out but never prove a match.
        const int pair = static_cast<uint8>(text[index - 1]) * 11 + static_cast<uint8>(text[index]);
        pairs |= uint64{1} << pair % 64;
    }
}

bool DuplicateIndex::FoldedName::Matches(const FoldedName& key, bool whole) const {
    // An empty key matches only an empty name, even in a search for parts; `find` would accept it
    // everywhere.
    if (whole || key.text.empty())
        return text == key.text;
    return (pairs & key.pairs) == key.pairs && text.find(key.text) != std::string::npos;
}

SubstringIndex& DuplicateIndex::NameColumn::Index() {
    // Adds only the names read since the last call, so the index grows along with the column.
    for (; indexedUpTo < names.size(); ++indexedUpTo)
        index.Add(indexedUpTo, names[indexedUpTo].text);
    return index;
}

void DuplicateIndex::CatchUp() {
    // Both name columns grow together, so the size of either tells how many contacts have been
    // read.
    for (auto position = static_cast<uint32>(m_lastNames.names.size());
         position < m_contacts.size(); ++position) {
        const pimContact& contact = *m_contacts[position];
        // Armed so that a later edit is counted and `IsStale` reports it; what was read here is
        // not read again.
        contact.Name().m_watch.Arm();
        m_firstNames.names.emplace_back(contact.Name().First().View());
        m_lastNames.names.emplace_back(contact.Name().Last().View());

        contact.Emails().m_watch.Arm();
        for (const pimEmail* email : contact.Emails()) {
            email->m_watch.Arm();
            // Contacts with blank addresses must not count as sharing one. Positions are appended
            // in ascending order, as `From` requires.
            if (!email->Address().IsEmpty())
                m_addressHolders[email->Address().String()].push_back(position);
        }
    }
}

std::vector<uint32> DuplicateIndex::SharingAnAddress(const pimContact& key, uint32 from) const {
    std::vector<uint32> positions;
    for (const pimEmail* email : key.Emails()) {
        const auto found = m_addressHolders.find(email->Address().String());
        if (found == m_addressHolders.end())
            continue;
        const Positions holders = From(found->second, from);
        const auto added = positions.insert(positions.end(), holders.begin(), holders.end());
        // Merging keeps the order across addresses: holders 2 and 7 of one and 4 of another become
        // 2, 4, 7. A contact sharing two addresses appears twice, which only repeats its test.
        std::inplace_merge(positions.begin(), added, positions.end());
    }
    return positions;
}

std::span<const uint32> DuplicateIndex::HoldingEqualNames(const FoldedName& first,
                                                          const FoldedName& last, bool byFirstName,
                                                          bool byLastName) {
    // With both names chosen, Ann Lee gives "=ann", a zero byte, "=lee" and a zero byte. With only
    // the last name, the first part is just the zero byte.
    const auto keyOf = [=](const FoldedName& firstName, const FoldedName& lastName) {
        std::string key;
        AddToQuestion(key, byFirstName, firstName.text);
        AddToQuestion(key, byLastName, lastName.text);
        return key;
    };
    const int choice = (byFirstName ? 1 : 0) | (byLastName ? 2 : 0);
    // Keys made for another choice of names cannot be compared with these, so the map is built
    // again from the first contact. Searches that alternate between choices pay for this each
    // time.
    if (choice != m_equalNamesChoice) {
        m_equalNameHolders.clear();
        m_equalNamesChoice = choice;
        m_equalNamesUpTo = 0;
    }
    for (; m_equalNamesUpTo < m_lastNames.names.size(); ++m_equalNamesUpTo) {
        const std::string key =
            keyOf(m_firstNames.names[m_equalNamesUpTo], m_lastNames.names[m_equalNamesUpTo]);
        m_equalNameHolders[key].push_back(m_equalNamesUpTo);
    }
    const auto found = m_equalNameHolders.find(keyOf(first, last));
    return found == m_equalNameHolders.end() ? Positions() : Positions(found->second);
}

pimContact* DuplicateIndex::Find(const pimContact& key, bool byFirstName, bool byLastName,
                                 bool byEmail, bool wholeNames) {
    const FoldedName first(byFirstName ? key.Name().First().View() : "");
    const FoldedName last(byLastName ? key.Name().Last().View() : "");
    // Without addresses to go by, blank names would make every nameless contact a duplicate.
    if (first.text.empty() && last.text.empty() && !byEmail)
        return nullptr;
    CatchUp();

    std::string question;
    AddToQuestion(question, wholeNames, "");
    AddToQuestion(question, byFirstName, first.text);
    AddToQuestion(question, byLastName, last.text);
    for (const pimEmail* email : key.Emails())
        AddToQuestion(question, byEmail, email->Address().View());
    AddToQuestion(question, byEmail, "");
    // Starts at 0 for a new question. The reference stays valid because nothing else is added to
    // this map during the search.
    uint32& from = m_searchedUpTo[question];

    std::vector<uint32> sharing;
    Positions candidates;
    if (byEmail) {
        sharing = SharingAnAddress(key, from);
        candidates = sharing;
    } else if (wholeNames) {
        candidates = From(HoldingEqualNames(first, last, byFirstName, byLastName), from);
    } else {
        const Positions firsts = From(m_firstNames.Index().Candidates(first.text), from);
        const Positions lasts = From(m_lastNames.Index().Candidates(last.text), from);
        // Either list would do, as both names are tested below; the shorter one means fewer tests.
        candidates = !byLastName || (byFirstName && firsts.size() < lasts.size()) ? firsts : lasts;
    }

    // The addresses are compared again, because taking one away leaves the index as it is.
    for (const uint32 position : candidates) {
        pimContact* contact = m_contacts[position];
        // Deletion does not make the index stale, so it has to be asked of the contact at each
        // search.
        if ((!byLastName || m_lastNames.names[position].Matches(last, wholeNames)) &&
            (!byFirstName || m_firstNames.names[position].Matches(first, wholeNames)) &&
            !contact->IsDeleted() &&
            (!byEmail || contact->Emails().HasAnyAddresses(key.Emails()))) {
            // Keeps this position rather than the next, so the same question finds this contact
            // again until it is marked as deleted, and then moves on.
            from = position;
            return contact;
        }
    }
    // Nothing up to here answers the question; asked again, it tries only contacts appended later.
    from = static_cast<uint32>(m_contacts.size());
    return nullptr;
}
