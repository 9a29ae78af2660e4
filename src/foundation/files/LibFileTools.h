#pragma once

#include "platform/storage/BPath.h"

// File operations done by the command-line tools, which are waited for. Each is true when its
// tool is there and succeeds. No character of a path has a special meaning.

/// Copies a file or tree with its attributes and type. An existing folder `to` receives it.
bool LibCopy(const char* from, const char* to);

/// Between volumes the source is deleted only after it has been copied whole.
bool LibMove(const char* from, const char* to);

/// Removes a file or a whole tree. A missing path is no failure.
bool LibUnlink(const char* path);

/// Sets the file type again from name and content.
void Libmimeset(const char* path);

/// Replaces an existing link. An existing folder `link` receives one under the target's name.
bool LibSymLink(const char* target, const char* link);

/// A relative `source` starts at the archive's folder.
bool LibTar(const char* source, const char* archive);

/// Stores the entry under its leaf name. A relative `archive` starts at the entry's folder, and
/// the tool adds ".zip" to an archive name without a dot.
bool LibZip(const char* archive, const BPath& path, int level);

/// Extracts into the archive's folder.
bool LibUnzip(const char* archive);

/// Looks for `file` in the folders that an environment variable lists.
bool LibFindEnvFile(const char* variable, const char* file, BPath& out);

void LibTrash(const BPath& path, bool overwrite = false);

/// *Renames* the entry to its first free " copy" name.
void LibDuplicate(const char* path);
