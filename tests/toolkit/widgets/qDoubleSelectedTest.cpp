/*
 * Checks that a double click is told by its distance from the click just before.
 */
#include "toolkit/widgets/lists/qDoubleSelected.h"

#include <gtest/gtest.h>

TEST(DoubleClicks, LieLessThanFourPixelsFromTheClickBefore) {
    qDoubleSelected clicks;
    EXPECT_FALSE(clicks.IsSelected({0, 0}));
    EXPECT_TRUE(clicks.IsSelected({3.9f, 0}));
    // 7 lies 3.1 from 3.9, though 7 from the first click.
    EXPECT_TRUE(clicks.IsSelected({7, 0}));
    EXPECT_FALSE(clicks.IsSelected({7, 4}));
}
