// Host stand-in for files held open by another program, and a few facts of
// files. The host has no share modes: a program that holds a file here
// takes a flock() lock on it, and a file counts as held while such a lock
// is held by another open file description (this process's own open of the
// file here never holds one, so it finds every other holder).
#include "platform/platform.h"
#include "platform/host_internal.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

int platform_file_in_use(const char *path)
{
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    struct stat st;
    int held = 0;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // An exclusive lock that cannot be had now: someone holds one.
        if (flock(fd, LOCK_EX | LOCK_NB) != 0)
            held = errno == EWOULDBLOCK;
        else
            flock(fd, LOCK_UN);
    }
    close(fd);
    return held;
}

int platform_path_is_read_only(const char *path)
{
    struct stat st;
    if (lstat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

int platform_file_modified(const char *path, long long *seconds)
{
    struct stat st;
    if (lstat(path, &st) != 0) {
        host_set_errno_error(errno);
        return 0;
    }
    if (!S_ISREG(st.st_mode)) {
        host_set_error(HOST_ERROR_INVALID_DATA);
        return 0;
    }
    *seconds = (long long)st.st_mtime;
    return 1;
}

int platform_program_path(char *buffer, size_t size)
{
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n < 0) {
        host_set_errno_error(errno);
        return 0;
    }
    if ((size_t)n + 1 > size) {
        host_set_error(HOST_ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    memcpy(buffer, path, (size_t)n);
    buffer[n] = '\0';
    return 1;
}
