#include "toolkit/shell/HelpWindow.h"

#include "foundation/files/LibAppResource.h"
#include "foundation/files/LibFile.h"
#include "foundation/files/LibFileTools.h"
#include "foundation/xml/xmlTag.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/lists/BOutlineListView.h"
#include "platform/storage/FindDirectory.h"
#include "toolkit/Colors.h"
#include "toolkit/shell/LibApp.h"
#include "toolkit/widgets/entries/LibTextView.h"
#include "toolkit/widgets/lists/MetaStringItem.h"

#include <algorithm>

namespace {

constexpr uint32 kEntrySelected = 1000;
constexpr float kListWidth = 170;
constexpr float kFontSize = 10;

constexpr const char* kPage = "PAGE";
constexpr const char* kView = "VIEW";
constexpr const char* kWithin = "WITHIN";

BPath TemporaryPath(const char* name) {
    BPath path;
    if (find_directory(B_COMMON_TEMP_DIRECTORY, &path) != B_OK || path.Append(name) != B_OK)
        return {};
    return path;
}

bool AnswersFor(MetaStringItem& entry, const char* claim, std::string_view path) {
    for (int32 index = 0; const char* view = entry.Message().FindString(claim, index); ++index) {
        if (view == path)
            return true;
    }
    return false;
}

/// From "window/view/parent" to "window/parent", and on to "window". False when it is there.
bool StepOutward(std::string& path) {
    const size_t view = path.find('/');
    if (view == path.npos)
        return false;
    const size_t parent = path.find('/', view + 1);
    path.erase(view, parent == path.npos ? path.npos : parent - view);
    return true;
}

} // namespace

HelpWindow::HelpWindow(const char* signatureLeaf)
    : LibWindow(BRect(0, 0, 450, 200), "HelpWindow", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                B_NOT_ZOOMABLE),
      m_fileName(std::string(signatureLeaf) + ".help") {
    SetTitle("Help");
    AddViews();
    ReadInContents();
}

HelpWindow::~HelpWindow() {
    m_contentList->MakeEmpty();
    if (const BPath copy = TemporaryPath(m_fileName); LibExists(copy.Path()))
        LibUnlink(copy.Path());
}

void HelpWindow::HelpForInterface(const char* path) {
    const BAutolock lock(this);
    std::string place = path;
    const auto find = [&](const char* claim) {
        return std::ranges::find_if(m_entries,
                                    [&](auto& entry) { return AnswersFor(*entry, claim, place); });
    };
    auto found = find(kView);
    for (bool more = true; more && found == m_entries.end(); more = StepOutward(place))
        found = find(kWithin);
    if (found == m_entries.end()) {
        fprintf(stderr, "No help for %s\n", path);
        return;
    }
    for (auto entry = m_entries.begin(); entry <= found; ++entry) {
        if (BListItem* parent = m_contentList->Superitem(entry->get()))
            m_contentList->Expand(parent);
    }
    m_contentList->Select(m_contentList->IndexOf(found->get()));
    m_contentList->ScrollToSelection();
}

void HelpWindow::HelpForContent(const char* pageName) {
    if (!pageName)
        return;
    const BAutolock lock(this);
    m_page->SetText("");
    m_page->ScrollTo(B_ORIGIN);
    m_parser.Rewind();
    for (xmlTag page; m_parser.FindTag(kPage, page); page.Clear()) {
        const char* name = page.Modifiers().FindString("NAME");
        if (name && std::string_view(name) == pageName) {
            m_page->SetXml(page);
            return;
        }
    }
}

void HelpWindow::HelpForSelectedContent() {
    const BAutolock lock(this);
    if (const int32 index = m_contentList->FullListCurrentSelection(); index >= 0)
        HelpForContent(m_entries[index]->Message().FindString(kPage));
}

void HelpWindow::MessageReceived(BMessage* message) {
    if (message->what == kEntrySelected)
        HelpForSelectedContent();
    else
        LibWindow::MessageReceived(message);
}

