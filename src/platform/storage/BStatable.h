#pragma once

#include "platform/storage/BPath.h"

#include <ctime>
#include <sys/types.h>

class BVolume;
struct stat;

/// What entries and nodes can tell about a file. A symbolic link answers for itself.
class BStatable {
public:
    virtual ~BStatable() = default;

    status_t InitCheck() const { return m_status; }

    /// Empty when unset.
    const char* Path() const { return m_path.Path(); }

    virtual status_t GetStat(struct stat* info) const;
    bool IsFile() const;
    bool IsDirectory() const;
    bool IsSymLink() const;
    status_t GetSize(off_t* size) const;
    status_t GetModificationTime(time_t* time) const;
    status_t GetAccessTime(time_t* time) const;

    /// The modification time on file systems that do not record a creation time.
    status_t GetCreationTime(time_t* time) const;
    status_t GetVolume(BVolume* volume) const;

protected:
    BStatable() = default;
    BStatable(const BStatable&) = default;
    BStatable& operator=(const BStatable&) = default;

    /// Unsets the path and keeps `status`, which it returns, as the reason.
    status_t Fail(status_t status);

    /// Points at `path`, or at the end of its chain of links. Only its folder has to exist.
    status_t Locate(const char* path, bool traverse);

private:
    BPath m_path;
    status_t m_status = B_NO_INIT;
};
