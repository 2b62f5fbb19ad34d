// Host stand-in for the file and directory services by path: what a path
// is, opening a file for writing, whether it may be replaced, its size, the
// removal of an empty directory and the free space. Below them, the helpers
// the other host files share: whole-file reads, new files, directory levels
// and the setup services' lists of names.
#include "platform/platform.h"
#include "platform/host_internal.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <string>
#include <vector>

int platform_path_is_directory(const char *path)
{
    struct stat st;
    if (!path || path[0] == '\0') return 0;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

// Each of these ends the same way: 1, or 0 with the error of errno kept.
static int host_result(int ok)
{
    if (!ok) host_set_errno_error(errno);
    return ok ? 1 : 0;
}

int host_keep_regular(int fd, bool writable)
{
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (writable && (st.st_mode & 0222) == 0)) {
        close(fd);
        host_set_error(HOST_ERROR_ACCESS_DENIED);
        return -1;
    }
    int status = fcntl(fd, F_GETFL);
    if (status == -1 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) {
        host_set_errno_error(errno);
        close(fd);
        return -1;
    }
    return fd;
}

// Opens `path` with `flags`, never blocking in the open itself (a FIFO
// without a peer would), and keeps the descriptor only for a regular file
// that, when `writing`, has a write permission bit. -1 on failure, with the
// error kept.
static int open_regular(const char *path, int flags, bool writing)
{
    int fd = open(path, flags | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        host_set_errno_error(errno);
        return -1;
    }
    return host_keep_regular(fd, writing);
}

FILE *host_stream_of(int fd, const char *mode)
{
    if (fd < 0) return nullptr;
    FILE *file = fdopen(fd, mode);
    if (!file) {
        host_set_errno_error(errno);
        close(fd);
    }
    return file;
}

int platform_path_opens_as_directory(const char *path)
{
    // Following links here: recognition only reads. O_DIRECTORY refuses
    // anything else without opening it, so a FIFO is never waited on.
    if (!path || path[0] == '\0') return 0;
    int fd = open(path, O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return host_result(0);
    close(fd);
    return 1;
}

int platform_path_opens_as_file(const char *path)
{
    // Following links here: recognition only reads.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return host_result(0);
    struct stat st;
    int ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    close(fd);
    return ok;
}

int platform_path_is_link(const char *path)
{
    char level[4096];
    size_t length = path ? strlen(path) : 0;
    while (length > 1 && path[length - 1] == '/') --length;
    if (length == 0 || length >= sizeof level) return 0;
    memcpy(level, path, length);
    level[length] = '\0';
    struct stat st;
    return lstat(level, &st) == 0 && S_ISLNK(st.st_mode) ? 1 : 0;
}

int platform_path_is_special(const char *path)
{
    struct stat st;
    if (!path || path[0] == '\0' || stat(path, &st) != 0) return 0;
    return S_ISREG(st.st_mode) || S_ISDIR(st.st_mode) ? 0 : 1;
}

int platform_file_may_replace(const char *path)
{
    int fd = open_regular(path, O_WRONLY, true);
    if (fd < 0) return 0;
    close(fd);
    return 1;
}

int platform_path_may_add(const char *path)
{
    if (!path) return 0;
    // The effective ids, as the run's own writes are checked (a read-only
    // mount refuses root too).
    return faccessat(AT_FDCWD, path[0] ? path : ".", W_OK | X_OK, AT_EACCESS) == 0 ? 1 : 0;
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

int platform_directory_remove(const char *path)
{
    // rmdir never follows a final link, but a path ending in '/' would.
    char plain[4096];
    size_t length = strlen(path);
    if (length == 0 || length >= sizeof plain) {
        host_set_error(HOST_ERROR_INVALID_DATA);
        return 0;
    }
    memcpy(plain, path, length + 1);
    while (length > 1 && plain[length - 1] == '/') plain[--length] = '\0';
    struct stat st;
    if (lstat(plain, &st) != 0) return host_result(0);
    if (!S_ISDIR(st.st_mode)) {
        host_set_error(HOST_ERROR_INVALID_DATA);
        return 0;
    }
    return host_result(rmdir(plain) == 0);
}

int platform_free_space(const char *path, unsigned long long *bytes)
{
    struct statvfs vfs;
    if (statvfs(path, &vfs) != 0) return host_result(0);
    *bytes = (unsigned long long)vfs.f_bavail * (unsigned long long)vfs.f_frsize;
    return 1;
}

// ---- Helpers of the other host files ---------------------------------------------

// INF and device files are small; anything larger is not one of them.
static const off_t max_file_size = 16 * 1024 * 1024;

int host_put_name_list(const std::vector<std::string> &names, char *buffer, unsigned size, unsigned *needed)
{
    size_t total = 1;
    for (const std::string &n : names)
        total += n.size() + 1;
    if (needed)
        *needed = (unsigned)total;
    if (!buffer) {
        if (size != 0) {
            host_set_error(HOST_ERROR_INVALID_PARAMETER);
            return 0;
        }
        return 1;
    }
    if (total > size) {
        host_set_error(HOST_ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    char *p = buffer;
    for (const std::string &n : names) {
        memcpy(p, n.c_str(), n.size() + 1);
        p += n.size() + 1;
    }
    *p = '\0';
    return 1;
}

int host_read_file(const char *path, std::string *out)
{
    // Not blocking in the open: a FIFO put in a file's place is refused
    // below rather than waited on. Reads of a regular file never block.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        host_set_errno_error(errno);
        return 0;
    }
    struct stat st;
    int ok = 0;
    if (fstat(fd, &st) != 0) {
        host_set_errno_error(errno);
    } else if (!S_ISREG(st.st_mode)) {
        host_set_error(HOST_ERROR_ACCESS_DENIED);
    } else if (st.st_size > max_file_size) {
        host_set_error(HOST_ERROR_INVALID_DATA);
    } else {
        out->assign((size_t)st.st_size, '\0');
        size_t done = 0;
        ok = 1;
        while (done < out->size()) {
            ssize_t n = read(fd, &(*out)[done], out->size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                host_set_errno_error(errno);
                ok = 0;
                break;
            }
            if (n == 0)
                break;
            done += (size_t)n;
        }
        out->resize(done);
    }
    close(fd);
    return ok;
}


// Creates `data` as a new file at `path`; never follows or replaces an
// existing name. 0 with EEXIST in errno when the name is taken.
int host_create_new_file(const char *path, const std::string &data, mode_t mode)
{
    int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return 0;
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            int saved = errno ? errno : ENOSPC;
            close(fd);
            unlink(path);
            errno = saved;
            return 0;
        }
        done += (size_t)n;
    }
    if (close(fd) != 0) {
        int saved = errno;
        unlink(path);
        errno = saved;
        return 0;
    }
    return 1;
}

// Creates every missing level of `dir`.
int host_make_dir_levels(const std::string &dir, mode_t mode)
{
    for (size_t i = 1; i <= dir.size(); i++) {
        if (i < dir.size() && dir[i] != '/')
            continue;
        std::string level = dir.substr(0, i);
        if (mkdir(level.c_str(), mode) != 0 && errno != EEXIST) {
            host_set_errno_error(errno);
            return 0;
        }
    }
    struct stat st;
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        host_set_error(HOST_ERROR_PATH_NOT_FOUND);
        return 0;
    }
    return 1;
}

std::string host_strip_slashes(std::string s)
{
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

