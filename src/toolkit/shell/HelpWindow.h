#pragma once

#include "foundation/text/LibResult.h"
#include "foundation/xml/HelpParser.h"
#include "toolkit/shell/LibWindow.h"

class BOutlineListView;
class LibTextView;
class MetaStringItem;

/// The help file's table of contents, and beside it the page of the selected entry. The close box
/// only hides it. The file's format is described in docs/help-file.md.
class HelpWindow : public LibWindow {
public:
    /// Of the zipped help file among the program's resources.
    static constexpr int32 kResourceId = 2002;

    explicit HelpWindow(const char* signatureLeaf);
    ~HelpWindow() override;

    /// Selects the first entry that answers for a path such as "window/view/parent" or,
    /// failing that, for all within the nearest view around it.
    void HelpForInterface(const char* path);
    /// Shows the page of this name; an unknown name shows an empty one.
    void HelpForContent(const char* pageName);
    void HelpForSelectedContent();

    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;

private:
    void AddViews();
    void ReadInContents();
    bool OpenHelpFile();
    static LibResult ExtractFromApp(const char* path);
    void AddContents(const xmlTag& tag, MetaStringItem* parent);
    MetaStringItem* AddContent(const xmlTag& tag, MetaStringItem* parent);

    const LibString m_fileName;
    BOutlineListView* m_contentList = nullptr;
    LibTextView* m_page = nullptr;
    /// In the order of the full list.
    std::vector<std::unique_ptr<MetaStringItem>> m_entries;
    HelpParser m_parser;
};
