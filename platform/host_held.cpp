// Host stand-in for the folders the install run holds open: every level a
// descriptor opened relative to the one above with O_NOFOLLOW, every file
// created, read, renamed and removed relative to its level's descriptor.
#include "platform/platform.h"
#include "platform/host_internal.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

struct platform_dir {
    int fd;
    // Which folder it is, taken at the first platform_dir_is_entry: the
    // descriptor keeps that number its own while it is open.
    int known;
    dev_t dev;
    ino_t ino;
};

struct platform_lock {
    int fd;
    int dir_fd;
    char name[256];
};

static int fail_errno(void)
{
    host_set_errno_error(errno);
    return 0;
}

// A level's name holds no separator.
const char shared_refused_in_name[] = "/";

// Six letters or digits: 62^6 names, and a name of 240 characters still
// leaves room for its temporary in a level's 255.
const char shared_temp_letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
const size_t shared_temp_random_length = 6;

// Root's new file or folder in a folder of someone else's goes to the owner
// and group of that folder, as if they had made it: otherwise the folder's
// owner could not replace it at their next install.
static void give_folder_owner(int fd, int dir_fd)
{
    struct stat folder, own;
    if (geteuid() != 0 || fstat(dir_fd, &folder) != 0 || fstat(fd, &own) != 0) return;
    if (own.st_uid != folder.st_uid || own.st_gid != folder.st_gid) {
        if (fchown(fd, folder.st_uid, folder.st_gid) != 0) {
            // Kept as root's: a file system that takes no owners.
        }
    }
}