bool HelpWindow::QuitRequested() {
    Hide();
    const auto* application = dynamic_cast<const LibApp*>(be_app);
    return !application || application->IsQuitting();
}

void HelpWindow::AddViews() {
    const BRect bounds = Bounds();
    auto* background = new BView(bounds, "view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    background->SetViewColor(grey_color);
    AddChild(background);

    m_contentList = new BOutlineListView(BRect(0, 0, kListWidth, bounds.bottom), "content_list",
                                         B_SINGLE_SELECTION_LIST, B_FOLLOW_ALL_SIDES,
                                         B_WILL_DRAW | B_FRAME_EVENTS);
    m_contentList->SetFontSize(kFontSize);
    m_contentList->SetSelectionMessage(new BMessage(kEntrySelected));
    auto* listScroll =
        new BScrollView("content_scroll", m_contentList, B_FOLLOW_LEFT | B_FOLLOW_TOP_BOTTOM,
                        B_WILL_DRAW | B_FRAME_EVENTS, false, true);
    background->AddChild(listScroll);

    m_page = new LibTextView(
        BRect(listScroll->Frame().right + 2, 0, bounds.right - B_V_SCROLL_BAR_WIDTH, bounds.bottom),
        "help_pane");
    m_page->SetFontSize(kFontSize);
    m_page->MakeEditable(false);
    m_page->MakeSelectable(false);
    m_page->SetStylable(true);
    background->AddChild(
        new BScrollView("help_scroll", m_page, B_FOLLOW_ALL_SIDES, 0, false, true));
}

void HelpWindow::ReadInContents() {
    m_fileName.PrintToStream();
    if (xmlTag contents; OpenHelpFile() && m_parser.FindTag("CONTENTS", contents))
        AddContents(contents, nullptr);
}

bool HelpWindow::OpenHelpFile() {
    BPath path;
    LibGetWorkingDirectory(path);
    path.Append(m_fileName);
    if (!LibExists(path.Path())) {
        fprintf(stderr, "Help not in working directory <%s>\n", path.Path());
        path = TemporaryPath(m_fileName);
    }
    const bool extract = !LibExists(path.Path());
    if (extract) {
        fprintf(stderr, "Help not in tmp directory <%s>\n", path.Path());
        if (const LibResult extracted = ExtractFromApp(path.Path()); !extracted) {
            fprintf(stderr, "%s\n", extracted.Reason().String());
            fputs("HelpWindow::ReadInContents: No help in attrs\n", stderr);
            return false;
        }
    }
    const bool opened = m_parser.Open(path.Path());
    fprintf(stderr, "parser %d\n", opened);
    // The program may exit without destroying this window, and a copy left behind would hide all
    // newer help for good. The open file stays readable.
    if (extract)
        LibUnlink(path.Path());
    return opened;
}

LibResult HelpWindow::ExtractFromApp(const char* path) {
    return LibAppResource(B_READ_ONLY).ExtractEntry(kResourceId, path, true);
}

void HelpWindow::AddContents(const xmlTag& tag, MetaStringItem* parent) {
    for (const xmlTag* child : tag.Children())
        AddContents(*child, AddContent(*child, parent));
}

MetaStringItem* HelpWindow::AddContent(const xmlTag& tag, MetaStringItem* parent) {
    auto* entry = m_entries.emplace_back(std::make_unique<MetaStringItem>(tag.Contents())).get();
    if (const char* page = tag.Modifiers().FindString(kPage))
        entry->Message().AddString(kPage, page);
    for (const char* claim : {kView, kWithin}) {
        for (int32 index = 0; const char* view = tag.Modifiers().FindString(claim, index); ++index)
            entry->Message().AddString(claim, view);
    }

    if (parent) {
        m_contentList->AddUnder(entry, parent);
        m_contentList->Collapse(parent);
    } else {
        m_contentList->AddItem(entry);
    }
    return entry;
}
