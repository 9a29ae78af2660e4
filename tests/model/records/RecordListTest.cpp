/*
 * Checks the lists that hold records and the records themselves, mostly through a bare attachable
 * record and a list of it. Records go into a list, get uids from it, pass through an archive and
 * are then compared with what went in. A long random run holds the uid index against a plain walk.
 * The last tests cover the kinds of the record classes and the list of bare uids.
 */
#include "codes/Codes.h"
#include "model/events/pimEvent.h"
#include "model/records/UidIndexed.h"
#include "model/records/pimAttachable.h"
#include "model/records/pimContact.h"
#include "model/records/pimEmailAccount.h"
#include "model/records/pimGroup.h"
#include "model/records/pimObjectList.h"
#include "model/records/pimPhoneLocale.h"
#include "model/records/pimUids.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

struct Thing : pimAttachable {
    uint32 Kind() const override { return 'thng'; }
};

struct ThingList : pimObjectList<Thing> {
    std::string_view RestoreTag() const override { return "description"; }
};

BMessage Source(uint32 code, const char* id) {
    BMessage source(code);
    source.AddString("uid", id);
    return source;
}

} // namespace

TEST(RecordList, IssuesUidsAboveThoseItWasGiven) {
    ThingList list;
    EXPECT_EQ(list.Create()->Uid(), 1u);
    list.Add(7);
    list.Add(2);
    // Uid 90 is missing, yet both lookups answer with the same item. They do not raise the counter
    // either: the next uid is 8, one above 7, and not 91.
    const Thing* chosen = list.FindByUid(90, true);
    EXPECT_EQ(list.FindByUid(90, true), chosen);
    EXPECT_EQ(list.Create()->Uid(), 8u);
}

TEST(RecordList, RestoresWhatItArchived) {
    ThingList list;
    list.Create()->SetFlags(pimObject::kDeleted);
    Thing* second = list.Add(41);
    second->SetDescription("second");
    second->SetAccess("Private");
    // A name that is not accepted leaves the access as it was, so Private is expected after the
    // restore.
    second->SetAccess("protected");
    second->SetCreated(LibDateTime(7, 5, 2001));
    // A record holds one source per code, so the second 'vcal' replaces the first: id c comes back
    // below, and a second removal finds nothing.
    for (const BMessage& source : {Source('vcal', "a"), Source('palm', "b"), Source('vcal', "c")})
        second->AddSyncSource(source);
    BMessage archive;
    list.Archive(archive);

    ThingList restored;
    // Restore must replace the content: with 99 still there the size would be 3 and the last uid
    // 99.
    restored.Add(99);
    restored.Restore(archive);
    ASSERT_EQ(restored.Size(), 2);
    EXPECT_EQ(restored.LastUid(), 41u);
    EXPECT_EQ(restored.CountDeleted(), 1);
    Thing& thing = *restored.Get(1);
    EXPECT_EQ(thing.Description(), "second");
    EXPECT_EQ(thing.AccessName(), "Private");
    EXPECT_EQ(thing.Created(), second->Created());

    BMessage source;
    EXPECT_TRUE(thing.SyncSourceAt('vcal', source));
    EXPECT_STREQ(source.FindString("uid"), "c");
    EXPECT_TRUE(thing.RemoveSyncSource('vcal'));
    EXPECT_FALSE(thing.RemoveSyncSource('vcal'));

    Thing assigned;
    assigned = thing;
    EXPECT_TRUE(assigned.SyncSourceAt('palm', source));
    // Assignment carries the sync sources over, yet the target keeps a created moment of its own.
    EXPECT_NE(assigned.Created(), thing.Created());
}

