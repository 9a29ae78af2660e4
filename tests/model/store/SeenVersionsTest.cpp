#include "model/store/SeenVersions.h"
#include "codes/Codes.h"

#include <gtest/gtest.h>

using Origin = SeenVersions::Origin;

// A file's worth of records, read once and some read again, as after another program's change
// that this one took in: each keeps only its last version, and the kinds keep their own uids.
TEST(SeenVersions, KnowsTheLastVersionReadOfEveryRecord) {
    constexpr uint32 kRecords = 70'000;
    SeenVersions seen;
    for (uint32 uid = 1; uid <= kRecords; ++uid) {
        seen.Read(KIND_CONTACT, uid, uid * 3);
        if (uid % 7 == 0)
            seen.Read(KIND_EVENT, uid, uid * 5);
    }
    for (uint32 uid = 2; uid <= kRecords; uid += 1000)
        seen.Read(KIND_CONTACT, uid, uid * 11);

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
    EXPECT_EQ(seen.OriginOf(KIND_CONTACT, kRecords + 1, 0), Origin::Elsewhere);
}

TEST(SeenVersions, TellsAChangeOverOursAndForgetsAllForAnotherFile) {
    SeenVersions seen;
    seen.Read(KIND_CONTACT, 4, 40);
    seen.Sent(KIND_CONTACT, 4, 41);
    seen.Sent(KIND_CONTACT, 4, 42);
    EXPECT_EQ(seen.OriginOf(KIND_CONTACT, 4, 40), Origin::Here);
    EXPECT_EQ(seen.OriginOf(KIND_CONTACT, 4, 41), Origin::Here);
    EXPECT_EQ(seen.OriginOf(KIND_CONTACT, 4, 43), Origin::ElsewhereOverOurs);

    const SeenVersions before = seen.Exchange({});
    EXPECT_EQ(seen.OriginOf(KIND_CONTACT, 4, 40), Origin::Elsewhere);
    EXPECT_EQ(seen.OriginOf(KIND_CONTACT, 4, 43), Origin::Elsewhere);
    EXPECT_EQ(before.OriginOf(KIND_CONTACT, 4, 40), Origin::Here);
    EXPECT_EQ(before.OriginOf(KIND_CONTACT, 4, 43), Origin::ElsewhereOverOurs);
    seen.Read(KIND_CONTACT, 4, 50);
    EXPECT_EQ(seen.OriginOf(KIND_CONTACT, 4, 50), Origin::Here);
}
