#pragma once

#include "card/tabs/TabCommands.h"
#include "toolkit/table/TableDropHandler.h"
#include "toolkit/widgets/panes/LibTabChildView.h"

class BControl;
class UrlTable;
class pimUrlList;

/// The card's web sites tab. The table's context menu posts the `MSG_URL_` commands, so those are
/// the ones to pass.
class urlView : public LibTabChildView, public TableDropHandler {
public:
    urlView(BRect frame, const char* name, uint32 selectCommand, uint32 addCommand,
            uint32 removeCommand, uint32 openCommand, uint32 bookmarksCommand);

    /// Appends to the rows that are there.
    void SetTo(const pimUrlList& links);
    void SetFrom(pimUrlList& links);
    /// Also ends a running edit.
    void MakeEmpty();
    void ItemSelected();

    bool IsAllowed(const BMessage* message) override;
    void MessageReceived(BMessage* message) override;

private:
    void AddSite();
    void OpenSite();
    void TakeDrop(const BMessage& message);

    uint32 m_selectCommand;
    uint32 m_addCommand;
    uint32 m_removeCommand;
    uint32 m_openCommand;
    uint32 m_bookmarksCommand;

    UrlTable* m_table = nullptr;
    BControl* m_removeButton = nullptr;
    BControl* m_openButton = nullptr;
};
