// Host stand-in for the runtime's file and directory services: attribute
// queries, one-level directory creation, deletion, rename over, size and
// access rights. Failures leave an error code for platform_last_error().
#include "platform/platform.h"
#include "platform/host_internal.h"

#include <errno.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

int platform_is_directory(const char *path)
{
    struct stat st;
    if (!path || path[0] == '\0') return 0;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

int platform_opens_as_file(const char *path)
{
    FILE *f = fopen(path, "r");
    if (!f) return 0;
    struct stat st;
    int ok = fstat(fileno(f), &st) == 0 && !S_ISDIR(st.st_mode);
    fclose(f);
    return ok;
}

// Each of these ends the same way: 1, or 0 with the error of errno kept.
static int host_result(int ok)
{
    if (!ok) host_set_errno_error(errno);
    return ok ? 1 : 0;
}

int platform_make_directory(const char *path)
{
    return host_result(mkdir(path, 0777) == 0);
}

int platform_remove_file(const char *path)
{
    return host_result(unlink(path) == 0);
}

int platform_replace_file(const char *from, const char *to)
{
    return host_result(rename(from, to) == 0);
}

int platform_file_size(const char *path, unsigned long long *size)
{
    struct stat st;
    if (stat(path, &st) != 0) return host_result(0);
    // Only a regular file has a size to read; anything else is no file here.
    if (!S_ISREG(st.st_mode) || st.st_size < 0) {
        host_set_error(HOST_ERROR_INVALID_DATA);
        return 0;
    }
    *size = (unsigned long long)st.st_size;
    return 1;
}

int platform_copy_access(const char *from, const char *to)
{
    struct stat st;
    if (stat(from, &st) != 0) return host_result(0);
    return host_result(chmod(to, st.st_mode & 0777) == 0);
}
