/*
 * One table links statuses, `errno` values and texts, and both lookups walk it from the top and
 * take the first match. The order of rows therefore matters wherever a status or an `errno` value
 * occurs twice.
 */
#include "platform/support/StatusText.h"

#include <cerrno>

namespace {

// For statuses that no `errno` value stands for: real ones are positive, so they never find such a
// row.
constexpr int kNoErrno = -1;

struct StatusEntry {
    status_t status;
    int error;
    const char* text;
};

// `B_DEVICE_FULL` has two rows so that a full disk and a used-up quota both lead to it; its text
// comes from the first.
constexpr StatusEntry kStatuses[] = {
    {B_OK, 0, "No error"},
    {B_NO_MEMORY, ENOMEM, "Out of memory"},
    {B_IO_ERROR, EIO, "Input/output error"},
    {B_PERMISSION_DENIED, EACCES, "Permission denied"},
    {B_BAD_INDEX, kNoErrno, "Index out of range"},
    {B_BAD_TYPE, kNoErrno, "Wrong type"},
    {B_BAD_VALUE, EINVAL, "Invalid argument"},
    {B_BAD_DATA, kNoErrno, "Damaged data"},
    {B_NAME_NOT_FOUND, kNoErrno, "Name not found"},
    {B_TIMED_OUT, ETIMEDOUT, "Timed out"},
    {B_WOULD_BLOCK, EAGAIN, "Not ready"},
    {B_CANCELED, ECANCELED, "Cancelled"},
    {B_NO_INIT, EBADF, "Not initialised"},
    {B_BUSY, EBUSY, "Busy"},
    {B_NOT_ALLOWED, EPERM, "Operation not permitted"},
    {B_BAD_PORT_ID, EPIPE, "The receiver is not running"},
    {B_BAD_HANDLER, kNoErrno, "No such handler"},
    {B_BAD_THREAD_ID, ESRCH, "No such thread"},
    {B_ALREADY_RUNNING, kNoErrno, "Already running"},
    {B_LAUNCH_FAILED, ENOEXEC, "The program could not be started"},
    {B_ENTRY_NOT_FOUND, ENOENT, "No such file or folder"},
    {B_FILE_EXISTS, EEXIST, "The file exists"},
    {B_NAME_TOO_LONG, ENAMETOOLONG, "The name is too long"},
    {B_NOT_A_DIRECTORY, ENOTDIR, "Not a folder"},
    {B_IS_A_DIRECTORY, EISDIR, "Is a folder"},
    {B_DEVICE_FULL, ENOSPC, "No space left on device"},
    {B_DEVICE_FULL, EDQUOT, "No space left on device"},
    {B_READ_ONLY_DEVICE, EROFS, "Read-only file system"},
};

} // namespace

status_t StatusFromErrno(int error) {
    for (const StatusEntry& entry : kStatuses) {
        if (entry.error == error)
            return entry.status;
    }
    return B_ERROR;
}

// The text is a literal: it lasts as long as the program and must not be freed. A status without a
// row gets the general text.
const char* StatusText(status_t status) {
    for (const StatusEntry& entry : kStatuses) {
        if (entry.status == status)
            return entry.text;
    }
    return "General error";
}
