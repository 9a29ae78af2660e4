/*
 * Shows links as rows of two text columns and turns rows back into links. Each row keeps a copy of
 * the link it was made from, while edits change just the cells; `LinkOf` joins the two. The
 * context menu is built anew each time it opens: its plain commands are posted to the window,
 * while a chosen bookmark is added here at once as a row.
 */
#include "card/tabs/UrlTable.h"

#include "card/tabs/TabCommands.h"
#include "model/records/pimUrl.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "toolkit/table/TableColumn.h"

namespace {

constexpr char kSiteColumn[] = "web_site";
constexpr char kAddressColumn[] = "web_url";
constexpr const char* kOperaFiles[] = {"Opera Default Bookmarks.adr", "opera-large.adr",
                                       "opera-small.adr"};

/// Keeps what the columns do not show of a link, such as its stamps.
struct LinkRow : TableListItem {
    LinkRow(TableListView* table, const pimUrl& link)
        : TableListItem(0, table, 0, false, false, kTabRowHeight), link(link) {}

    // Stays as it was when the row was made, so it must not be read for the current name or
    // address.
    const pimUrl link;
};

} // namespace

UrlTable::UrlTable(BRect frame, LibScrollView** container)
    : TabTable(frame, container, "url_table") {
    constexpr uint32 kFlags = TABLE_COLUMN_SORTABLE | TABLE_COLUMN_TRUNCATED_LABEL;
    AllowDeleteKey(true);
    AddColumn(new TableColumn(kSiteColumn, "Site", 191, kFlags, 80));
    AddColumn(new TableColumn(kAddressColumn, "URL", 255, kFlags | TABLE_COLUMN_NOT_HIDEABLE, 80));
}

TableListItem* UrlTable::AddLink(const pimUrl& link) {
    auto* row = new LinkRow(this, link);
    row->SetString(kSiteColumn, link.SiteName());
    row->SetString(kAddressColumn, link.Address());
    AddItem(row);
    return row;
}

// The cast is unchecked: pass a row that `AddLink` made. The copy brings along what has no column,
// then the cell texts replace its name and address.
pimUrl UrlTable::LinkOf(const TableListItem& row) {
    pimUrl link(static_cast<const LinkRow&>(row).link);
    link.SetSiteName(row.CellAt(kSiteColumn).FindString());
    link.SetAddress(row.CellAt(kAddressColumn).FindString());
    return link;
}

TableListItem* UrlTable::AddBookmark(const char* siteName, const char* address) {
    pimUrl link;
    link.SetSiteName(siteName);
    link.SetAddress(address);
    return AddLink(link);
}

void UrlTable::AddBookmark(const entry_ref& file) {
    LibString address;
    LibString title;
    if (GetNetPositiveBookmark(BPath(&file).Path(), address, title))
        AddBookmark(title, address);
}

void UrlTable::ProcessPopupMenu(const BPoint& where) {
    // Remove and Browse act on the selected row, so they are disabled when there is none.
    const bool selected = SelectedRow() != nullptr;
    BPopUpMenu menu("popup", false, false);
    AddCommand(menu, "Add", MSG_URL_ADD);
    AddCommand(menu, "Remove", MSG_URL_REMOVE, selected);
    AddCommand(menu, "Browse", MSG_URL_OPEN, selected);
    AddCommand(menu, "Open NetPositive Bookmarks", MSG_URL_BOOKMARKS);

    auto* fromFolder = new BMenu("NetPositive Bookmarks");
    // Walks the folder at each opening, so the submenu shows the bookmarks that are there now.
    AddNetPositiveItems(BookmarkFolder().Path(), fromFolder);
    menu.AddItem(fromFolder);

    auto* fromFiles = new BMenu("Opera Bookmarks");
    bool found = false;
    // `|=` does not stop at the first success as `||` would, so all the files add their items. If
    // the first can be read and the others cannot, `found` stays true.
    for (const char* fileName : kOperaFiles)
        found |= AddOperaItems(fileName, fromFiles);
    menu.AddItem(fromFiles);
    // The submenu has a superitem once it is in `menu`, so this must follow `AddItem`.
    fromFiles->Superitem()->SetEnabled(found);

    const BMenuItem* item = RunMenu(menu, where);
    // An item that opens a submenu has no message and is passed over. The label and address are
    // read here because the item dies with `menu`.
    if (item && item->Message())
        AddBookmark(item->Label(), item->Message()->FindString("url"));
}
