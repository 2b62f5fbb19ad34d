// Host stand-in: the error code of the last failure and the texts for the
// codes. The codes are Windows' own numbers for the same failures, so the
// messages a user reads and the tests that check them are one on both
// systems; the texts are our own.
#include "platform/platform.h"
#include "platform/host_internal.h"

#include <errno.h>
#include <string.h>

// ---- Errors ----------------------------------------------------------------

// One for each thread, as Windows keeps it: the presence scan's threads
// fail on files of their own.
static thread_local unsigned long last_error;

void host_set_error(unsigned long code)
{
    // Nothing in this file resets the code on success, so it keeps its value until the next
    // failure overwrites it.
    last_error = code;
}

void shared_set_error(unsigned long code)
{
    last_error = code;
}

void host_set_errno_error(int error)
{
    switch (error) {
    case ENOENT: last_error = HOST_ERROR_FILE_NOT_FOUND; break;
    case ENOTDIR: last_error = HOST_ERROR_PATH_NOT_FOUND; break;
    case EACCES: case EPERM: case EROFS: case EISDIR: last_error = HOST_ERROR_ACCESS_DENIED; break;
    case ENOMEM: last_error = HOST_ERROR_NOT_ENOUGH_MEMORY; break;
    case EEXIST: last_error = HOST_ERROR_FILE_EXISTS; break;
    case ENOSPC: case EDQUOT: case EFBIG: last_error = HOST_ERROR_DISK_FULL; break;
    case ENAMETOOLONG: last_error = HOST_ERROR_FILENAME_EXCED_RANGE; break;
    case ELOOP: last_error = HOST_ERROR_CANT_RESOLVE_FILENAME; break;
    case ENOTEMPTY: last_error = HOST_ERROR_DIR_NOT_EMPTY; break;
    default: last_error = HOST_ERROR_GEN_FAILURE; break;
    }
}

// Meaningful only right after a call that reports failure through it; some checks, such as
// platform_path_is_directory, return 0 without setting a code.
unsigned long platform_last_error(void)
{
    return last_error;
}

unsigned platform_error_text(unsigned long code, char *buffer, unsigned size)
{
    static const struct {
        unsigned long code;
        const char *text;
    } texts[] = {
        {HOST_ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
        {HOST_ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
        {HOST_ERROR_ACCESS_DENIED, "Access is denied."},
        {HOST_ERROR_NOT_ENOUGH_MEMORY, "Not enough memory resources are available to process this command."},
        {HOST_ERROR_INVALID_DATA, "The data is invalid."},
        {HOST_ERROR_GEN_FAILURE, "A device attached to the system is not functioning."},
        {HOST_ERROR_LOCK_VIOLATION, "The process cannot access the file because another process has locked a portion of the file."},
        {HOST_ERROR_FILE_EXISTS, "The file exists."},
        {HOST_ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
        {HOST_ERROR_DISK_FULL, "There is not enough space on the disk."},
        {HOST_ERROR_DIR_NOT_EMPTY, "The directory is not empty."},
        {HOST_ERROR_INSUFFICIENT_BUFFER, "The data area passed to a system call is too small."},
        {HOST_ERROR_FILENAME_EXCED_RANGE, "The filename or extension is too long."},
        {HOST_ERROR_DIRECTORY, "The directory name is invalid."},
        {HOST_ERROR_CANT_RESOLVE_FILENAME, "The name of the file cannot be resolved by the system."},
        {HOST_ERROR_EXPECTED_SECTION_NAME, "The INF has a line before its first section."},
        {HOST_ERROR_WRONG_INF_STYLE, "The style of the INF is invalid for this operation."},
        {HOST_ERROR_SECTION_NOT_FOUND, "The INF has no section of that name."},
        {HOST_ERROR_LINE_NOT_FOUND, "The INF section has no such line."},
        {HOST_ERROR_NO_SUCH_DEVINST, "The device instance does not exist."},
        // Windows' own FormatMessage has no text for this setup code either:
        // the driver's table of errors gives it one.
    };
    if (!buffer || size == 0)
        return 0;
    buffer[0] = '\0';
    for (const auto &t : texts) {
        if (t.code != code)
            continue;
        size_t n = strlen(t.text);
        if (n + 1 > size)
            return 0;
        memcpy(buffer, t.text, n + 1);
        return (unsigned)n;
    }
    return 0;
}
