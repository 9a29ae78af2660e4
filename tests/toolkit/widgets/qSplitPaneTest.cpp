/*
 * Checks a splitter of two panes: dragging its bar within limits, turning it, changing its
 * measures and saving its state. The first two tests put panes in a shown window and compare their
 * frames; the last needs neither panes nor a window and passes state messages between two
 * splitters.
 */
#include "toolkit/widgets/panes/qSplitPane.h"
#include "support/driver/Driver.h"
#include "support/driver/RunningApplication.h"

#include <gtest/gtest.h>

namespace {

const BRect kFrame(0, 0, 400, 300);

TEST(qSplitPane, DragsWithinItsLimitsAndTurns) {
    const driver::RunningApplication application;
    auto* one = new BView(BRect(0, 0, 1, 1), "one", B_FOLLOW_NONE, 0);
    auto* two = new BView(BRect(0, 0, 1, 1), "two", B_FOLLOW_NONE, 0);
    auto* split = new qSplitPane(kFrame, one, two, qSplitPane::kSideBySide, B_FOLLOW_ALL);
    split->SetMinSizeOne(100);
    split->SetMinSizeTwo(80);
    const auto window = driver::ShowInWindow(split);
    // The panes keep 3 from the outer edges, and the bar takes the 4 between 200 and 204.
    EXPECT_EQ(one->Frame(), BRect(3, 3, 200, 297));
    EXPECT_EQ(two->Frame(), BRect(204, 3, 397, 297));

    driver::Drag({split, {202, 50}}, {split, {395, 50}});
    // 400 less the second pane's 80 and the bar's 4 leaves 316, however far the mouse goes.
    EXPECT_EQ(split->BarPosition(), 316);
    driver::Drag({split, {318, 50}}, {split, {50, 50}});
    EXPECT_EQ(split->BarPosition(), 100);

    // The secondary button turns the split, so the next drag runs along y.
    driver::Click({split, {102, 50}}, B_SECONDARY_MOUSE_BUTTON);
    driver::Drag({split, {50, 102}}, {split, {50, 152}});
    EXPECT_EQ(one->Frame(), BRect(3, 3, 397, 147));
    EXPECT_EQ(two->Frame(), BRect(3, 155, 397, 297));

    driver::Change(window.get(), [&] {
        split->SetBarLocked(true);
        split->SetBarAlignmentLocked(true);
    });
    driver::Drag({split, {50, 152}}, {split, {50, 200}});
    driver::Click({split, {50, 152}}, B_SECONDARY_MOUSE_BUTTON);
    EXPECT_EQ(one->Frame(), BRect(3, 3, 397, 147));
}

TEST(qSplitPane, AThickerBarOrAWiderInsetMovesThePanesAtOnce) {
    const driver::RunningApplication application;
    auto* one = new BView(BRect(0, 0, 1, 1), "one", B_FOLLOW_NONE, 0);
    auto* two = new BView(BRect(0, 0, 1, 1), "two", B_FOLLOW_NONE, 0);
    auto* split = new qSplitPane(kFrame, one, two, qSplitPane::kSideBySide, B_FOLLOW_ALL);
    const auto window = driver::ShowInWindow(split);

    driver::Change(window.get(), [&] { split->SetBarThickness(10); });
    // A thicker bar takes its room from the second pane only: 200 plus 10 is 210.
    EXPECT_EQ(one->Frame(), BRect(3, 3, 200, 297));
    EXPECT_EQ(two->Frame(), BRect(210, 3, 397, 297));
    driver::Change(window.get(), [&] { split->SetViewInsetBy(6); });
    // The inset moves the outer edges, 400 less 6 being 394, but not the edges along the bar.
    EXPECT_EQ(one->Frame(), BRect(6, 6, 200, 294));
    EXPECT_EQ(two->Frame(), BRect(210, 6, 394, 294));
}

TEST(qSplitPane, RestoresItsState) {
    qSplitPane saved(kFrame, nullptr, nullptr, qSplitPane::kStacked, B_FOLLOW_ALL);
    saved.SetBarPosition(77);
    saved.SetBarLocked(true);
    qSplitPane restored(kFrame, nullptr, nullptr, qSplitPane::kSideBySide, B_FOLLOW_ALL);
    // The caller owns the message that State returns.
    const auto state = [](qSplitPane& pane) { return std::unique_ptr<BMessage>(pane.State()); };
    restored.SetState(state(saved).get());
    EXPECT_EQ(restored.Alignment(), qSplitPane::kStacked);
    EXPECT_TRUE(state(restored)->FindBool("poslock"));

    const BMessage empty;
    // A message without a position keeps 77, but a missing lock counts as unlocked.
    restored.SetState(&empty);
    EXPECT_EQ(restored.BarPosition(), 77);
    EXPECT_FALSE(state(restored)->FindBool("poslock"));
}

} // namespace
