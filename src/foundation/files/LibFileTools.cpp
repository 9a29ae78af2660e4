#include "foundation/files/LibFileTools.h"

#include "foundation/files/LibFile.h"
#include "platform/device/ChildProcess.h"
#include "platform/storage/AttributeStore.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/BVolume.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/FileTypes.h"
#include "platform/storage/FindDirectory.h"
#include "platform/support/Encoding.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <unistd.h>

namespace {

// A leading dash would make the path an option.
std::string Operand(const char* path) {
    const std::string text = path ? path : "";
    return text.starts_with('-') ? "./" + text : text;
}

BPath BinTool(const char* name) {
    BPath tool;
    find_directory(B_BEOS_BIN_DIRECTORY, &tool);
    tool.Append(name);
    return LibExists(tool.Path()) ? tool : BPath();
}

BPath SearchedTool(const char* name) {
    BPath tool;
    LibFindEnvFile("PATH", name, tool);
    return tool;
}

bool Run(const BPath& tool, ChildProcess::Arguments arguments, const char* folder = nullptr) {
    arguments.insert(arguments.begin(), tool.Path());
    return tool.InitCheck() == B_OK && ChildProcess::Run(arguments, folder);
}

BPath FolderOf(const BPath& path) {
    BPath folder;
    path.GetParent(&folder);
    return folder;
}

// Where the tools will put the entry. To be asked before they run.
BPath Destination(const char* from, const char* to) {
    return BEntry(to, true).IsDirectory() ? BPath(to, BPath(from).Leaf()) : BPath(to);
}

BPath FirstFreeCopyName(const BPath& folder, const std::string& leaf) {
    std::string name = leaf;
    for (int32 number = 0; BEntry(BPath(folder.Path(), name.c_str()).Path()).Exists(); ++number) {
        name = leaf + " copy" + (number > 0 ? " " + std::to_string(number) : "");
    }
    return {folder.Path(), name.c_str()};
}

// The desktop's trash lists and restores an entry only with this note of where it came from.
void WriteTrashInfo(const BPath& origin, const BPath& trashed) {
    const time_t now = std::time(nullptr);
    tm fields = {};
    char date[32] = {};
    std::strftime(date, sizeof date, "%FT%T", localtime_r(&now, &fields));
    const std::string name = std::string("../info/") + trashed.Leaf() + ".trashinfo";
    const std::string info = "[Trash Info]\nPath=" + PercentEncode(origin.Path(), "/.-_") +
                             "\nDeletionDate=" + date + "\n";
    std::ignore =
        ReplaceFileWithFolders(BPath(FolderOf(trashed).Path(), name.c_str()).Path(), info);
}

} // namespace

bool LibCopy(const char* from, const char* to) {
    const BPath tool = BinTool("cp");
    if (tool.InitCheck() != B_OK) {
        return false;
    }
    const BPath copy = Destination(from, to);
    const bool copied = Run(tool, {"-fR", Operand(from), Operand(to)}) &&
                        AttributeStore::Copy(from, copy.Path()) == B_OK;
    if (BEntry(from).IsFile()) {
        LibSetMimeType(copy.Path(), FileTypeOf(from).c_str());
    }
    return copied;
}

bool LibMove(const char* from, const char* to) {
    const BPath tool = BinTool("mv");
    if (tool.InitCheck() != B_OK) {
        return false;
    }
    const BPath moved = Destination(from, to);
    if (BVolume(from) == BVolume(moved.Path())) {
        if (!Run(tool, {"-f", Operand(from), Operand(to)})) {
            return false;
        }
        AttributeStore::NoteMoved(from, moved.Path());
        return true;
    }
    if (!LibCopy(from, to)) {
        return false;
    }
    Libmimeset(moved.Path());
    LibUnlink(from);
    return true;
}

bool LibUnlink(const char* path) {
    if (!Run(BinTool("rm"), {"-fr", Operand(path)})) {
        return false;
    }
    AttributeStore::NoteRemoved(path);
    return true;
}

void Libmimeset(const char* path) {
    UpdateFileType(path);
}

// Made under a free name beside the old link and renamed over it, so that the old one stays until
// the new one is whole. The program starts with this, so it runs no tool.
bool LibSymLink(const char* target, const char* link) {
    if (!target || !*target || !link || !*link) {
        return false;
    }
    const BPath destination = Destination(target, link);
    static std::atomic<uint32> made = 0;
    const std::string leaf = std::string(".") + destination.Leaf() + "-" +
                             std::to_string(getpid()) + "-" + std::to_string(++made);
    const BPath temporary(FolderOf(destination).Path(), leaf.c_str());
    if (temporary.InitCheck() != B_OK || symlink(target, temporary.Path()) != 0) {
        return false;
    }
    if (rename(temporary.Path(), destination.Path()) != 0) {
        unlink(temporary.Path());
        return false;
    }
    return true;
}

bool LibTar(const char* source, const char* archive) {
    const BPath path(archive);
    // A bare name with a colon would name a file on another machine.
    const std::string leaf = path.Leaf();
    const std::string name = leaf.find(':') != leaf.npos ? "./" + leaf : Operand(leaf.c_str());
    return Run(BinTool("tar"), {"-cf", name, Operand(source)}, FolderOf(path).Path());
}

bool LibZip(const char* archive, const BPath& path, int level) {
    return Run(SearchedTool("zip"),
               {"-rq" + std::to_string(level), Operand(archive), Operand(path.Leaf())},
               FolderOf(path).Path());
}

bool LibUnzip(const char* archive) {
    const BPath path(archive);
    return Run(SearchedTool("unzip"), {"-oq", path.Path()}, FolderOf(path).Path());
}

bool LibFindEnvFile(const char* variable, const char* file, BPath& out) {
    const char* value = std::getenv(variable);
    std::istringstream folders(value ? value : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (const BPath path(folder.c_str(), file); LibExists(path.Path())) {
            out = path;
            return true;
        }
    }
    return false;
}

void LibTrash(const BPath& path, bool overwrite) {
    BPath trash;
    if (path.InitCheck() != B_OK || find_directory(B_TRASH_DIRECTORY, &trash, true) != B_OK) {
        return;
    }
    const BPath target =
        overwrite ? BPath(trash.Path(), path.Leaf()) : FirstFreeCopyName(trash, path.Leaf());
    if (LibMove(path.Path(), target.Path())) {
        WriteTrashInfo(path, target);
    }
}

void LibDuplicate(const char* path) {
    const BPath entry(path);
    if (BEntry(path).Exists()) {
        LibMove(path, FirstFreeCopyName(FolderOf(entry), entry.Leaf()).Path());
    }
}
