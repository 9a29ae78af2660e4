/*
 * Tells by device and inode whether a name still leads to a given file; a name that cannot be
 * looked up does not.
 */
#include "servers/quarry/FileIdentity.h"

#include <sys/stat.h>

std::optional<FileIdentity> FileIdentity::Of(int descriptor) {
    struct stat file {};
    if (fstat(descriptor, &file) != 0)
        return std::nullopt;
    return FileIdentity{file.st_dev, file.st_ino};
}

bool FileIdentity::IsAt(const std::string& path) const {
    struct stat file {};
    return stat(path.c_str(), &file) == 0 && file.st_dev == device && file.st_ino == inode;
}
