/*
 * Checks how views follow their parent, learn of being attached, repaint, draw outside a repaint
 * and scroll. Probe views carry hooks, and what these write into a journal is compared as one
 * string, so the order of calls counts as much as their number. Most tests show a page in a window
 * and alter it through Change, then look at the journal or at colours on the screen. Coordinates
 * in the journal are those of the view that draws, not of the page.
 */
#include "Probe.h"

#include "platform/interface/Canvas.h"
#include "platform/interface/DrawCommand.h"
#include "platform/interface/controls/BScrollBar.h"
#include "platform/support/BAutolock.h"

using namespace driver;

TEST(BView, ChildrenFollowAtOnceAlsoOutsideAWindow) {
    // The parent grows by 100 across and 40 down. A child tied to the right and bottom moves by
    // all of that, from 10/10 to 110/50, while one centred across moves by half, from 10 to 60.
    const std::pair<uint32, BRect> cases[] = {
        {B_FOLLOW_NONE, {10, 10, 30, 30}},
        {B_FOLLOW_ALL_SIDES, {10, 10, 130, 70}},
        {B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM, {110, 50, 130, 70}},
        {B_FOLLOW_H_CENTER | B_FOLLOW_TOP_BOTTOM, {60, 10, 80, 70}},
    };
    for (const auto& [mode, expected] : cases) {
        Probe parent({0, 0, 100, 100});
        Probe* child = parent.Add({10, 10, 30, 30}, "child", mode);
        bool resized = false;
        // Set after Add, so that hooks called while the child is being added do not count.
        child->onTree = [&](auto) { resized = true; };
        parent.ResizeBy(100, 40);
        // There is no window to draw on here, and the call must simply do nothing harmful.
        parent.FillRect(parent.Bounds());
        EXPECT_EQ(child->Frame(), expected) << mode;
        // The child starts 20 high. The cases that change its width change its height too, so the
        // height alone tells whether it was resized.
        EXPECT_EQ(resized, expected.Height() != 20) << mode;
    }
}

TEST(BView, AttachHooksRunOnceForEveryAttachInAWindowThatNeverRuns) {
    Journal journal;
    auto* window = new ProbeWindow(journal, {0, 0, 99, 99}, "window");
    auto* page = new Probe(window->Bounds());
    page->onTree = [&](const std::string& hook) {
        journal.Add("page " + hook);
        // The hook runs again on later attaches and on detaching. Without this check each of those
        // calls would add one more child.
        if (page->CountChildren() > 0)
            return;
        auto* late = new Probe({0, 0, 9, 9});
        late->onTree = [&](const std::string& lateHook) { journal.Add("late " + lateHook); };
        page->AddChild(late);
    };
    for (int round = 0; round < 2; ++round) {
        window->AddChild(page);
        // The child added inside the hook gets its own attach call at once. The closing calls then
        // come from the inside out, the child before the page.
        EXPECT_EQ(journal.Take(), "page attached, late attached, late all, page all");
        EXPECT_EQ(page->Parent(), nullptr);
        EXPECT_TRUE(page->RemoveSelf());
        EXPECT_EQ(journal.Take(), "page detached, late detached");
        // The child stays with the removed page but must no longer know the window.
        EXPECT_EQ(page->ChildAt(0)->Window(), nullptr);
    }
    window->AddChild(page);
    window->Lock();
    window->Quit();
}