static platform_dir *held(int fd)
{
    platform_dir *dir = (platform_dir *)malloc(sizeof *dir);
    if (!dir) {
        close(fd);
        host_set_error(HOST_ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    dir->fd = fd;
    dir->known = 0;
    return dir;
}

platform_dir *platform_dir_open(const char *path)
{
    if (!path) {
        host_set_error(HOST_ERROR_PATH_NOT_FOUND);
        return nullptr;
    }
    // The empty path is the current folder, as relative paths below it are.
    int fd = open(path[0] ? path : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        fail_errno();
        return nullptr;
    }
    return held(fd);
}

// A link met where a level or a file should be: refused as such.
static void set_link_or_errno(int dirfd, const char *name, int error)
{
    struct stat st;
    if ((error == ELOOP || error == ENOTDIR) && fstatat(dirfd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(st.st_mode))
        host_set_error(HOST_ERROR_CANT_RESOLVE_FILENAME);
    else
        host_set_errno_error(error);
}

platform_dir *platform_dir_open_below(platform_dir *parent, const char *name, int create)
{
    if (!shared_level_and_name(parent, name)) return nullptr;
    int made = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = openat(parent->fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            if (made) give_folder_owner(fd, parent->fd);
            return held(fd);
        }
        int error = errno;
        if (error != ENOENT || !create) {
            set_link_or_errno(parent->fd, name, error);
            return nullptr;
        }
        // Made here, then opened as any level is: whatever took the name in
        // between is met by the same refusal.
        if (mkdirat(parent->fd, name, 0777) == 0)
            made = 1;
        else if (errno != EEXIST) {
            fail_errno();
            return nullptr;
        }
    }
    host_set_error(HOST_ERROR_PATH_NOT_FOUND);
    return nullptr;
}

void platform_dir_close(platform_dir *dir)
{
    if (!dir) return;
    close(dir->fd);
    free(dir);
}

int platform_dir_entry(platform_dir *dir, const char *name)
{
    struct stat st;
    if (!shared_level_and_name(dir, name)) return PLATFORM_ENTRY_NONE;
    if (fstatat(dir->fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return PLATFORM_ENTRY_NONE;
    if (S_ISLNK(st.st_mode)) return PLATFORM_ENTRY_LINK;
    if (S_ISREG(st.st_mode)) return PLATFORM_ENTRY_FILE;
    if (S_ISDIR(st.st_mode)) return PLATFORM_ENTRY_DIRECTORY;
    return PLATFORM_ENTRY_SPECIAL;
}

// The existing file `name`, opened without following a link and without
// waiting on a FIFO; -1 with errno's error kept (ENOENT when there is none).
static int open_existing(platform_dir *dir, const char *name, int flags)
{
    int fd = openat(dir->fd, name, flags | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) set_link_or_errno(dir->fd, name, errno);
    return fd;
}

FILE *platform_dir_open_for_writing(platform_dir *dir, const char *name)
{
    if (!shared_level_and_name(dir, name)) return nullptr;
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = open_existing(dir, name, O_WRONLY);
        if (fd >= 0) {
            // Truncated only once known to be a writable regular file.
            fd = host_keep_regular(fd, true);
            if (fd >= 0 && ftruncate(fd, 0) != 0) {
                host_set_errno_error(errno);
                close(fd);
                fd = -1;
            }
            return host_stream_of(fd, "wb");
        }
        if (errno != ENOENT) return nullptr;
        // A new file: no read-only rule for what we have just made.
        fd = openat(dir->fd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            give_folder_owner(fd, dir->fd);
            return host_stream_of(fd, "wb");
        }
        if (errno != EEXIST) {
            set_link_or_errno(dir->fd, name, errno);
            return nullptr;
        }
        // Someone made the name in between: look again.
    }
    host_set_error(HOST_ERROR_ACCESS_DENIED);
    return nullptr;
}

FILE *platform_dir_open_for_reading(platform_dir *dir, const char *name)
{
    if (!shared_level_and_name(dir, name)) return nullptr;
    int fd = open_existing(dir, name, O_RDONLY);
    return fd < 0 ? nullptr : host_stream_of(host_keep_regular(fd, false), "rb");
}

int platform_dir_may_replace(platform_dir *dir, const char *name)
{
    if (!shared_level_and_name(dir, name)) return 0;
    int fd = open_existing(dir, name, O_WRONLY);
    if (fd < 0 || (fd = host_keep_regular(fd, true)) < 0) return 0;
    close(fd);
    return 1;
}

FILE *platform_dir_create_temp(platform_dir *dir, const char *name, char *out, size_t size)
{
    if (!shared_level_and_name(dir, name)) return nullptr;
    if (strlen(name) + sizeof PLATFORM_TEMP_MARK + shared_temp_random_length > 256) {
        host_set_error(HOST_ERROR_FILENAME_EXCED_RANGE);
        return nullptr;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[6];
        if (getrandom(random, sizeof random, 0) != (ssize_t)sizeof random) {
            fail_errno();
            return nullptr;
        }
        if (!shared_temp_name(out, size, name, random)) return nullptr;
        // O_EXCL takes no existing name and follows no link; 0600 until the
        // finished file is given the original's access.
        int fd = openat(dir->fd, out, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            if (fchmod(fd, 0600) != 0) {
                fail_errno();
                close(fd);
                unlinkat(dir->fd, out, 0);
                return nullptr;
            }
            FILE *file = host_stream_of(fd, "wb");
            if (!file) unlinkat(dir->fd, out, 0);
            return file;
        }
        if (errno != EEXIST) {
            fail_errno();
            return nullptr;
        }
    }
    host_set_error(HOST_ERROR_FILE_EXISTS);
    return nullptr;
}

int platform_dir_take_access(platform_dir *dir, const char *like, const char *temp, FILE *file)
{
    (void)temp; // the descriptor is enough here
    if (!file) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!dir) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (like && !shared_plain_name(like)) return 0;
    if (fflush(file) != 0) return fail_errno();
    struct stat st;
    if (!like) {
        // A new file: the folder's owner, the mode a new file gets.
        if (fstat(dir->fd, &st) != 0) return fail_errno();
        mode_t mask = umask(0);
        umask(mask);
        st.st_mode = 0666 & ~mask;
        if (geteuid() != 0) st.st_uid = geteuid(), st.st_gid = getegid();
    } else if (fstatat(dir->fd, like, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return fail_errno();
    }
    if (like && !S_ISREG(st.st_mode)) {
        host_set_error(HOST_ERROR_ACCESS_DENIED);
        return 0;
    }
    int fd = fileno(file);
    struct stat own;
    if (fstat(fd, &own) != 0) return fail_errno();
    // The owner only root may give; the group any member of it. Either may
    // be refused, and the file then stays ours, as a copy by hand would.
    if (own.st_uid != st.st_uid || own.st_gid != st.st_gid) {
        if (fchown(fd, geteuid() == 0 ? st.st_uid : (uid_t)-1, st.st_gid) != 0 && geteuid() == 0)
            return fail_errno();
    }
    // Set after the owner: a change of owner clears setuid and setgid bits,
    // and none of those, nor the sticky bit, is given to a file we wrote.
    if (fchmod(fd, st.st_mode & 0777) != 0) return fail_errno();
    return 1;
}

int platform_dir_replace(platform_dir *dir, const char *from, const char *to)
{
    if (!shared_level_and_name(dir, from) || !shared_plain_name(to)) return 0;
    return renameat(dir->fd, from, dir->fd, to) == 0 ? 1 : fail_errno();
}

int platform_file_id_of(FILE *file, struct platform_file_id *id)
{
    struct stat st;
    if (!file || !id) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    id->pin = -1;
    if (fstat(fileno(file), &st) != 0) return fail_errno();
    // A descriptor of its own keeps the file, and so its number, alive.
    int pin = fcntl(fileno(file), F_DUPFD_CLOEXEC, 0);
    if (pin < 0) return fail_errno();
    id->volume = (unsigned long long)st.st_dev;
    id->index = (unsigned long long)st.st_ino;
    id->pin = pin;
    return 1;
}

void platform_file_id_release(struct platform_file_id *id)
{
    if (!id || id->pin < 0) return;
    close(id->pin);
    id->pin = -1;
}

int platform_dir_entry_id(platform_dir *dir, const char *name, struct platform_file_id *id)
{
    struct stat st;
    if (!shared_level_and_name(dir, name) || !id) return 0;
    id->pin = -1;
    if (fstatat(dir->fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return fail_errno();
    id->volume = (unsigned long long)st.st_dev;
    id->index = (unsigned long long)st.st_ino;
    return 1;
}

int platform_dir_remove(platform_dir *dir, const char *name)
{
    if (!shared_level_and_name(dir, name)) return 0;
    return unlinkat(dir->fd, name, 0) == 0 ? 1 : fail_errno();
}

int platform_dir_remove_leftovers(platform_dir *dir, const char *name)
{
    if (!dir) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (name && !shared_plain_name(name)) return 0;
    int fd = openat(dir->fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return fail_errno();
    DIR *listing = fdopendir(fd);
    if (!listing) {
        close(fd);
        return fail_errno();
    }
    int ok = 1;
    errno = 0;
    while (struct dirent *entry = readdir(listing)) {
        const char *n = entry->d_name;
        if (!shared_is_leftover(n, name)) continue;
        // A regular file only, by its name in this level: a folder or a
        // link of that name is not one of ours.
        struct stat st;
        if (fstatat(dir->fd, n, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (unlinkat(dir->fd, n, 0) != 0 && errno != ENOENT) ok = fail_errno();
        errno = 0;
    }
    closedir(listing);
    return ok;
}

// Takes the exclusive flock of `fd` without waiting. 1, or 0 with `fd`
// closed and the error set (HOST_ERROR_LOCK_VIOLATION when another holds it).
static int lock_now(int fd)
{
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return 1;
    int error = errno;
    close(fd);
    if (error == EWOULDBLOCK)
        host_set_error(HOST_ERROR_LOCK_VIOLATION);
    else
        host_set_errno_error(error);
    return 0;
}

platform_lock *platform_dir_lock(platform_dir *dir, const char *name)
{
    if (!shared_level_and_name(dir, name)) return nullptr;
    if (strlen(name) >= sizeof ((platform_lock *)nullptr)->name) {
        host_set_error(HOST_ERROR_FILENAME_EXCED_RANGE);
        return nullptr;
    }
    for (int attempt = 0; attempt < 10; ++attempt) {
        int fd = openat(dir->fd, name, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0) {
            set_link_or_errno(dir->fd, name, errno);
            return nullptr;
        }
        struct stat st;
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            close(fd);
            host_set_error(HOST_ERROR_ACCESS_DENIED);
            return nullptr;
        }
        // flock belongs to the open file, so it ends with the process however
        // that ends: a killed run leaves no lock behind.
        if (!lock_now(fd)) return nullptr;
        // The file locked must still be the one of that name: a run that
        // ended removes its lock file, and a file opened just before that
        // would lock nothing.
        struct stat named;
        if (fstatat(dir->fd, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_dev != st.st_dev ||
            named.st_ino != st.st_ino) {
            close(fd);
            continue;
        }
        platform_lock *lock = (platform_lock *)malloc(sizeof *lock);
        int dir_fd = lock ? fcntl(dir->fd, F_DUPFD_CLOEXEC, 0) : -1;
        if (!lock || dir_fd < 0) {
            free(lock);
            close(fd);
            host_set_error(HOST_ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        lock->fd = fd;
        lock->dir_fd = dir_fd;
        snprintf(lock->name, sizeof lock->name, "%s", name);
        return lock;
    }
    host_set_error(HOST_ERROR_LOCK_VIOLATION);
    return nullptr;
}

platform_lock *platform_dir_lock_folder(platform_dir *dir)
{
    if (!dir) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // An open file of its own: flock belongs to the open file, so two
    // holds of the same folder (in one process or two) exclude each other,
    // and the lock ends with the process however that ends. Nothing is
    // written into the folder.
    int fd = openat(dir->fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        fail_errno();
        return nullptr;
    }
    if (!lock_now(fd)) return nullptr;
    platform_lock *lock = (platform_lock *)malloc(sizeof *lock);
    if (!lock) {
        close(fd);
        host_set_error(HOST_ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    lock->fd = fd;
    lock->dir_fd = -1;
    lock->name[0] = '\0';
    return lock;
}

void platform_dir_unlock(platform_lock *lock)
{
    if (!lock) return;
    // Removed while still held, so no other run can hold the file of that name meanwhile.
    if (lock->dir_fd >= 0) unlinkat(lock->dir_fd, lock->name, 0);
    close(lock->fd);
    if (lock->dir_fd >= 0) close(lock->dir_fd);
    free(lock);
}

int platform_dir_hide(platform_dir *dir, const char *name)
{
    // Listings leave out a name that starts with a dot.
    return shared_level_and_name(dir, name) ? 1 : 0;
}

int platform_dir_remove_empty_folder(platform_dir *dir, const char *name)
{
    if (!shared_level_and_name(dir, name)) return 0;
    if (unlinkat(dir->fd, name, AT_REMOVEDIR) == 0) return 1;
    // A link there is named as one (unlinkat never follows it).
    set_link_or_errno(dir->fd, name, errno == ENOTDIR ? ELOOP : errno);
    return 0;
}

static void fill_info(struct platform_entry_info *info, const struct stat *st, const struct stat *folder)
{
    info->size = (unsigned long long)st->st_size;
    info->links = (unsigned long)st->st_nlink;
    info->owner_is_folders = folder && folder->st_uid == st->st_uid;
    info->volume = (unsigned long long)st->st_dev;
    info->index = (unsigned long long)st->st_ino;
}

static int kind_of(mode_t mode)
{
    if (S_ISREG(mode)) return PLATFORM_ENTRY_FILE;
    if (S_ISDIR(mode)) return PLATFORM_ENTRY_DIRECTORY;
    if (S_ISLNK(mode)) return PLATFORM_ENTRY_LINK;
    return PLATFORM_ENTRY_SPECIAL;
}

int platform_dir_open_entry(platform_dir *dir, const char *name, FILE **file, struct platform_entry_info *info)
{
    *file = nullptr;
    memset(info, 0, sizeof *info);
    if (!shared_level_and_name(dir, name)) return 0;
    int fd = openat(dir->fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st;
    if (fd < 0) {
        int error = errno;
        if (error == ENOENT) return 1; // nothing there
        // Not opened: a link (O_NOFOLLOW), or a name we may not read. What
        // is not a regular file needs no reading to be refused.
        if (fstatat(dir->fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)) {
            info->kind = kind_of(st.st_mode);
            return 1;
        }
        set_link_or_errno(dir->fd, name, error);
        return 0;
    }
    struct stat folder;
    if (fstat(fd, &st) != 0 || fstat(dir->fd, &folder) != 0) {
        int error = errno;
        close(fd);
        host_set_errno_error(error);
        return 0;
    }
    info->kind = kind_of(st.st_mode);
    if (info->kind != PLATFORM_ENTRY_FILE) {
        close(fd);
        return 1;
    }
    fill_info(info, &st, &folder);
    int status = fcntl(fd, F_GETFL);
    if (status == -1 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) {
        int error = errno;
        close(fd);
        host_set_errno_error(error);
        return 0;
    }
    *file = host_stream_of(fd, "rb");
    return *file ? 1 : 0;
}

int platform_file_identity(FILE *file, struct platform_entry_info *info)
{
    memset(info, 0, sizeof *info);
    struct stat st;
    if (!file) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (fstat(fileno(file), &st) != 0) return fail_errno();
    info->kind = kind_of(st.st_mode);
    fill_info(info, &st, nullptr);
    return 1;
}

int platform_dir_take_access_of(platform_dir *dir, const char *temp, FILE *file, FILE *from)
{
    if (!file || !from || !shared_level_and_name(dir, temp)) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (fflush(file) != 0) return fail_errno();
    struct stat st, own;
    int fd = fileno(file);
    if (fstat(fileno(from), &st) != 0 || fstat(fd, &own) != 0) return fail_errno();
    mode_t mode = st.st_mode & 0777;
    if (own.st_uid != st.st_uid || own.st_gid != st.st_gid) {
        if (fchown(fd, geteuid() == 0 ? st.st_uid : (uid_t)-1, st.st_gid) != 0) {
            if (geteuid() == 0) return fail_errno();
            // Still ours: its owner's bits only, so nobody else reads it
            // who could not read the original.
            mode &= 0700;
        }
    }
    if (fchmod(fd, mode) != 0) return fail_errno();
    return 1;
}

FILE *platform_dir_open_for_appending(platform_dir *dir, const char *name)
{
    if (!shared_level_and_name(dir, name)) return nullptr;
    int fd = openat(dir->fd, name, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        set_link_or_errno(dir->fd, name, errno);
        return nullptr;
    }
    struct stat st;
    if (fstat(fd, &st) == 0 && st.st_size == 0) give_folder_owner(fd, dir->fd);
    return host_stream_of(host_keep_regular(fd, false), "ab");
}

FILE *platform_file_open_following(const char *path)
{
    if (!path || path[0] == '\0') {
        host_set_error(HOST_ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        fail_errno();
        return nullptr;
    }
    return host_stream_of(host_keep_regular(fd, false), "rb");
}

FILE *platform_file_open_for_writing(const char *path)
{
    if (!path || path[0] == '\0') {
        host_set_error(HOST_ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    const char *slash = strrchr(path, '/');
    const char *name = slash ? slash + 1 : path;
    if (name[0] == '\0' || strcmp(name, ".") == 0 || strcmp(name, "..") == 0) {
        host_set_error(HOST_ERROR_ACCESS_DENIED);
        return nullptr;
    }
    // The levels, each relative to the one before it, none through a link.
    int fd = open(path[0] == '/' ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        fail_errno();
        return nullptr;
    }
    for (const char *at = path; slash && at < slash;) {
        const char *end = (const char *)memchr(at, '/', (size_t)(slash - at) + 1);
        size_t n = (size_t)(end - at);
        if (n >= 256) {
            close(fd);
            host_set_error(HOST_ERROR_FILENAME_EXCED_RANGE);
            return nullptr;
        }
        char level[256];
        memcpy(level, at, n);
        level[n] = '\0';
        at = end + 1;
        if (n == 0 || strcmp(level, ".") == 0) continue;
        int next = openat(fd, level, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) set_link_or_errno(fd, level, errno);
        close(fd);
        if (next < 0) return nullptr;
        fd = next;
    }
    platform_dir dir = {fd, 0, 0, 0};
    FILE *file = platform_dir_open_for_writing(&dir, name);
    close(fd);
    return file;
}

int platform_dir_keep_max(void)
{
    // Half the descriptors the process may have: the rest stay for its files,
    // the window's connection and a second folder held at the same time.
    struct rlimit limit;
    rlim_t most = 16384;
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur / 2 < most)
        most = limit.rlim_cur / 2;
    return (int)most;
}

// ---- Whether a held level is still at its name -------------------------

int platform_dir_is_entry(platform_dir *parent, const char *name, platform_dir *dir)
{
    struct stat st;
    if (!dir || !shared_level_and_name(parent, name)) return 0;
    if (!dir->known) {
        if (fstat(dir->fd, &st) != 0) return 0;
        dir->dev = st.st_dev;
        dir->ino = st.st_ino;
        dir->known = 1;
    }
    // The name itself, never what a link there points at.
    if (fstatat(parent->fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return 0;
    return S_ISDIR(st.st_mode) && st.st_dev == dir->dev && st.st_ino == dir->ino;
}

int platform_dir_is_entry_cheap(void)
{
    return 1;
}
