/*
 * Checks the duplicate search of a contact list, its sort order and the lookup by an id from a
 * sync source. The duplicate search has three switches, for first name, last name and e-mail, and
 * a contact must pass each test that is switched on. Fixed cases pin down the rules, then a long
 * run of random changes compares the search with a plain scan of the list.
 */
#include "model/records/pimContactList.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// A null e-mail gives a contact without an e-mail entry, while "" gives it an entry whose address
// is empty.
pimContact Person(const char* first, const char* last, const char* email = nullptr) {
    pimContact contact;
    contact.Name().SetFirst(first);
    contact.Name().SetLast(last);
    if (email)
        contact.Emails().Add(1, email, true);
    return contact;
}

// Returns the copy that went into the list, so that a test can compare it by pointer with what a
// search finds.
pimContact* Append(pimContactList& list, const pimContact& contact) {
    auto* copy = new pimContact(contact);
    list.Insert(copy);
    return copy;
}

TEST(ContactList, FindsDuplicatesByPartOfAName) {
    pimContactList list;
    EXPECT_FALSE(list.Find(pimContact(), false, false, false));
    pimContact* zoe = Append(list, Person("Zoe", "Berg", "zoe@example.org"));
    pimContact* shop = Append(list, Person("", "Berg", ""));
    Append(list, Person("", ""));

    // With all three tests off, the first contact is taken, whatever the key holds.
    EXPECT_EQ(list.Find(pimContact(), false, false, false), zoe);
    // "ERG" is found inside "Berg" whatever its case, and Karl does not matter while the first
    // name is not tested. E-mail addresses, in contrast, are compared with regard to case.
    EXPECT_EQ(list.Find(Person("Karl", "ERG"), false, true, false), zoe);
    EXPECT_FALSE(list.Find(Person("Karl", "ERG"), true, true, false));
    EXPECT_FALSE(list.Find(Person("", "", "Zoe@example.org"), false, false, true));

    // Whatever is found may be deleted by the import, so emptiness is no evidence.
    EXPECT_EQ(list.Find(Person("", "Berg"), true, true, false), shop);
    // An empty name fits only an empty name, which is why the search above passes over Zoe. If all
    // tested names are empty, nothing is found, although the third contact would fit.
    EXPECT_FALSE(list.Find(Person("", ""), true, true, false));
    EXPECT_FALSE(list.Find(Person("", "Adams"), true, false, false));
    EXPECT_FALSE(list.Find(Person("", "Berg", ""), false, true, true));
}

TEST(ContactList, DoesNotFindDeletedContacts) {
    pimContactList list;
    Append(list, Person("Zoe", "Berg"))->SetFlags(pimObject::kDeleted);
    pimContact* live = Append(list, Person("Zoe", "Berg"));
    // The middle name is not compared, so a contact without one is found.
    EXPECT_EQ(list.Find("Zoe Anne Berg"), live);
    EXPECT_EQ(list.Find(*live, true, true, false), live);
    EXPECT_EQ(list.Find(*live, false, false, false), live);
    EXPECT_FALSE(list.Find("Berg"));
}

// Gives the expected answer by walking the list in order, so the first of several fitting contacts
// wins. With equal set, names must agree as a whole instead of containing the sought text; case is
// ignored either way.
pimContact* FindByTryingAll(const pimContactList& list, const pimContact& key, bool byFirst,
                            bool byLast, bool byEmail, bool equal) {
    const auto matches = [equal](const LibString& name, const LibString& sought) {
        if (sought.IsEmpty() || equal)
            return name.Compare(sought, true) == 0;
        return name.Contain(sought, true);
    };
    const pimName& name = key.Name();
    // Unless e-mail is tested, at least one tested name needs some text, or there is nothing to go
    // by.
    if (!byEmail && (!byFirst || name.First().IsEmpty()) && (!byLast || name.Last().IsEmpty()))
        return nullptr;
    for (pimContact* contact : list) {
        if (!contact->IsDeleted() && (!byFirst || matches(contact->Name().First(), name.First())) &&
            (!byLast || matches(contact->Name().Last(), name.Last())) &&
            (!byEmail || contact->Emails().HasAnyAddresses(key.Emails())))
            return contact;
    }
    return nullptr;
}

