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

} // namespace
