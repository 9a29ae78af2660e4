/*
 * Proves that a tab view attaches just its selected page to the window and deletes its pages with
 * itself. Each page writes "+", "-" or "~" and its name into a string that the test owns, so one
 * comparison covers both the events and their order. The string is declared before the tab view
 * because the pages still write to it while they are being deleted.
 */
#include <gtest/gtest.h>

#include "platform/interface/controls/BTabView.h"
#include "support/driver/Driver.h"

namespace {

class Page : public BView {
public:
    Page(const BTabView& tabs, const char* name, std::string& log)
        : BView(tabs.ContainerView()->Bounds(), name, B_FOLLOW_ALL_SIDES, 0), m_log(log) {}
    ~Page() override { Note("~"); }
    void AttachedToWindow() override { Note("+"); }
    void DetachedFromWindow() override { Note("-"); }

private:
    void Note(const char* event) { m_log.append(event).append(Name()); }

    std::string& m_log;
};

BTabView* MakeTabs(std::string& log) {
    auto* tabs = new BTabView(BRect(0, 0, 299, 199), "tabs");
    for (const char* name : {"a", "b", "c"})
        tabs->AddTab(new Page(*tabs, name, log));
    return tabs;
}

TEST(TabView, AttachesOnlyTheSelectedPage) {
    std::string log;
    BTabView* tabs = MakeTabs(log);
    const auto window = driver::ShowInWindow(tabs);
    for (const int32 index : {2, 2})
        driver::Click({tabs, tabs->TabFrame(index).LeftTop() + BPoint(10, 10)});
    driver::PressKey(B_TAB);
    driver::PressKey(B_RIGHT_ARROW);
    // Index 7 names no tab and leaves the selection alone. The final "-c+a" comes from the arrow
    // key, which wraps from the last tab to the first.
    driver::Change(window.get(), [&] { tabs->Select(7); });
    EXPECT_EQ(log, "+a-a+c-c+a");
    EXPECT_EQ(tabs->Selection(), 0);
    EXPECT_EQ(tabs->ViewForTab(2)->Window(), nullptr);
}

TEST(TabView, PagesCatchUpWithResizingAndAreDeletedOnce) {
    std::string log;
    std::unique_ptr<BTabView> tabs(MakeTabs(log));
    tabs->SetTabHeight(30);
    for (const int32 index : {1, 2, 0}) {
        tabs->ResizeBy(-20, 30);
        tabs->Select(index);
        EXPECT_EQ(tabs->ViewForTab(index)->Frame(), tabs->ContainerView()->Bounds());
    }
    EXPECT_LE(tabs->TabFrame(2).right, tabs->Bounds().right);
    tabs.reset();
    EXPECT_EQ(log, "~a~b~c");
}

} // namespace
