// Shared by the host stand-in's files (host.cpp, host_inf.cpp,
// host_folders.cpp); not part of the platform interface.
#ifndef CORVEXA_PLATFORM_HOST_INTERNAL_H
#define CORVEXA_PLATFORM_HOST_INTERNAL_H

#include <string>
#include <vector>

// Error codes, with the numbers Windows gives the same failures.
enum : unsigned long {
    HOST_ERROR_FILE_NOT_FOUND = 2,
    HOST_ERROR_PATH_NOT_FOUND = 3,
    HOST_ERROR_ACCESS_DENIED = 5,
    HOST_ERROR_NOT_ENOUGH_MEMORY = 8,
    HOST_ERROR_INVALID_DATA = 13,
    HOST_ERROR_GEN_FAILURE = 31,
    HOST_ERROR_LOCK_VIOLATION = 33,
    HOST_ERROR_FILE_EXISTS = 80,
    HOST_ERROR_INVALID_PARAMETER = 87,
    HOST_ERROR_DISK_FULL = 112,
    HOST_ERROR_INSUFFICIENT_BUFFER = 122,
    HOST_ERROR_FILENAME_EXCED_RANGE = 206,
    HOST_ERROR_DIRECTORY = 267,
    HOST_ERROR_CANT_RESOLVE_FILENAME = 1921,
    HOST_ERROR_EXPECTED_SECTION_NAME = 0xE0000000ul,
    HOST_ERROR_WRONG_INF_STYLE = 0xE0000100ul,
    HOST_ERROR_SECTION_NOT_FOUND = 0xE0000101ul,
    HOST_ERROR_LINE_NOT_FOUND = 0xE0000102ul,
    HOST_ERROR_NO_SUCH_DEVINST = 0xE000020Bul
};

void host_set_error(unsigned long code);
// Sets the code that matches an errno value.
void host_set_errno_error(int error);

// <store>/<sub>/<name> into `out`. 0 when the store cannot be named or the
// path does not fit.
int host_store_path(const char *sub, const char *name, char *out, unsigned size);

// Writes `names` into `buffer` as a list of terminated names ended by an
// empty one, the setup services' way; with `buffer` null and `size` 0 only
// reports the size needed. 1 on success, else 0 with the error set.
int host_put_name_list(const std::vector<std::string> &names, char *buffer, unsigned size, unsigned *needed);

// The whole of a regular file. 0 on failure, with the error set.
int host_read_file(const char *path, std::string *out);

// 1 when the file opens in Windows-4 style.
int host_inf_is_win4(const char *path);

// The drives' list from one mount table (/proc/self/mountinfo or
// /proc/mounts format): each real file system's mount point that is a
// directory, with a final '/', once, sorted. 0 when the table cannot be read.
int host_mount_points(const char *table, std::vector<std::string> *out);

// The drives: the mount points of the first of `tables` that can be read,
// and the root, which is always one (also where it is no mount point of the
// process, as in a chroot, and where no table can be read); sorted, once.
std::vector<std::string> host_drives(const char *const *tables, size_t count);

#endif
