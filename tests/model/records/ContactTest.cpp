/*
 * Pins down the stored form of a contact: the order of its keys, its exact bytes, and what comes
 * back from an archive that is whole, damaged or read into a contact already in use. Contacts are
 * largely compared through the bytes of their archives, so moments of creation that differ by
 * nature must first be set to agreed values. The remaining tests cover contact defaults, the
 * splitting and joining of names, and parts that are created on demand.
 */
#include "SampleContact.h"
#include "codes/Codes.h"
#include "model/records/pimContactDefaults.h"
#include "model/records/pimContactList.h"
#include "model/records/pimGroupList.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// Joins the field names in the order the message holds them. The loop ends when GetInfo fails,
// which it does past the last name. A name counts once, however many values it has, so lists with
// several entries do not lengthen the result.
std::string KeysOf(const BMessage& message) {
    std::string keys;
    const char* name = nullptr;
    type_code type = 0;
    for (int32 index = 0; message.GetInfo(B_ANY_TYPE, index, &name, &type) == B_OK; ++index)
        keys.append(index > 0 ? " " : "").append(name);
    return keys;
}

TEST(Contact, KeepsTheKeysOfStoredFiles) {
    BMessage archive;
    ContactWithEveryPart().Archive(archive);
    // Contacts, notes and web addresses share these seven keys. A note puts last_uid in front of
    // them.
    const std::string base = "uid flags access description created last_modified sync ";
    EXPECT_EQ(KeysOf(archive),
              base + "gmt marked deskbar formatted title prefix first middle last suffix address "
                     "phone_number email_addr key_words group notes web_url attachment property");

    // Each of these parts is a message inside the contact's message, with an order of keys of its
    // own.
    const std::pair<const char*, std::string> parts[] = {
        {"address", "last_uid uid flags company title dept address1 address2 address3 city state "
                    "country zip adr_mail adr_default"},
        {"phone_number", "last_uid uid flags phone_default phone_number phone_ext phone_provider"},
        {"email_addr", "last_uid uid flags email_uid email_addr email_default"},
        {"key_words", "key_words"},
        {"group", "uid"},
        {"notes", "last_uid " + base + "notes_subject notes_type notes"},
        {"web_url", base + "web_site web_url"},
        {"attachment", "last_uid uid flags name description kind"},
        {"property",
         "next_parent_uid next_uid puid uid tier cat type label value settings frame div auid"},
    };
    for (const auto& [key, keys] : parts) {
        BMessage part;
        // Without an index this reads the first entry under the key. If there is none, the part
        // stays empty and the comparison fails.
        archive.FindMessage(key, &part);
        EXPECT_EQ(KeysOf(part), keys);
    }
}

// Files written by earlier versions hold exactly these bytes, which a contact read from them must
// archive again.
TEST(Contact, IsArchivedToTheBytesOfStoredFiles) {
    pimContact contact = ContactWithEveryPart();
    const LibDateTime created(LibDate(7, 5, 2001), LibTime(8, 30, 15));
    const LibDateTime modified(LibDate(29, 2, 2004), LibTime(23, 59, 59));
    // The note and the web address carry moments of their own, so all three objects need fixed
    // ones before their bytes can equal those of the file.
    for (pimAttachable* part :
         std::initializer_list<pimAttachable*>{&contact, contact.Notes()[0], contact.Urls()[0]}) {
        part->SetCreated(created);
        part->SetLastModified(modified);
    }
    BMessage source('sync');
    source.AddString("id", "8f3c");
    // The value is 8589934592, which needs more than 32 bits, so a revision cut to an int32 would
    // change the bytes.
    source.AddInt64("revision", int64{1} << 33);
    contact.AddSyncSource(source);

    const std::string stored = ReadFile(SourcePath("tests/model/records/data/every-part.archive"));
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(ArchivedBytes(contact), stored);
    BMessage archive;
    // Checks the other direction: a contact read from the stored bytes has to produce them again.
    ASSERT_EQ(archive.Unflatten(stored.data(), std::ssize(stored)), B_OK);
    EXPECT_EQ(ArchivedBytes(pimContact(archive)), stored);
}

