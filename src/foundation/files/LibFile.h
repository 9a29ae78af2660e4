#pragma once

#include "platform/storage/BPath.h"
#include "platform/storage/entry_ref.h"

class BMessage;
class LibString;

// Paths, folders and file types. A symbolic link is not followed unless a function says so.

/// Follows a link, so one whose target is gone does not exist.
bool LibExists(const char* path);

/// Creates the folder with its parents. False when that fails, and when the path already exists.
bool Libmkdir(const char* path);

/// 0 on success. Changes the working directory of the whole process.
int LibChangeDirectory(const char* path);

/// The folder of the running executable, not the process's working directory.
void LibGetWorkingDirectory(BPath& out);
bool LibGetSettingsPath(LibString& out);
bool LibGetSettingsPath(char* buffer, int length);

/// False, with `ref` untouched, when the path's folder is missing. The leaf may be.
bool LibGetEntryRef(const char* path, entry_ref& ref);

/// False, with `out` empty, when the entry's folder is gone.
bool LibGetFullPath(const entry_ref& ref, LibString& out);
bool LibGetFullPath(const entry_ref& ref, BPath& out);
entry_ref LibGetParentRef(const entry_ref& ref);
void LibGetPath(const entry_ref& ref, const char* name, BPath& out);

/// `out` holds B_FILE_NAME_LENGTH bytes.
void LibGetChildName(const char* path, char* out);
void LibGetParentPath(const char* path, LibString& out);

/// The path that a save panel's reply names. Returns the *length* of its "name" without outer
/// spaces, not a status; 0, with only the folder in `out`, when there is none.
int32 LibGetFilePath(const BMessage* reply, BPath& out);

/// Appends a fresh leaf to `path`, or to the user's private temporary folder when `path` is unset.
/// Creates nothing.
void LibUniqueName(BPath& path, const char* prefix);

/// `type` holds B_MIME_TYPE_LENGTH bytes, and is empty for a missing entry.
/// With `kind` it receives a word such as "Folder" instead.
void LibGetMimeType(const entry_ref& ref, char* type, bool kind = false);
void LibSetMimeType(const char* path, const char* type);

/// Also sets the preferred application; null is the running one.
void LibSetFileType(const char* path, const char* type, const char* app = nullptr);

/// Ask the file manager to show or open the entry. False only when it does not exist.
bool LibInfoEntry(const char* path);
bool LibOpenEntry(const char* path);

/// The size of a file or of a folder with all below it, modulo 2^32.
uint32 LibEntrySize(const char* path, bool attributes = false);
