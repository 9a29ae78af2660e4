/*
 * Runs open and save panels on a small folder and checks what they list and what they send. The
 * fixture writes the files and shows a target window, and Open() builds a panel that reports to
 * that window. A test then types, clicks or chooses, and Take() empties what the target has heard,
 * so that each comparison covers just the steps since the one before.
 */
#include "platform/interface/dialogs/BFilePanel.h"

#include "platform/app/BMessage.h"
#include "platform/storage/BRefFilter.h"
#include "platform/storage/FileTypes.h"
#include "platform/storage/entry_ref.h"
#include "support/TestPaths.h"
#include "support/driver/DriverMenus.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace driver;

namespace {

using Texts = std::vector<std::string>;

class TextAndFolders : public BRefFilter {
public:
    // Folders have to pass as well, or "sub" would not be listed and could not be entered.
    bool Filter(const entry_ref*, BNode*, struct stat*, const char* type) override {
        return std::string(type) == kPlainTextType || std::string(type) == kFolderType;
    }
};

class Target : public BWindow {
public:
    Target() : BWindow(BRect(0, 0, 20, 20), "target", B_TITLED_WINDOW, 0) {}

    // One message may add several texts: a cancel, each of its refs in order, and a save as folder
    // and name, such as "sub/new".
    void MessageReceived(BMessage* message) override {
        entry_ref ref;
        if (message->what == B_CANCEL)
            m_heard.emplace_back("cancel");
        for (int32 i = 0; message->FindRef("refs", i, &ref) == B_OK; ++i)
            m_heard.emplace_back(ref.Name());
        if (message->FindRef("directory", &ref) == B_OK)
            m_heard.push_back(std::string(ref.Name()) + "/" + message->FindString("name"));
    }

    // Swapping hands out each text once and leaves the vector empty for the next call.
    Texts Take() {
        Texts heard;
        Inspect(this, [&] { heard.swap(m_heard); });
        return heard;
    }

private:
    Texts m_heard;
};

class FilePanel : public testing::Test {
protected:
    FilePanel() {
        for (const char* name : {"b.txt", "A.txt", ".hidden.txt", "page.html", "sub/c.txt"})
            WriteFile(folder + "/" + name, "text");
        // Its name looks like text, but a pipe is no plain file and must stay out of the lists.
        // Opening one to look at its contents would normally block until a writer came.
        mkfifo((folder + "/pipe.txt").c_str(), 0600);
    }

    void Open(file_panel_mode mode, bool hideWhenDone) {
        const BMessenger messenger(target.get());
        const BMessage message('file');
        const entry_ref start(folder);
        panel = std::make_unique<BFilePanel>(mode, &messenger, &start, B_FILE_NODE, true, &message,
                                             &filter, false, hideWhenDone);
        panel->Show();
    }

    std::string folder = HomePath("docs");
    TextAndFolders filter;
    OwnedWindow<Target> target = Show(new Target);
    // Declared last and so destroyed first, while the filter and the target window still exist.
    std::unique_ptr<BFilePanel> panel;
};

TEST_F(FilePanel, ListsWhatTheFilterPassesAndWalksFolders) {
    Open(B_OPEN_PANEL, true);
    EXPECT_EQ(FilePanelEntries(), (Texts{"sub", "A.txt", "b.txt"}));
    Inspect(panel->Window(),
            [&] { EXPECT_TRUE(panel->Window()->ChildAt(0)->FindView("MenuBar")); });
    // A name typed at once goes into the name field, and a folder's opens it.
    Type("sub\n");
    EXPECT_EQ(FilePanelEntries(), Texts{"c.txt"});
    Click(panel->Window(), "up");
    PickMenuItem(panel->Window(), {"File", "Show Hidden Files"});
    EXPECT_EQ(FilePanelEntries(), (Texts{"sub", ".hidden.txt", "A.txt", "b.txt"}));

    ChooseFile(folder + "/sub/c.txt");
    // With hideWhenDone set, the choice also hides the panel, and the hiding is announced as a
    // cancel after the ref.
    EXPECT_EQ(target->Take(), (Texts{"c.txt", "cancel"}));
}

TEST_F(FilePanel, TakesAPathTypedAtOnceOrInTheList) {
    Open(B_OPEN_PANEL, true);
    Type(folder + "/sub/c.txt\n");
    EXPECT_EQ(target->Take(), (Texts{"c.txt", "cancel"}));

    // What is typed while the list has the keyboard replaces the name of the file chosen there.
    Open(B_OPEN_PANEL, true);
    Click(Get(panel->Window(), "files"));
    PressKey(B_DOWN_ARROW);
    Type("~/docs/b.txt\n");
    EXPECT_EQ(target->Take(), (Texts{"b.txt", "cancel"}));
}

TEST_F(FilePanel, StaysOpenAfterAChoiceAndAnnouncesEachHidingOnce) {
    Open(B_OPEN_PANEL, false);
    // The panel was opened for B_FILE_NODE, so the folder among the chosen names is neither sent
    // nor returned by the walk.
    ChooseFiles(folder, {"A.txt", "sub", "b.txt"});
    EXPECT_EQ(target->Take(), (Texts{"A.txt", "b.txt"}));
    EXPECT_TRUE(panel->IsShowing());
    Texts walked;
    for (entry_ref ref; panel->GetNextSelectedRef(&ref) == B_OK;)
        walked.emplace_back(ref.Name());
    EXPECT_EQ(walked, (Texts{"A.txt", "b.txt"}));

    // Hiding the window and then the panel counts as one hiding. With the close box and Escape
    // that makes three cancels, not four.
    panel->Window()->Hide();
    panel->Hide();
    panel->Show();
    ClickCloseBox(WaitForFilePanel());
    panel->Show();
    PressKey(B_ESCAPE);
    EXPECT_EQ(target->Take(), (Texts{"cancel", "cancel", "cancel"}));

    panel->Window()->Lock();
    panel->Window()->Quit();
    EXPECT_EQ(panel->Window(), nullptr);
}

TEST_F(FilePanel, AsksBeforeOverwritingEvenWhatTheFilterHides) {
    Open(B_SAVE_PANEL, false);
    // The spaces are dropped from the name. Otherwise no such file would exist and the save would
    // be sent without a question. Enter then declines to replace the file.
    SaveFileAs(" page.html ");
    PressKey(B_ENTER);
    EXPECT_EQ(target->Take(), Texts{});
    SaveFileAs("page.html");
    AnswerAlert("Replace");
    SaveFileAs("missing/new");
    AnswerAlert("OK");
    SaveFileAs("~/docs/sub/new");
    EXPECT_EQ(target->Take(), (Texts{"docs/page.html", "sub/new"}));

    panel->SetSaveText("Untitled");
    PickMenuItem(panel->Window(), {"File", "New Folder…"});
    // The first newline names the new folder, which the panel enters, and the second saves there
    // under the text set before.
    Type("made\n\n");
    EXPECT_EQ(target->Take(), Texts{"made/Untitled"});
}

} // namespace
