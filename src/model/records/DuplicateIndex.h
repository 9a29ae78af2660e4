#pragma once

#include "model/records/EditWatch.h"
#include "model/records/SubstringIndex.h"

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class pimContact;

/// Finds the contact that an imported one repeats, without trying every contact of the list.
class DuplicateIndex {
public:
    /// In list order. The contact is read at the next `Find`, so it may still be filled in.
    void Append(pimContact* contact) { m_contacts.push_back(contact); }
    /// Whether a contact may have changed since it was read, other than by being marked as deleted.
    bool IsStale() const { return m_edits != EditWatch::Edits(); }

    /// See `pimContactList::Find`.
    pimContact* Find(const pimContact& key, bool byFirstName, bool byLastName, bool byEmail,
                     bool wholeNames);

private:
    /// A first or last name in lower case.
    struct FoldedName {
        explicit FoldedName(std::string_view name);
        bool Matches(const FoldedName& key, bool whole) const;

        uint64 pairs =
            0; ///< A bit for each two neighbouring bytes, to rule most names out at once.
        std::string text;
    };

    struct NameColumn {
        /// The index of parts is made only once a search asks for part of a name.
        SubstringIndex& Index();

        std::vector<FoldedName> names;
        SubstringIndex index;
        uint32 indexedUpTo = 0;
    };

    void CatchUp();
    std::vector<uint32> SharingAnAddress(const pimContact& key, uint32 from) const;
    /// Where the chosen names are equal to the key's, ignoring case.
    std::span<const uint32> HoldingEqualNames(const FoldedName& first, const FoldedName& last,
                                              bool byFirstName, bool byLastName);

    std::vector<pimContact*> m_contacts;
    NameColumn m_firstNames;
    NameColumn m_lastNames;
    std::unordered_map<std::string, std::vector<uint32>> m_addressHolders;
    /// The positions of each folded name or pair of names, for the one choice of names that the
    /// searches for equal names made last.
    std::unordered_map<std::string, std::vector<uint32>> m_equalNameHolders;
    int m_equalNamesChoice = 0;
    uint32 m_equalNamesUpTo = 0;
    /// For each question asked before, the position before which nothing answers it.
    std::unordered_map<std::string, uint32> m_searchedUpTo;
    const uint32 m_edits = EditWatch::Edits();
};
