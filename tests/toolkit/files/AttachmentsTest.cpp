#include "toolkit/files/LibAttachmentList.h"

#include "../widgets/OwnerWindow.h"
#include "platform/interface/controls/BControl.h"
#include "platform/interface/lists/BListView.h"
#include "support/FakeTools.h"
#include "support/TestPaths.h"
#include "support/driver/RunningApplication.h"

#include <gtest/gtest.h>

using namespace driver;

namespace {

using Paths = std::vector<std::string>;

class Attachments : public testing::Test {
protected:
    Attachments() {
        WriteFile(m_agenda, "agenda");
        WriteFile(m_notes, "notes");
        Change(m_window.get(), [&] { m_window->forwardTo = m_page; });
    }

    Paths Listed() {
        LibStringList list;
        Inspect(m_window.get(), [&] { m_page->GetAttachments(list); });
        Paths paths;
        for (const LibString* path : list)
            paths.emplace_back(path->String());
        return paths;
    }

    bool IsEnabled(const char* button) {
        return Get<BControl>(m_window.get(), button)->IsEnabled();
    }

    const std::string m_folder = HomePath("papers");
    const std::string m_agenda = m_folder + "/agenda.txt";
    const std::string m_notes = m_folder + "/notes.txt";
    RunningApplication m_application;
    LibAttachmentList* m_page = new LibAttachmentList(BRect(0, 0, 420, 320), "files", 1, 2, 3, 4);
    OwnedWindow<OwnerWindow> m_window = Show(new OwnerWindow({m_page}, {800, 500}));
};

TEST_F(Attachments, ADropAddsEachFileOnceAndNoFolder) {
    DropFiles(Get(m_window.get(), "list"), {m_agenda, m_folder, m_agenda});
    EXPECT_EQ(AnswerAlert("OK"), "Folders cannot be an attachment.");
    EXPECT_EQ(Listed(), Paths{m_agenda});
}

TEST_F(Attachments, RowsAreReplacedOpenedAndRemoved) {
    FakeTools tools;
    tools.Add("xdg-open");
    LibStringList paths;
    for (const std::string& path : {m_notes, m_folder + "/gone", m_agenda, m_notes})
        paths.Add(path.c_str());
    Change(m_window.get(), [&] { m_page->SetAttachments(paths); });
    EXPECT_EQ(Listed(), (Paths{m_notes, m_agenda}));
    EXPECT_FALSE(IsEnabled("remove_btn"));

    const Spot firstRow(Get(m_window.get(), "list"), {40, 8});
    DoubleClick(firstRow);
    EXPECT_EQ(tools.TakeRun("xdg-open"), m_notes + "\n");
    Click(m_window.get(), "remove_btn");
    EXPECT_EQ(Listed(), Paths{m_agenda});
    EXPECT_FALSE(IsEnabled("remove_btn"));

    Click(firstRow);
    Change(m_window.get(), [&] { m_page->SetAttachments({}); });
    EXPECT_EQ(Listed(), Paths{});
    EXPECT_FALSE(IsEnabled("remove_btn"));
}

TEST_F(Attachments, ThePanelReopensWhereItWasLeft) {
    Click(m_window.get(), "add_button");
    BWindow* panel = WaitForFilePanel();
    EXPECT_FALSE(IsEnabled("add_button"));
    Change(panel, [&] {
        panel->MoveTo(150, 120);
        panel->ResizeTo(500, 300);
    });
    ChooseFiles(m_folder, {"agenda.txt", "notes.txt"});
    EXPECT_EQ(Listed(), (Paths{m_agenda, m_notes}));

    Click(m_window.get(), "add_button");
    EXPECT_EQ(WaitForFilePanel()->Frame(), BRect(150, 120, 650, 420));
    EXPECT_EQ(FilePanelEntries(), (Paths{"agenda.txt", "notes.txt"}));
    CancelFilePanel();
    EXPECT_TRUE(IsEnabled("add_button"));
    EXPECT_EQ(ShownWindows().size(), 1u);
}

TEST_F(Attachments, APanelStaysOpenAndRepliesWithTheMarkedFormat) {
    LibFilePanel panel(B_SAVE_PANEL, m_window.get(), 100);
    panel.SetPanelDirectory(m_agenda.c_str(), true);
    panel.refFilter.AllowAllFiles(true);
    panel.Show();
    WaitForQuiet();
    EXPECT_EQ(FilePanelEntries(), (Paths{"agenda.txt", "notes.txt"}));
    SaveFileAs(m_folder + "/out");
    EXPECT_STREQ(m_window->last.FindString("name"), "out");
    EXPECT_FALSE(m_window->last.HasString("marked"));
    ASSERT_TRUE(panel.IsShowing());

    panel.AddFormatMenuItem("vCard", true);
    panel.AddFormatMenuItem("XML", false);
    SaveFileAs(m_folder + "/out");
    EXPECT_STREQ(m_window->last.FindString("marked"), "vCard");
    PickMenuItem(panel.Window(), {"Format", "XML"});
    SaveFileAs(m_folder + "/out");
    EXPECT_STREQ(m_window->last.FindString("marked"), "XML");

    entry_ref shown;
    panel.SetToParentDirectory();
    panel.GetPanelDirectory(&shown);
    EXPECT_EQ(std::string(shown.Path()) + "/papers", m_folder);
}

} // namespace