TEST(ContactList, DuplicateSearchFollowsEveryChange) {
    // The seed is fixed, so a failing round comes up again on the next run.
    std::mt19937 random(1);
    // Short texts of three letters, two of them the same but for case, make equal names, partial
    // matches and empty names frequent.
    const auto text = [&](size_t longest) {
        LibString result;
        for (size_t left = random() % (longest + 1); left > 0; --left)
            result += "abB"[random() % 3];
        return result;
    };
    const auto person = [&] {
        pimContact contact = Person(text(5), text(5), text(3));
        contact.Emails().Add(2, text(3), false);
        return contact;
    };
    using Change = std::function<void(pimContactList&, pimContact&)>;
    // Some changes go through the list, others alter a contact behind its back. The search must
    // give the right answer after both.
    const Change changes[] = {
        [&](auto& list, auto&) { *list.Create() = person(); },
        [&](auto& list, auto&) { list.InsertAfter(new pimContact(person()), 0); },
        [&](auto& list, auto&) { list.Remove(0); },
        [&](auto& list, auto&) { list.SortAscend(); },
        [&](auto&, auto& contact) { contact.SetFlags(contact.Flags() ^ pimObject::kDeleted); },
        [&](auto&, auto& contact) { contact = person(); },
        [&](auto&, auto& contact) { contact.MakeEmpty(); },
        [&](auto&, auto& contact) { contact.Name().SetFirst(text(5)); },
        [&](auto&, auto& contact) { contact.Name().SetLast(text(5)); },
        [&](auto&, auto& contact) { contact.Name().SetName(text(5)); },
        [&](auto&, auto& contact) { contact.Emails().Clear(); },
        [&](auto&, auto& contact) { contact.Emails().FindByAccount(1, true)->SetAddress(text(3)); },
        [&](auto&, auto& contact) {
            BMessage archive;
            person().Archive(archive);
            contact.Restore(archive);
        },
    };

    pimContactList list;
    std::vector<pimContact> keys;
    keys.reserve(12);
    for (int count = 0; count < 12; ++count)
        keys.push_back(person());
    for (int round = 0; round < 400; ++round) {
        // Removal shortens the list, so it is filled up again; picking a contact by remainder also
        // needs a list that is not empty.
        while (list.Size() < 12)
            Append(list, person());
        const size_t change = random() % std::size(changes);
        changes[change](list, *list[static_cast<int32>(random() % list.Size())]);
        // Replacing one key a round mixes new keys with keys that were already sought before the
        // change.
        keys[random() % keys.size()] = person();
        for (const pimContact& key : keys) {
            // The bits stand for first name, last name and e-mail, so 5 tests the first name and
            // the e-mail. Zero is left out because Find then takes the first contact, while the
            // scan returns null.
            for (int tests = 1; tests < 8; ++tests) {
                ASSERT_EQ(list.Find(key, tests & 1, tests & 2, tests & 4),
                          FindByTryingAll(list, key, tests & 1, tests & 2, tests & 4, false))
                    << "round " << round << ", change " << change << ", tests " << tests;
                ASSERT_EQ(list.FindEqual(key, tests & 1, tests & 2, tests & 4),
                          FindByTryingAll(list, key, tests & 1, tests & 2, tests & 4, true))
                    << "equal names, round " << round << ", change " << change << ", tests "
                    << tests;
            }
        }
    }
}

TEST(ContactList, SortsByFullNameWithRegardToCase) {
    pimContactList list;
    for (const char* first : {"bob", "Karl", "Zoe", "Bob"})
        Append(list, Person(first, "Berg"));
    // The prefix counts in sorting: "Dr. Zoe Berg" comes between "Bob Berg" and "Karl Berg".
    // Capitals sort before small letters, so "bob" is last.
    list[2]->Name().SetPrefix("Dr.");
    list.SortAscend();

    LibString order;
    for (const pimContact* contact : list)
        pimName::AppendName(order, contact->Name().First(), " ");
    EXPECT_STREQ(order, "Bob Zoe Karl bob");
}

TEST(ContactList, FindsAContactByItsIdAtASyncSource) {
    pimContactList list;
    BMessage source('hand');
    list.Create()->AddSyncSource(source);
    // The uid is added after the first contact received its source, so only the second contact can
    // be found by it. Both the source's code and the uid have to fit.
    source.AddInt32("uid", 9);
    list.Create()->AddSyncSource(source);
    EXPECT_EQ(list.FindSync('hand', 9), list[1]);
    EXPECT_FALSE(list.FindSync('hand', 8) || list.FindSync('vcal', 9));
}

} // namespace
