/*
 * Joins the link table to its buttons, to drops and to the card's list of links. The rows are the
 * working state: `SetTo` copies links into them, and `SetFrom` rebuilds a list from them, both
 * leaving out blank links. Buttons, selection, invocation and the context menu all act through
 * command messages, which `MessageReceived` sends on to the method concerned. `ItemSelected` must
 * run whenever the selection may have changed, to keep two of the buttons in step with it.
 */
#include "card/tabs/urlView.h"

#include "card/tabs/UrlTable.h"
#include "foundation/files/LibFile.h"
#include "model/records/pimUrlList.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BControl.h"
#include "toolkit/shell/Launchers.h"
#include "toolkit/widgets/lists/LibScrollView.h"

#include <algorithm>
#include <optional>

namespace {

constexpr const char* kSchemes[] = {"file://", "http://", "https://", "ftp://"};

// Both texts must be empty: a link with just a name or just an address is kept.
bool IsBlank(const pimUrl& link) {
    return link.SiteName().IsEmpty() && link.Address().IsEmpty();
}

/// The address of a dragged text or link; nothing when the message holds no acceptable one.
std::optional<LibString> DraggedAddress(const BMessage& message) {
    const void* data = nullptr;
    ssize_t size = 0;
    // Text takes precedence: "be:url" is looked up when the message has no plain text, and is
    // taken without the scheme test. The data comes with a length and need not end in a zero, so
    // the view is built from both.
    if (message.FindData("text/plain", B_MIME_TYPE, &data, &size) == B_OK) {
        const std::string_view text(static_cast<const char*>(data), static_cast<size_t>(size));
        if (std::ranges::any_of(kSchemes, [&](auto scheme) { return text.starts_with(scheme); }))
            return LibString(text);
    } else if (const char* link = message.FindString("be:url")) {
        return LibString(link);
    }
    return std::nullopt;
}

} // namespace

urlView::urlView(BRect frame, const char* name, uint32 selectCommand, uint32 addCommand,
                 uint32 removeCommand, uint32 openCommand, uint32 bookmarksCommand)
    : LibTabChildView(frame, name, 0, 0, 5, 8), m_selectCommand(selectCommand),
      m_addCommand(addCommand), m_removeCommand(removeCommand), m_openCommand(openCommand),
      m_bookmarksCommand(bookmarksCommand) {
    SetViewColor(theme::kPanel);
    LibScrollView* container = nullptr;
    m_table = new UrlTable(TabTable::FrameIn(*this), &container);
    m_table->SetSelectionMessage(new BMessage(selectCommand));
    m_table->SetInvocationMessage(new BMessage(openCommand));
    m_table->SetDropHandler(this);
    AddChild(container);

    const auto buttons = AddButtonColumn(
        *this, *m_table,
        {
            {"add_button", "QF:ADD_IMAGE", "Add web site", addCommand},
            {"remove_button", "QF:REMOVE_IMAGE", "Remove currently selected web site",
             removeCommand},
            {"web_button", "QF:WEB_BROWSER_IMAGE", "Open address in web browser", openCommand},
            {"web_button", "QF:BOOKMARK_IMAGE", "Open browser bookmark folder", bookmarksCommand},
        });
    // These indexes are positions in the list above; reordering the buttons means changing them
    // too.
    m_removeButton = buttons[1];
    m_openButton = buttons[2];
    // Comes last, since it uses both button pointers. The table is still empty, so both start
    // disabled.
    ItemSelected();
}

// Each row holds its own copy, so `links` need not outlive the call. To replace the rows, call
// `MakeEmpty` first.
void urlView::SetTo(const pimUrlList& links) {
    for (const pimUrl* link : links) {
        if (!IsBlank(*link))
            m_table->AddLink(*link);
    }
}

void urlView::SetFrom(pimUrlList& links) {
    // The running edit ends before any cell is read, as `LinkOf` takes its texts from the cells.
    m_table->ClearCurrentEdit(true);
    links.Clear();
    // `ItemAt` gives null past the last row, which ends the loop. The links go into the list in
    // the table's present row order.
    for (int32 index = 0; const TableListItem* row = m_table->ItemAt(index); ++index) {
        if (const pimUrl link = UrlTable::LinkOf(*row); !IsBlank(link))
            links.Insert(new pimUrl(link));
    }
}

void urlView::MakeEmpty() {
    m_table->Clear();
    // No row is left to be selected, so this disables both buttons.
    ItemSelected();
}

void urlView::ItemSelected() {
    const bool selected = m_table->SelectedRow() != nullptr;
    m_removeButton->SetEnabled(selected);
    m_openButton->SetEnabled(selected);
}

void urlView::AddSite() {
    TableListItem* row = m_table->AddBookmark("", "http://");
    // The index is looked up from the row, which need not be the last one in a sortable table.
    m_table->Select(m_table->IndexOf(row));
    m_table->ScrollToSelection();
    // -1 lies before the first column, so the next cell to edit is the first.
    int32 position = -1;
    m_table->EditNextCell(position, row);
}

void urlView::OpenSite() {
    const TableListItem* row = m_table->SelectedRow();
    if (!row)
        return;
    // Ends the edit first, so that the address opened is the one in the cell and not that of the
    // stored link.
    m_table->ClearCurrentEdit(true);
    if (const pimUrl link = UrlTable::LinkOf(*row); !link.Address().IsEmpty())
        WebLinkTo(link.Address());
}

bool urlView::IsAllowed(const BMessage* message) {
    entry_ref file;
    // A message with a file is judged by its first file alone, which must be a bookmark; its text
    // is then ignored. The two strings are needed for the call and their contents are dropped.
    if (message->FindRef("refs", &file) != B_OK)
        return DraggedAddress(*message).has_value();
    LibString address;
    LibString title;
    return UrlTable::GetNetPositiveBookmark(BPath(&file).Path(), address, title);
}

void urlView::TakeDrop(const BMessage& message) {
    // Tests in the same order as `IsAllowed`, so the part of the message that was judged is the
    // part that is used. A dropped address becomes a row with no site name.
    if (entry_ref file; message.FindRef("refs", &file) == B_OK)
        m_table->AddBookmark(file);
    else if (const auto address = DraggedAddress(message))
        m_table->AddBookmark("", *address);
}

void urlView::MessageReceived(BMessage* message) {
    // The commands are members set at construction, not constants, so they cannot be `case`
    // labels.
    const uint32 command = message->what;
    if (command == m_selectCommand)
        ItemSelected();
    else if (command == m_addCommand)
        AddSite();
    else if (command == m_removeCommand)
        m_table->RemoveCurrentSelection();
    else if (command == m_openCommand)
        OpenSite();
    else if (command == m_bookmarksCommand)
        LibOpenEntry(UrlTable::BookmarkFolder().Path());
    else if (command == MSG_TABLE_DROPPED)
        TakeDrop(*message);
    else
        LibTabChildView::MessageReceived(message);
}
