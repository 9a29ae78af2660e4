#include "foundation/files/LibFile.h"

#include "foundation/text/LibString.h"
#include "platform/app/BApplication.h"
#include "platform/app/BMessage.h"
#include "platform/app/BRoster.h"
#include "platform/device/OutsidePrograms.h"
#include "platform/storage/BDirectory.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/BNodeInfo.h"
#include "platform/storage/FileTypes.h"
#include "platform/storage/FindDirectory.h"
#include "platform/storage/InstalledPrograms.h"

#include <atomic>
#include <unistd.h>

namespace {

constexpr mode_t kFolderMode = 0775;
constexpr uint64 kLastUniqueNumber = 10000;

const char* KindWord(std::string_view type, const entry_ref& ref) {
    if (type == kFolderType) {
        return "Folder";
    }
    if (type == kProgramType) {
        return "Be Application";
    }
    return BEntry(&ref).IsSymLink() ? "Symbolic Link" : "Unknown";
}

bool AskFileManager(uint32 command, const char* path) {
    if (!LibExists(path)) {
        return false;
    }
    entry_ref ref;
    LibGetEntryRef(path, ref);
    BMessage request(command);
    request.AddRef("refs", &ref);
    BMessenger(kFileManagerSignature).SendMessage(&request);
    return true;
}

} // namespace

bool LibExists(const char* path) {
    return BEntry(path, true).Exists();
}

bool Libmkdir(const char* path) {
    return !LibExists(path) && create_directory(path, kFolderMode) == B_OK;
}

int LibChangeDirectory(const char* path) {
    return chdir(path ? path : "") == 0 ? B_OK : LastSystemError();
}

void LibGetWorkingDirectory(BPath& out) {
    InstalledPrograms::Running().GetParent(&out);
}

bool LibGetSettingsPath(LibString& out) {
    BPath path;
    const status_t status = find_directory(B_USER_SETTINGS_DIRECTORY, &path);
    out = path.Path();
    return status == B_OK;
}

bool LibGetSettingsPath(char* buffer, int length) {
    LibString path;
    const bool found = LibGetSettingsPath(path);
    CopyToBuffer(buffer, length > 0 ? length : 0, path);
    return found;
}

bool LibGetEntryRef(const char* path, entry_ref& ref) {
    return get_ref_for_path(path, &ref) == B_OK;
}

bool LibGetFullPath(const entry_ref& ref, LibString& out) {
    const BEntry entry(&ref);
    out = entry.Path();
    return entry.InitCheck() == B_OK;
}

bool LibGetFullPath(const entry_ref& ref, BPath& out) {
    return BEntry(&ref).GetPath(&out) == B_OK;
}

entry_ref LibGetParentRef(const entry_ref& ref) {
    BEntry parent;
    BEntry(&ref).GetParent(&parent);
    return entry_ref(parent.Path());
}

void LibGetPath(const entry_ref& ref, const char* name, BPath& out) {
    out.SetTo(BEntry(&ref).Path(), name);
}

void LibGetChildName(const char* path, char* out) {
    CopyToBuffer(out, B_FILE_NAME_LENGTH, BPath(path).Leaf());
}

void LibGetParentPath(const char* path, LibString& out) {
    BPath parent;
    BPath(path).GetParent(&parent);
    out = parent.Path();
}

int32 LibGetFilePath(const BMessage* reply, BPath& out) {
    entry_ref folder;
    reply->FindRef("directory", &folder);
    LibString name = reply->FindString("name");
    name.StripLeadingSpaces();
    name.StripTrailingSpaces();
    LibGetPath(folder, name, out);
    return name.Length();
}

void LibUniqueName(BPath& path, const char* prefix) {
    static std::atomic<uint64> calls;
    if (path.InitCheck() != B_OK) {
        find_directory(B_COMMON_TEMP_DIRECTORY, &path);
    }
    LibString leaf = prefix;
    leaf += calls++ % kLastUniqueNumber + 1;
    leaf += getpid();
    leaf += std::time(nullptr);
    path.Append(leaf);
}

void LibGetMimeType(const entry_ref& ref, char* type, bool kind) {
    const std::string found = FileTypeOf(ref.Path());
    CopyToBuffer(type, B_MIME_TYPE_LENGTH, kind ? KindWord(found, ref) : found.c_str());
}

void LibSetMimeType(const char* path, const char* type) {
    BNode node(path);
    BNodeInfo(&node).SetType(type);
}

void LibSetFileType(const char* path, const char* type, const char* app) {
    app_info running;
    if (!app && be_app && be_app->GetAppInfo(&running) == B_OK) {
        app = running.signature.c_str();
    }
    BNode node(path);
    BNodeInfo info(&node);
    info.SetType(type);
    info.SetPreferredApp(app);
}

bool LibInfoEntry(const char* path) {
    return AskFileManager(kShowEntryInfo, path);
}

bool LibOpenEntry(const char* path) {
    return AskFileManager(B_REFS_RECEIVED, path);
}

uint32 LibEntrySize(const char* path, bool attributes) {
    const BNode node(path);
    off_t size = 0;
    if (node.GetSize(&size) != B_OK) {
        return 0;
    }
    if (attributes) {
        for (const std::string& name : node.AttrNames()) {
            attr_info info;
            node.GetAttrInfo(name.c_str(), &info);
            size += info.size;
        }
    }
    if (node.IsDirectory()) {
        for (const std::string& name : BDirectory(path).EntryNames()) {
            size += LibEntrySize(BPath(path, name.c_str()).Path(), attributes);
        }
    }
    return static_cast<uint32>(size);
}
