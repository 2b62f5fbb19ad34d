// The one header the host stand-in's files share; not part of the platform
// interface. Its files, each on one subject, and what they use of each
// other (no circle):
//   host_errors.cpp   the last error's code and the texts of the codes
//   host_process.cpp  start-up, the window, names, rights, command line, console
//   host_files.cpp    path-based file queries and changes; whole-file reads,
//                     new files, regular descriptors, streams and name lists
//                     for the files below
//   host_held.cpp     folders held open (platform_dir_*)
//   host_folders.cpp  the documents folder and the drives
//   host_temp.cpp     the private temporary directory
//   host_inf.cpp      the INF reader                       (uses host_files)
//   host_store.cpp    the INF store and its list           (uses host_inf)
//   host_devices.cpp  the devices and the driver update    (uses host_store)
//   host_system.cpp   which Windows to be, and the 64-bit helper's replies
//   host_in_use.cpp   files held by another program, file facts
//   host_uninstall.cpp the list of installed programs    (uses host_store)
// The declarations below are grouped by the file that defines them.
#ifndef CORVEXA_PLATFORM_HOST_INTERNAL_H
#define CORVEXA_PLATFORM_HOST_INTERNAL_H

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/platform.h"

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
    HOST_ERROR_DIR_NOT_EMPTY = 145,
    HOST_ERROR_INSUFFICIENT_BUFFER = 122,
    HOST_ERROR_FILENAME_EXCED_RANGE = 206,
    HOST_ERROR_DIRECTORY = 267,
    HOST_ERROR_CANT_RESOLVE_FILENAME = 1921,
    HOST_ERROR_EXPECTED_SECTION_NAME = 0xE0000000ul,
    HOST_ERROR_WRONG_INF_STYLE = 0xE0000100ul,
    HOST_ERROR_SECTION_NOT_FOUND = 0xE0000101ul,
    HOST_ERROR_LINE_NOT_FOUND = 0xE0000102ul,
    HOST_ERROR_NO_SUCH_DEVINST = 0xE000020Bul,
    HOST_ERROR_NO_CATALOG_FOR_OEM_INF = 0xE000022Ful
};

// ---- host_errors.cpp
void host_set_error(unsigned long code);
// Sets the code that matches an errno value.
void host_set_errno_error(int error);

// ---- host_files.cpp

// Writes `names` into `buffer` as a list of terminated names ended by an
// empty one, the setup services' way; with `buffer` null and `size` 0 only
// reports the size needed. 1 on success, else 0 with the error set.
int host_put_name_list(const std::vector<std::string> &names, char *buffer, unsigned size, unsigned *needed);

// The whole of a regular file (never waiting on a FIFO; INF and device files
// are small, and a larger one is none of them). 0 on failure, with the error
// set.
int host_read_file(const char *path, std::string *out);

// Keeps the open descriptor `fd` only for a regular file, that has a write
// permission bit when `writable` is asked, and gives it back blocking (it
// was opened without waiting on a FIFO). -1 on failure, `fd` closed, the
// error set.
int host_keep_regular(int fd, bool writable);

// `fd` as a stream of `mode`; null with `fd` closed and the error set.
// Passes a failure on: null for a negative `fd`.
FILE *host_stream_of(int fd, const char *mode);

// Creates `data` as a new file at `path`; never follows or replaces an
// existing name. 0 with errno kept (EEXIST when the name is taken).
int host_create_new_file(const char *path, const std::string &data, mode_t mode);

// Creates every missing level of `dir`. 0 with the error set.
int host_make_dir_levels(const std::string &dir, mode_t mode);

// `s` without its final '/'s (the root stays "/").
std::string host_strip_slashes(std::string s);

// ---- host_folders.cpp

// The drives' list from one mount table (/proc/self/mountinfo or
// /proc/mounts format): each real file system's mount point that is a
// directory, with a final '/', once, sorted. 0 when the table cannot be read.
int host_mount_points(const char *table, std::vector<std::string> *out);

// The drives: the mount points of the first of `tables` that can be read,
// and the root, which is always one (also where it is no mount point of the
// process, as in a chroot, and where no table can be read); sorted, once.
std::vector<std::string> host_drives(const char *const *tables, size_t count);

// ---- host_inf.cpp

// Reads the INF file at `path` (a path, not a bare name) and opens it in
// Windows-4 style; null with the error set.
platform_inf *host_inf_read(const char *path);

// ---- host_store.cpp

// The store directory. 0 with the error set when it cannot be named.
int host_store_dir(std::string *out);

// The regular files of `dir` whose names `keep` accepts, sorted so every
// scan sees the same order. 0 with the error set when it cannot be listed.
int host_list_names(const std::string &dir, bool (*keep)(const char *), std::vector<std::string> *names);

// Copies the INF at `path` into the store's inf/ as oemN.inf, or finds the
// copy already there; its name into `*stored`. 0 with the error set.
int host_store_inf_copy(const char *path, std::string *stored);

// ---- host_system.cpp

// 1 when told to be 64-bit Windows (the 32-bit program under WOW64).
int host_system_is_64bit(void);
// 1 when told to be 64-bit Windows 8 or later, which stages signed driver
// packages only.
int host_system_wants_signed_drivers(void);
// After a driver store or update: on a 64-bit system, records the reply the
// helper would give (from `ok` and the last error); elsewhere clears it.
void host_helper_answer(int ok);

#endif
