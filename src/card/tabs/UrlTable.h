#pragma once

#include "card/tabs/TabParts.h"
#include "platform/storage/BPath.h"

class BMenu;
class LibString;
class pimUrl;
struct entry_ref;

/// The rows of the web sites tab, with a context menu that offers the browsers' bookmarks.
class UrlTable : public TabTable {
public:
    UrlTable(BRect frame, LibScrollView** container);

    TableListItem* AddLink(const pimUrl& link);
    /// The link that the row was made from, with the texts that it shows now.
    static pimUrl LinkOf(const TableListItem& row);
    TableListItem* AddBookmark(const char* siteName, const char* address);
    /// Does nothing for a file that is no bookmark.
    void AddBookmark(const entry_ref& file);

    void ProcessPopupMenu(const BPoint& where) override;

    // UrlTableBookmarks.cpp. A bookmark's menu item has the command 0, and its address as "url".
    static BPath BookmarkFolder();
    static bool GetNetPositiveBookmark(const char* path, LibString& address, LibString& title);
    static void AddNetPositiveItems(const char* folder, BMenu* menu);
    /// False when the file cannot be read.
    static bool AddOperaItems(const char* fileName, BMenu* menu);
};