TEST(RecordList, KeepsEveryFieldOfItsMomentsAndItsSourcesWhenEmptied) {
    // As another program's broken-down time may give it, never normalised: 31 February at 24:00.
    tm fields{};
    // A tm counts months from 0 and years from 1900, so 1 and 101 mean February 2001.
    fields.tm_mday = 31;
    fields.tm_mon = 1;
    fields.tm_year = 101;
    LibDateTime odd(LibDate(1, 1, 2001), LibTime(0, 0, 0));
    odd.SetDate(&fields);
    odd.SetTime(24.0f);

    Thing thing;
    thing.SetCreated(odd);
    thing.SetLastModified(LibDateTime(LibDate(31, 12, 9999), LibTime(23, 59, 59)));
    const LibDateTime created = thing.Created();
    EXPECT_EQ(created, odd);
    // Packs day, month and hour into one number: 31 * 10,000 + 2 * 100 + 24 = 310,224. A
    // normalised moment would have moved into March.
    EXPECT_EQ(created.GetDay() * 10'000 + created.GetMonth() * 100 + created.GetHours(), 310'224);
    EXPECT_EQ(created.GetYear(), 2001);
    EXPECT_EQ(thing.LastModified().GetYear(), 9999);
    // The last second of a day: 23 * 3,600 + 59 * 60 + 59 = 86,399.
    EXPECT_EQ(thing.LastModified().NumberOfSeconds(), 86'399);

    thing.SetDescription("kept apart");
    thing.AddSyncSource(Source('palm', "a"));
    // MakeEmpty clears the description but leaves the sync sources, which need ClearSyncSources. A
    // description set after that has to stay, in the record and in its copy.
    thing.MakeEmpty();
    EXPECT_EQ(thing.Description(), "");
    BMessage source;
    EXPECT_TRUE(thing.SyncSourceAt('palm', source));
    thing.ClearSyncSources();
    thing.SetDescription("again");
    EXPECT_FALSE(thing.SyncSourceAt('palm', source));
    EXPECT_EQ(Thing(thing).Description(), "again");
}

TEST(RecordList, TheIndexAgreesWithAWalkAfterAnyChange) {
    constexpr uint32 kUids = 40;
    UidIndexed<ThingList> list;
    // The fixed seed repeats the same run, so a failing round can be reproduced. With just 40
    // uids, hits and duplicates come often.
    std::mt19937 random(1);
    const auto anyUid = [&] { return static_cast<uint32>(random() % kUids); };
    // The index may be one past the end, and the added 1 keeps the modulus from being 0 when the
    // list is empty.
    const auto anyIndex = [&] { return static_cast<int32>(random() % (list.Size() + 1)); };
    // Two of the changes renumber an item that is already in the list, which the index has to
    // notice without an insert or a removal. Clear waits for more than 15 items, so that the list
    // has time to grow.
    const std::function<void()> changes[] = {
        [&] { list.Add(anyUid()); },
        [&] { list.FindByUid(anyUid(), true); },
        [&] { list.RemoveByUid(anyUid()); },
        [&] { list.Remove(anyIndex()); },
        [&] { list.Add(0)->SetUid(anyUid()); },
        [&] { list.FindByUid(anyUid(), true)->SetUid(anyUid()); },
        [&] { list.InsertAfter(new Thing, list.Size() / 2); },
        [&] { list.SortAscend(); },
        [&] { list.Size() > 15 ? list.Clear() : void(); },
    };

    for (int round = 0; round < 3000; ++round) {
        // Makes one to three changes before the check, so that the index also meets several in a
        // row: round 5 counts 2, 1, 0 and makes three.
        for (int count = round % 3; count >= 0; --count)
            changes[random() % std::size(changes)]();
        // Covers uids that no item has as well as shared ones; for a shared uid the index must
        // give the very item that the walk finds.
        for (uint32 uid = 0; uid < kUids; ++uid) {
            const Thing* walked =
                list.FindIf([=](const Thing& thing) { return thing.Uid() == uid; });
            ASSERT_EQ(list.FindByUid(uid), walked) << "round " << round;
        }
    }
}

TEST(Records, EachKeepsTheKindOfItsClassThroughCopiesAndRestores) {
    struct Case {
        std::function<std::unique_ptr<pimObject>()> make;
        uint32 kind;
    };
    const Case cases[] = {
        {[] { return std::make_unique<pimContact>(); }, KIND_CONTACT},
        {[] { return std::make_unique<pimEvent>(); }, KIND_EVENT},
        {[] { return std::make_unique<pimNote>(); }, 'pntk'},
        {[] { return std::make_unique<pimGroup>(); }, 'pgrp'},
        {[] { return std::make_unique<pimUrl>(); }, 'purl'},
        {[] { return std::make_unique<pimAddress>(3); }, 'padr'},
        {[] { return std::make_unique<pimPhoneNumber>(3); }, 'ptel'},
        {[] { return std::make_unique<pimEmail>(); }, 'peml'},
        {[] { return std::make_unique<pimEmailAccount>(); }, 'pema'},
        {[] { return std::make_unique<pimPhoneLocale>(); }, 'ptll'},
        {[] { return std::make_unique<pimAttachment>(); }, 0},
    };
    for (const Case& entry : cases) {
        const std::unique_ptr<pimObject> record = entry.make();
        EXPECT_EQ(record->Kind(), entry.kind) << &entry - cases;
        record->SetUid(3);
        BMessage archive;
        record->Archive(archive);
        // The second record comes from the same maker, since Restore fills a record whose class is
        // already settled.
        const std::unique_ptr<pimObject> restored = entry.make();
        restored->Restore(archive);
        EXPECT_EQ(restored->Kind(), entry.kind) << &entry - cases;
        EXPECT_TRUE(*restored == *record) << &entry - cases;
    }
    // The same uid in another class is another record.
    const auto same = [](const pimObject& one, const pimObject& other) { return one == other; };
    EXPECT_FALSE(same(pimAddress(3), pimPhoneNumber(3)));
    EXPECT_FALSE(same(pimContact(), pimEvent()));
    EXPECT_TRUE(same(pimAddress(3), pimAddress(3)));
}

TEST(Uids, HoldEachUidOnceInOrder) {
    BMessage archive;
    for (const int32 uid : {5, 3, 5})
        archive.AddInt32("uid", uid);
    pimUids uids;
    // The 9 must go when the archive is restored. Of 5, 3, 5 the second 5 is dropped, and the
    // order stays as archived, not sorted.
    uids.Add(9);
    uids.Restore(archive);
    ASSERT_EQ(uids.Size(), 2);
    EXPECT_EQ(*uids.Get(0), 5u);
    EXPECT_EQ(*uids.Get(1), 3u);
}
