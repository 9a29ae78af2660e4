#include "model/store/SeenVersions.h"

#include "codes/Codes.h"

#include <gtest/gtest.h>

namespace {

using Origin = SeenVersions::Origin;

// A version that the file holds is ours when it is the one read or any one sent since, whatever
// the order and however often each was sent; records of another kind or uid are kept apart.
TEST(SeenVersions, TellWhoWroteTheVersionThatTheFileHolds) {
    SeenVersions seen;
    seen.Read(KIND_CONTACT, 1, 10);
    seen.Sent(KIND_CONTACT, 2, 20);
    seen.Sent(KIND_CONTACT, 2, 21);
    seen.Sent(KIND_CONTACT, 2, 20);
    seen.Sent(KIND_CONTACT, 1, 11);

    const struct {
        uint32 kind;
        uint32 uid;
        uint64 hash;
        Origin origin;
    } kCases[] = {
        {KIND_CONTACT, 1, 10, Origin::Here},
        {KIND_CONTACT, 1, 11, Origin::Here},
        {KIND_CONTACT, 1, 12, Origin::ElsewhereOverOurs},
        {KIND_CONTACT, 2, 20, Origin::Here},
        {KIND_CONTACT, 2, 21, Origin::Here},
        {KIND_CONTACT, 2, 10, Origin::ElsewhereOverOurs},
        {KIND_CONTACT, 3, 20, Origin::Elsewhere},
        {KIND_EVENT, 2, 20, Origin::Elsewhere},
    };
    for (const auto& [kind, uid, hash, origin] : kCases)
        EXPECT_EQ(seen.OriginOf(kind, uid, hash), origin) << kind << ' ' << uid << ' ' << hash;

    const SeenVersions before = seen.Exchange({});
    EXPECT_EQ(seen.OriginOf(KIND_CONTACT, 2, 20), Origin::Elsewhere);
    EXPECT_EQ(before.OriginOf(KIND_CONTACT, 2, 21), Origin::Here);
}

// Replies that come out of order, a uid far beyond the others and a hash of 0 are all kept, and a
// record read again keeps only its last version wherever the one before was kept.
TEST(SeenVersions, KeepWhatWasReadOfUidsFarApartAndOfAHashOfZero) {
    SeenVersions seen;
    for (uint32 uid = 6001; uid <= 9000; ++uid)
        seen.Read(KIND_CONTACT, uid, uid);
    for (uint32 uid = 1; uid <= 6000; ++uid)
        seen.Read(KIND_CONTACT, uid, uid);
    seen.Read(KIND_CONTACT, 4'000'000'000, 7);
    seen.Read(KIND_CONTACT, 9001, 0);
    seen.Read(KIND_EVENT, 5, 0);
    seen.Read(KIND_CONTACT, 9001, 9);
    seen.Read(KIND_CONTACT, 3, 0);

    const struct {
        uint32 kind;
        uint32 uid;
        uint64 hash;
        Origin origin;
    } kCases[] = {
        {KIND_CONTACT, 1, 1, Origin::Here},
        {KIND_CONTACT, 9000, 9000, Origin::Here},
        {KIND_CONTACT, 4'000'000'000, 7, Origin::Here},
        {KIND_CONTACT, 4'000'000'000, 8, Origin::Elsewhere},
        {KIND_CONTACT, 9001, 9, Origin::Here},
        {KIND_CONTACT, 9001, 0, Origin::Elsewhere},
        {KIND_CONTACT, 3, 0, Origin::Here},
        {KIND_CONTACT, 3, 3, Origin::Elsewhere},
        {KIND_CONTACT, 9002, 0, Origin::Elsewhere},
        {KIND_EVENT, 5, 0, Origin::Here},
        {KIND_EVENT, 6, 0, Origin::Elsewhere},
        {KIND_EVENT, 9000, 9000, Origin::Elsewhere},
    };
    for (const auto& [kind, uid, hash, origin] : kCases)
        EXPECT_EQ(seen.OriginOf(kind, uid, hash), origin) << kind << ' ' << uid << ' ' << hash;

    const SeenVersions before = seen.Exchange({});
    EXPECT_EQ(before.OriginOf(KIND_CONTACT, 9000, 9000), Origin::Here);
    EXPECT_EQ(seen.OriginOf(KIND_CONTACT, 9000, 9000), Origin::Elsewhere);
    EXPECT_EQ(seen.OriginOf(KIND_CONTACT, 3, 0), Origin::Elsewhere);
}

// A file's worth of records, read once and some read again, as after another program's change
// that this one took in: each keeps only its last version, and the kinds keep their own uids.
TEST(SeenVersions, KnowTheLastVersionReadOfEveryRecordOfALargeFile) {
    constexpr uint32 kRecords = 70'000;
    SeenVersions seen;
    for (uint32 uid = 1; uid <= kRecords; ++uid) {
        seen.Read(KIND_CONTACT, uid, uid * 3);
        if (uid % 7 == 0)
            seen.Read(KIND_EVENT, uid, uid * 5);
    }
    for (uint32 uid = 2; uid <= kRecords; uid += 1000)
        seen.Read(KIND_CONTACT, uid, uid * 11);
    // An import's worth of new records, each sent once.
    for (uint32 uid = kRecords + 1; uid <= 2 * kRecords; ++uid)
        seen.Sent(KIND_CONTACT, uid, uid * 13);

    for (uint32 uid = 1; uid <= kRecords; ++uid) {
        const uint64 last = (uid - 2) % 1000 == 0 ? uid * 11 : uid * 3;
        ASSERT_EQ(seen.OriginOf(KIND_CONTACT, uid, last), Origin::Here) << uid;
        if (last != uid * 3) {
            ASSERT_EQ(seen.OriginOf(KIND_CONTACT, uid, uid * 3), Origin::Elsewhere) << uid;
        }
        ASSERT_EQ(seen.OriginOf(KIND_EVENT, uid, uid * 5),
                  uid % 7 == 0 ? Origin::Here : Origin::Elsewhere)
            << uid;
    }
    for (uint32 uid = kRecords + 1; uid <= 2 * kRecords; ++uid) {
        ASSERT_EQ(seen.OriginOf(KIND_CONTACT, uid, uid * 13), Origin::Here) << uid;
        ASSERT_EQ(seen.OriginOf(KIND_CONTACT, uid, uid), Origin::ElsewhereOverOurs) << uid;
    }
    EXPECT_EQ(seen.OriginOf(KIND_CONTACT, 2 * kRecords + 1, 0), Origin::Elsewhere);

    // Another file starts from nothing, and is read as the first was.
    const SeenVersions before = seen.Exchange({});
    EXPECT_EQ(before.OriginOf(KIND_CONTACT, kRecords, kRecords * 3), Origin::Here);
    EXPECT_EQ(seen.OriginOf(KIND_CONTACT, kRecords, kRecords * 3), Origin::Elsewhere);
    seen.Read(KIND_CONTACT, kRecords, 1);
    EXPECT_EQ(seen.OriginOf(KIND_CONTACT, kRecords, 1), Origin::Here);
}

} // namespace
