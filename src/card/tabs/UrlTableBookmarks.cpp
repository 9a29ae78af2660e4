/*
 * Reads the bookmarks of two browsers into menus. NetPositive keeps a file for each bookmark, with
 * the address and title in attributes, so its folder tree is walked recursively; Opera keeps many
 * in a text file, which is parsed line by line. Both ways end in `AddBookmarkItem`, whose items
 * carry the address in a message with command 0, as `UrlTable::ProcessPopupMenu` expects.
 */
#include "card/tabs/UrlTable.h"

#include "foundation/files/LibNode.h"
#include "foundation/text/LibString.h"
#include "platform/interface/menus/BMenu.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/storage/BDirectory.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/BNodeInfo.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/FindDirectory.h"

#include <set>
#include <sys/stat.h>

namespace {

constexpr std::string_view kBookmarkType = "application/x-vnd.Be-bookmark";

using FolderSet = std::set<std::pair<dev_t, ino_t>>;

BPath SettingsPath(const char* leaf) {
    BPath path;
    find_directory(B_USER_SETTINGS_DIRECTORY, &path);
    path.Append(leaf);
    return path;
}

void AddBookmarkItem(BMenu* menu, const char* title, const char* address) {
    auto* message = new BMessage();
    message->AddString("url", address);
    menu->AddItem(new BMenuItem(title, message));
}

BMenu* AddSubmenu(BMenu* menu, const char* name) {
    auto* submenu = new BMenu(name);
    menu->AddItem(submenu);
    return submenu;
}

/// `above` holds the folders on the way here, to which a link may lead back.
void AddFolder(const char* folder, BMenu* menu, FolderSet above) {
    struct stat info {};
    if (stat(folder, &info) != 0)
        return;
    // `above` is a copy for each call, so it holds the path down to this folder and not its
    // siblings: two links to one folder both show it. If A holds B and B holds a link to A, then
    // inside B the set is {A, B} and the link is skipped.
    above.emplace(info.st_dev, info.st_ino);

    for (const std::string& name : BDirectory(folder).EntryNames()) {
        const BPath path(folder, name.c_str());
        LibString address;
        LibString title;
        // `stat` follows links, so a link is judged by its target, and one whose target is missing
        // is skipped. `info` is reused here, which is why the folder's own identity is stored
        // before the loop.
        if (stat(path.Path(), &info) != 0 || above.contains({info.st_dev, info.st_ino}))
            continue;
        if (S_ISDIR(info.st_mode))
            AddFolder(path.Path(), AddSubmenu(menu, name.c_str()), above);
        else if (UrlTable::GetNetPositiveBookmark(path.Path(), address, title))
            AddBookmarkItem(menu, title, address);
    }
}

std::string_view TakeLine(std::string_view& text) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack a newline, and removing more than `text` holds is undefined, hence
    // the cap. From "a\r\nb" the line is first "a\r", three characters are removed, and "b"
    // remains. The carriage return goes afterwards, as it counts towards the length.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

} // namespace

BPath UrlTable::BookmarkFolder() {
    return SettingsPath("NetPositive/Bookmarks");
}

bool UrlTable::GetNetPositiveBookmark(const char* path, LibString& address, LibString& title) {
    // `true` resolves a link, so a link to a bookmark counts as one.
    const BEntry target(path, true);
    LibNode node(&target);
    char type[B_MIME_TYPE_LENGTH] = "";
    // On false the caller's strings are untouched. True vouches for the file's type, not for the
    // presence of either attribute.
    if (BNodeInfo(&node).GetType(type) != B_OK || type != kBookmarkType)
        return false;
    address.Clear();
    title.Clear();
    node.ReadStringAttr("META:url", address);
    node.ReadStringAttr("META:title", title);
    return true;
}

void UrlTable::AddNetPositiveItems(const char* folder, BMenu* menu) {
    AddFolder(folder, menu, {});
}

bool UrlTable::AddOperaItems(const char* fileName, BMenu* menu) {
    std::string contents;
    if (LoadFile(BPath(SettingsPath("Opera").Path(), fileName).Path(), &contents) != B_OK)
        return false;

    // Takes the links that follow: `menu` itself until a folder is named, then the folder named
    // last. Each folder hangs directly from `menu`.
    BMenu* current = menu;
    bool inFolderSection = false;
    LibString name;
    for (std::string_view rest = contents; !rest.empty();) {
        std::string_view line = TakeLine(rest);
        if (line.starts_with('#')) {
            // Without this, an entry that has no name would take the title of the one before it.
            // The name must therefore precede the address within a section.
            name.Clear();
            if (line == "#FOLDER" || line == "#URL")
                inFolderSection = line == "#FOLDER";
            continue;
        }

        // For a line of nothing but tabs the search gives `npos`, and the cap then empties the
        // line.
        line.remove_prefix(std::min(line.find_first_not_of('\t'), line.size()));
        const size_t equals = line.find('=');
        const LibString key(line.substr(0, equals));
        const LibString value(equals == line.npos ? "" : line.substr(equals + 1));
        if (key.Compare("NAME", true) == 0) {
            name = value;
            if (inFolderSection)
                current = AddSubmenu(menu, name);
        } else if (key.Compare("URL", true) == 0 && !inFolderSection) {
            AddBookmarkItem(current, name, value);
        }
    }
    return true;
}
