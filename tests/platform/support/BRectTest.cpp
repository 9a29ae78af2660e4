/*
 * Checks that a BRect includes its edges: one from 0 to 9 holds 9, but not 9.5.
 */
#include "platform/support/BRect.h"

#include <gtest/gtest.h>

TEST(Rect, IncludesItsEdges) {
    const BRect rect(0, 0, 9, 9);
    EXPECT_TRUE(rect.Contains(BPoint(9, 9)));
    EXPECT_FALSE(rect.Contains(BPoint(9.5, 9)));
    EXPECT_EQ(rect & BRect(9, 9, 20, 20), BRect(9, 9, 9, 9));
    EXPECT_FALSE(rect.Intersects(BRect(10, 0, 20, 9)));
    EXPECT_FALSE(rect.Intersects(BRect()));
}