TEST(Contact, ComesBackWholeFromAnyEntryOfAListArchive) {
    pimContactList list;
    // The blank contact comes first so that the full one sits at index 1, where its fields have to
    // be told apart from those of entry 0.
    list.Create();
    *list.Create() = ContactWithEveryPart();
    BMessage archive;
    list.Archive(archive);

    pimContactList restored;
    restored.Restore(archive);
    ASSERT_EQ(restored.Size(), 2);
    EXPECT_EQ(ArchivedBytes(*restored[1]), ArchivedBytes(*list[1]));

    // Reads the blank entry into the full contact. Any part left over from before would show in
    // the bytes.
    restored[1]->Restore(archive, 0);
    EXPECT_EQ(ArchivedBytes(*restored[1]), ArchivedBytes(*list[0]));
}

TEST(Contact, IsArchivedAlikeWhateverWasArchivedBefore) {
    std::vector<pimContact> contacts(3);
    contacts[1] = ContactWithEveryPart();
    contacts[2] = ContactWithEveryPart();
    // The third contact is far larger than the others, so archiving it comes both before and after
    // smaller ones in the loops below.
    const std::string large(100'000, 'x'); // More than archiving keeps room for.
    contacts[2].Notes()[0]->SetText(large.c_str());

    std::vector<std::string> alone;
    // A new thread begins with fresh thread-local state, so each contact is archived as if it were
    // the first. Joining at once runs the threads one by one, which keeps the results in order and
    // the vector free of concurrent use.
    for (const pimContact& contact : contacts)
        std::thread([&] { alone.push_back(ArchivedBytes(contact)); }).join();
    // Goes from the largest contact down to the blank one, and the next loop goes back up. The
    // index is compared before it is lowered, so the body still runs for 0 and the unsigned value
    // is not used after it wraps.
    for (size_t index = contacts.size(); index-- > 0;)
        EXPECT_EQ(ArchivedBytes(contacts[index]), alone[index]) << index;
    for (size_t index = 0; index < contacts.size(); ++index)
        EXPECT_EQ(ArchivedBytes(contacts[index]), alone[index]) << index;
}

// Lists that most contacts leave empty are only made when used, but an emptied list still counts
// the uids it gave out.
TEST(Contact, KeepsTheCountersOfEmptiedLists) {
    pimContact contact;
    contact.Attachments().Add(11);
    // The entry is gone but 11 remains the last uid, and it has to survive both the archive and a
    // copy.
    contact.Attachments().Clear();
    // The property list gets a counter without ever holding a property, so a list that is skipped
    // merely for being empty would lose the 4.
    contact.Properties().SetNextUid(4);
    BMessage archive;
    contact.Archive(archive);

    const pimContact restored(archive);
    EXPECT_EQ(restored.Attachments().LastUid(), 11u);
    EXPECT_EQ(restored.Properties().NextUid(), 4u);
    EXPECT_EQ(ArchivedBytes(restored), ArchivedBytes(contact));
    const pimContact copy(restored);
    EXPECT_EQ(copy.Attachments().LastUid(), 11u);
    EXPECT_EQ(copy.Properties().NextUid(), 4u);
}

// Records read one after another share what they can of the work, but each holds its own moments,
// sync sources and lists, whichever record was read before it.
TEST(Contact, EachRestoreHoldsOnlyItsOwnParts) {
    const LibDateTime early(LibDate(7, 5, 2001), LibTime(8, 30, 15));
    const LibDateTime late(LibDate(29, 2, 2004), LibTime(23, 59, 59));
    BMessage source('sync');
    source.AddString("id", "8f3c");
    const auto make = [&](const LibDateTime& created, const LibDateTime& modified, bool full) {
        pimContact contact = full ? ContactWithEveryPart() : pimContact();
        contact.SetCreated(created);
        contact.SetLastModified(modified);
        if (full) {
            // The note has the contact's two moments the other way round, and the web address uses
            // the moment of creation for both. A moment taken from the wrong object shows wherever
            // the two differ.
            contact.Notes()[0]->SetCreated(modified);
            contact.Notes()[0]->SetLastModified(created);
            contact.Urls()[0]->SetCreated(created);
            contact.Urls()[0]->SetLastModified(created);
            contact.AddSyncSource(source);
        }
        return contact;
    };
    // Neighbours have both moments in common (third and fourth), one (first and second) or none
    // (second and third). Blank contacts follow full ones, so parts carried over from the record
    // before would show.
    const pimContact contacts[] = {
        make(early, late, true),   make(late, late, false), make(early, early, true),
        make(early, early, false), make(late, early, true), make(late, late, true),
    };

    pimContact reused;
    // In the second round the first contact is read right after the last, a sequence that the
    // first round does not have.
    for (int round = 0; round < 2; ++round) {
        for (size_t index = 0; index < std::size(contacts); ++index) {
            BMessage archive;
            contacts[index].Archive(archive);
            const std::string expected = ArchivedBytes(contacts[index]);
            EXPECT_EQ(ArchivedBytes(pimContact(archive)), expected) << round << " " << index;
            // The same archive goes into a new contact and into one that still holds the previous
            // record; both must come out alike.
            reused.Restore(archive);
            EXPECT_EQ(ArchivedBytes(reused), expected) << round << " " << index;
        }
    }
}

// A part that is missing or of another type is read as an empty one, as before it was shared.
TEST(Contact, RestoresMissingPartsAsEmpty) {
    BMessage archive;
    ContactWithEveryPart().Archive(archive);
    BMessage damaged = archive;
    // Each key comes back with a number in place of its own type. The old values must go first,
    // since a message does not accept two types under one name.
    for (const char* key : {"created", "sync", "key_words", "group", "web_url", "property"}) {
        damaged.RemoveName(key);
        damaged.AddInt32(key, 7);
    }
    // These two keys are missing altogether, in contrast to those above.
    damaged.RemoveName("last_modified");
    damaged.RemoveName("attachment");

    pimContact expected(archive);
    // This is what a moment that cannot be read comes back as.
    const LibDateTime none(LibDate(0), LibTime(0, 0, 0));
    expected.SetCreated(none);
    expected.SetLastModified(none);
    expected.KeyWords().Clear();
    expected.Groups().Clear();
    expected.Urls().Clear();
    // New lists replace these two, because clearing them would keep their uid counters, which are
    // archived as well.
    expected.Attachments() = pimAttachmentList();
    expected.Properties() = pimPropertyList();
    pimContact restored(archive);
    // The damaged archive is read over a full contact, so unreadable parts must be emptied and not
    // left as they were. The last check reads it into a new contact.
    restored.Restore(damaged);
    EXPECT_EQ(ArchivedBytes(restored), ArchivedBytes(expected));
    EXPECT_EQ(ArchivedBytes(pimContact(damaged)), ArchivedBytes(expected));
}

TEST(Contact, CopyIsNewButHoldsEverything) {
    pimContact source = ContactWithEveryPart();
    const LibDateTime longAgo(LibDate(7, 5, 2001), LibTime(8, 0, 0));
    source.SetCreated(longAgo);

    pimContact copy(source);
    // A copy gets a moment of creation of its own, as do its note and web address. These three are
    // set back to the source's before the bytes are compared; the moments of last change need no
    // such step.
    EXPECT_NE(copy.Created(), longAgo);
    copy.SetCreated(longAgo);
    copy.Notes()[0]->SetCreated(source.Notes()[0]->Created());
    copy.Urls()[0]->SetCreated(source.Urls()[0]->Created());
    EXPECT_EQ(ArchivedBytes(copy), ArchivedBytes(source));

    const pimContact& same = copy;
    // Assigning a contact to itself must neither empty it nor renew its moment of creation, which
    // the bytes include.
    copy = same;
    EXPECT_EQ(ArchivedBytes(copy), ArchivedBytes(source));
}

TEST(Contact, EmptyingKeepsFlagsAndProperties) {
    pimContact contact = ContactWithEveryPart();
    contact.MakeEmpty();
    EXPECT_EQ(contact.Name().GetFullName(), "");
    // One sum covers all eight lists, as it is zero only if each of them is empty.
    EXPECT_EQ(contact.Addresses().Size() + contact.PhoneNumbers().Size() + contact.Emails().Size() +
                  contact.KeyWords().Size() + contact.Groups().Size() + contact.Notes().Size() +
                  contact.Urls().Size() + contact.Attachments().Size(),
              0);
    // The marks and the property remain, so emptying a contact does not make it equal to a new
    // one.
    EXPECT_TRUE(contact.Marked() && contact.DeskBar());
    EXPECT_EQ(contact.Properties().Size(), 1);
}

TEST(ContactDefaults, SayWhetherTheirRecordWasComplete) {
    pimContactDefaults defaults;
    defaults.SetAccess(kAccessProtected);
    defaults.SetCountry("Canada");
    defaults.SetAddressKind("Office");
    defaults.SetOwner(7);
    BMessage archive;
    defaults.Archive(archive);

    pimContactDefaults restored;
    EXPECT_TRUE(restored.Restore(archive));
    EXPECT_EQ(restored, defaults);
    // An empty message is reported as incomplete, and the values read before give way to the
    // initial ones instead of staying.
    EXPECT_FALSE(restored.Restore(BMessage()));
    EXPECT_EQ(restored, pimContactDefaults());
}

TEST(Name, IsReadInEitherOrder) {
    // The expected parts are written as first|middle|last. Without a comma, order 0 takes the last
    // name from the end and order 1 from the start, so "Zoe Berg" gives Berg or Zoe as last name.
    // A single word is the last name in both orders shown. Runs of blanks and tabs between middle
    // names shrink to one blank.
    const struct {
        const char* text;
        int order;
        const char* parts;
    } cases[] = {
        {"  ", 0, "||"},
        {"Berg,", 0, "||Berg"},
        {" Berg", 1, "|| Berg"},
        {"Zoe Berg", 0, "Zoe||Berg"},
        {"Zoe Berg", 1, "Berg||Zoe"},
        {"Zoe  Anne\tMaria Berg", 0, "Zoe|Anne Maria|Berg"},
        {"Berg, Zoe Anne Maria", 1, "Zoe|Anne Maria|Berg"},
    };
    for (const auto& [text, order, parts] : cases) {
        const pimName name(text, order);
        EXPECT_STREQ(LibString().Formatted("%s|%s|%s", name.First().String(),
                                           name.Middle().String(), name.Last().String()),
                     parts);
    }
}

TEST(Name, IsShownWithoutStraySeparators) {
    pimName name("Berg");
    EXPECT_STREQ(name.GetFullName(0), "Berg");
    EXPECT_STREQ(name.GetFullName(1), "Berg");
    name.SetName("Zoe Anne Berg");
    name.SetPrefix("Dr.");
    name.SetSuffix("Jr.");
    // The title appears in neither form of the full name.
    name.SetTitle("Chair");
    EXPECT_STREQ(name.GetFullName(0), "Dr. Zoe Anne Berg Jr.");
    // Order 1 moves the last name to the front with a comma, while the prefix stays with the first
    // name and the suffix at the end. With only a last name there is no comma.
    EXPECT_STREQ(name.GetFullName(1), "Berg, Dr. Zoe Anne Jr.");
    // Equality passes over the middle name, prefix, suffix and title.
    EXPECT_EQ(name, pimName("Zoe Berg"));
    EXPECT_TRUE(pimName("Karl Adams") > name);
}

TEST(ContactParts, AreCreatedOnlyWhenAskedFor) {
    pimContact contact;
    // Without the creation flag, a lookup that finds nothing returns null.
    EXPECT_FALSE(contact.Emails().FindByAccount(2) || contact.Notes().FindByType("Call"));
    const pimEmail* email = contact.Emails().FindByAccount(2, true);
    const pimEmail* preferred = contact.Emails().Add(2, "zoe@example.org", true);
    // Two e-mails now belong to account 2, and the lookup returns the earlier one instead of
    // making a third.
    EXPECT_EQ(contact.Emails().FindByAccount(2, true), email);
    // The index counts only e-mails marked as default, so 0 is the second entry of the list and 1
    // finds nothing.
    EXPECT_EQ(contact.Emails().FindDefault(0), preferred);
    EXPECT_FALSE(contact.Emails().FindDefault(1));
    const pimNote* note = contact.Notes().FindByType("Call", true);
    EXPECT_EQ(contact.Notes().FindByType("Call", true), note);

    pimGroupList groups;
    EXPECT_EQ(groups.Find("Choir", true)->Uid(), 1u);
    EXPECT_FALSE(groups.Find("choir"));
    // Group names are compared with regard to case, so "choir" becomes a second group with the
    // next uid.
    EXPECT_EQ(groups.Find("choir", true)->Uid(), 2u);
}

} // namespace