TEST(BView, PaintsOnlyWhatIsInvalidAndShows) {
    Journal journal;
    auto* page = new Probe({0, 0, 199, 99}, "page");
    // The view is 700,001 rows high, of which the page shows the first 100.
    Probe* tall = page->Add({0, 0, 99, 700'000}, "tall");
    Probe* other = page->Add({100, 0, 199, 99}, "other");
    for (Probe* view : {tall, other}) {
        view->onDraw = [&, view](BRect area) {
            journal.Add(view->Name() + (" " + Text(area.LeftTop())) + "-" +
                        Text(area.RightBottom()));
        };
    }
    const auto window = ShowInWindow(page);
    EXPECT_EQ(journal.Take(), "tall 0/0-99/99, other 0/0-99/99");

    // The area reaches to 300, but the view ends at 99 and is asked to draw no further.
    Change(window.get(), [&] { other->Invalidate({5, 5, 300, 9}); });
    EXPECT_EQ(journal.Take(), "other 5/5-99/9");
    Change(window.get(), [&] { tall->ScrollTo(0, 600'000); });
    EXPECT_EQ(journal.Take(), "tall 0/600000-99/600099");
    // Hides are counted: two of them and one Show leave the view hidden, so it draws nothing.
    Change(window.get(), [&] {
        other->Hide();
        other->Hide();
        other->Show();
    });
    EXPECT_EQ(journal.Take(), "");
}

// Opaque children that lie side by side over all that is invalid leave nothing of their parent to
// draw; a transparent one lets it draw again.
TEST(BView, AParentCoveredByItsChildrenTogetherIsNotDrawn) {
    Journal journal;
    auto* page = new Probe({0, 0, 199, 99}, "page");
    Probe* left = page->Add({0, 0, 99, 99}, "left");
    Probe* right = page->Add({100, 0, 199, 99}, "right");
    for (Probe* view : {page, left, right}) {
        view->onDraw = [&, view](BRect area) {
            journal.Add(view->Name() + (" " + Text(area.LeftTop())) + "-" +
                        Text(area.RightBottom()));
        };
    }
    const auto window = ShowInWindow(page);
    EXPECT_EQ(journal.Take(), "left 0/0-99/99, right 0/0-99/99");

    Change(window.get(), [&] { page->Invalidate({50, 10, 150, 20}); });
    // The area crosses the seam at 100. The left child gets columns 50 to 99, the right one 100 to
    // 150, which are 0 to 50 in its own coordinates.
    EXPECT_EQ(journal.Take(), "left 50/10-99/20, right 0/10-50/20");
    Change(window.get(), [&] {
        right->SetViewColor(B_TRANSPARENT_COLOR);
        page->Invalidate({50, 10, 150, 20});
    });
    // The page gets the whole area, also the part under the left child, which is still opaque.
    // Parents draw before their children.
    EXPECT_EQ(journal.Take(), "page 50/10-150/20, left 50/10-99/20, right 0/10-50/20");
}

TEST(BView, DrawingOutsideDrawShowsAtOnceAndSparesWhatLiesOnTop) {
    auto* page = new Probe({0, 0, 99, 99});
    Probe* canvas = page->Add({0, 0, 79, 79}, "canvas");
    canvas->Add({0, 0, 9, 9}, "child")->SetViewColor(kGreen);
    page->Add({70, 70, 89, 89}, "sibling")->SetViewColor(kBlue);
    const auto window = ShowInWindow(page);

    // While the lock is held the window's thread cannot repaint, so the red seen below comes from
    // FillRect itself.
    const BAutolock keepsItsThreadOut(window.get());
    canvas->SetHighColor(kRed);
    canvas->FillRect({-50, -50, 200, 200});
    // The fill reaches far past the canvas, which ends at 79. Column 80 must keep the colour of
    // the page.
    EXPECT_EQ(ColorAt({page, {79, 10}}), kRed);
    EXPECT_EQ(ColorAt({page, {80, 10}}), page->ViewColor());
    EXPECT_EQ(ColorAt({page, {9, 9}}), kGreen);
    // The sibling was added later and lies over the canvas from 70 to 79, so the fill must leave
    // it alone.
    EXPECT_EQ(ColorAt({page, {70, 70}}), kBlue);
}

// What a watcher is told is what the screen shows: a view hidden under an opaque child draws
// nothing, a scrolled view draws only the part in sight, and backgrounds are not drawing.
TEST(BView, AWatchedRepaintTellsWhatEachViewDrewWhereItShows) {
    struct Watcher : PaintWatcher {
        void Painted(const BView& view, const DrawCommand& command, const BRegion& shown,
                     const BRegion& clip) override {
            // std::get throws for any other shape. The hooks below draw nothing but rectangles.
            const BRect rect = std::get<shape::Rect>(command.shape).rect;
            journal.Add(view.Name() + (" " + Text(rect.LeftTop())) + "-" +
                        Text(rect.RightBottom()) + " in " + Text(shown.Frame().LeftTop()) + "-" +
                        Text(shown.Frame().RightBottom()) +
                        (clip.Frame() == shown.Frame() ? "" : " clipped"));
        }
        Journal journal;
    };
    auto* page = new Probe({0, 0, 99, 99}, "page");
    Probe* list = page->Add({0, 0, 49, 49}, "list");
    Probe* cover = page->Add({50, 0, 99, 99}, "cover");
    // This child is as large as its parent and opaque, which is why "cover" is missing from the
    // expected text.
    Probe* under = cover->Add({0, 0, 49, 99}, "under");
    under->SetViewColor(kGreen);
    for (Probe* view : {page, list, cover, under}) {
        view->onDraw = [view](BRect area) {
            if (view->Name() == std::string("list")) {
                // Scrolled by 100, the list shows rows 100 to 149. The clip ends at 124, so its
                // frame differs from the part shown and the entry is marked as clipped.
                const BRegion half(BRect(0, 100, 99, 124));
                view->ConstrainClippingRegion(&half);
            }
            view->FillRect(area);
        };
    }
    const auto window = ShowInWindow(page);
    Watcher watcher;
    Change(window.get(), [&] {
        list->ScrollTo(0, 100);
        window->RepaintWatched(watcher);
    });
    EXPECT_EQ(watcher.journal.Take(),
              "page 0/0-99/99 in 0/0-99/99, list 0/100-49/149 in 0/100-49/149 clipped, "
              "under 0/0-49/99 in 0/0-49/99");
}

TEST(BView, TheWheelScrollsTheNearestViewWithABarWithinItsRange) {
    auto* page = new Probe({0, 0, 113, 99});
    Probe* content = page->Add({0, 0, 99, 99}, "content");
    // The child covers all of the content in sight and has no bar, so the wheel has to find the
    // view around it.
    content->Add({0, 0, 99, 499}, "child");
    auto* bar = new BScrollBar({100, 0, 113, 99}, "bar", content, 0, 400, B_VERTICAL);
    bar->SetSteps(10, 100);
    page->AddChild(bar);
    const auto window = ShowInWindow(page);

    TurnWheel(content, 2);
    // Two turns at a small step of 10 come to 60, so one turn counts as three steps.
    EXPECT_EQ(content->Bounds().top, 60);
    Change(window.get(), [&] { content->ScrollBy(0, 1000); });
    // From 60 the call asks for 1060. The bar's range stops it at 400, where the last rows of the
    // child, 400 to 499, are in sight.
    EXPECT_EQ(content->Bounds().top, 400);
    EXPECT_EQ(bar->Value(), 400);
}
