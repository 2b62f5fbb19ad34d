// Windows implementation of the platform interface.
//
// Each function makes the Windows call it stands for, with the arguments its
// callers rely on. Sections, in order: start-up; folders (and names outside
// the code page, by their short names); files and directories by path;
// folders held open; the window; rights (the administrator check); INF files
// and the driver store; devices; paths; errors; the command line and the
// console. Compiled only for Windows (see platform/CMakeLists.txt). Which
// Windows this is, and the driver store and update with their 64-bit
// helper, are in win32_driver.cpp.
#ifdef _WIN32

#ifndef WINVER
#define WINVER 0x0501
#endif
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0501
#endif

#include <windows.h>
#include <setupapi.h>
#include <cfgmgr32.h>
#include <newdev.h>
#include <shlobj.h>
#include <ntsecapi.h>
#include <aclapi.h>

#include <fcntl.h>
#include <io.h>
#include <stdint.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/platform.h"
#include "platform/system_text.h"

static_assert(sizeof(INFCONTEXT) <= sizeof(platform_inf_line), "INF context does not fit");
static_assert(sizeof(SP_DEVINFO_DATA) <= sizeof(platform_device), "device record does not fit");

// ---- Start-up --------------------------------------------------------------

// Windows keeps its time zone in the process already. What it would do
// unasked is put up a system dialog ("There is no disk in the drive") when
// a drive without its medium is read; the folder page shows such a drive
// as an empty list instead.
void platform_init(void)
{
    SetErrorMode(SEM_FAILCRITICALERRORS);
}

// ---- Folders, and names outside the code page ------------------------------
//
// The program keeps narrow paths in the ANSI code page, as the A-calls take
// them. A folder named with letters that code page lacks (Cyrillic on a
// Western machine) comes back from the A-calls as '?'s, which name nothing.
// Such a component is given instead by its short (8.3) name, which the
// system makes of plain ASCII and which opens the same folder; a component
// that has none cannot be named at all.

// `wide` (`length` characters) in the code page into `out` of `room` bytes,
// without a terminator; the bytes written, or -1 when a letter has no place
// there (no best-fit stand-ins: they would name another file) or it does
// not fit.
static int code_page_text(const wchar_t *wide, int length, char *out, int room)
{
    if (length == 0)
        return 0;
    if (room <= 0)
        return -1;
    BOOL lost = FALSE;
    int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, out, room, NULL, &lost);
    return n <= 0 || lost ? -1 : n;
}

// The last component of the short name of `path` (a wide path whose last
// component is the one wanted), into `out`; its length, or 0 when there is
// none (the system keeps no short names, or cannot look one up).
static int short_component(const wchar_t *path, wchar_t *out, int room)
{
    wchar_t short_path[MAX_PATH + 1];
    DWORD n = GetShortPathNameW(path, short_path, MAX_PATH + 1);
    if (n == 0 || n > MAX_PATH)
        return 0;
    const wchar_t *last = short_path;
    for (const wchar_t *c = short_path; *c; c++)
        if (*c == L'\\' || *c == L'/')
            last = c + 1;
    int length = lstrlenW(last);
    if (length == 0 || length >= room)
        return 0;
    memcpy(out, last, (length + 1) * sizeof(wchar_t));
    return length;
}

// The wide path `wide` as a narrow one into `buffer`: each component as it
// is where the code page holds it, else by its short name. 0 when a
// component has neither (PLATFORM_ERROR_NAME_NOT_IN_CODE_PAGE) or the path
// does not fit.
static int narrow_of_wide_path(const wchar_t *wide, char *buffer, size_t size)
{
    int room = size > MAX_PATH * 2 ? MAX_PATH * 2 : (int)size;
    int n = 0;
    int length = lstrlenW(wide);
    if (length > MAX_PATH) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    for (int start = 0; start < length;) {
        int end = start;
        while (end < length && wide[end] != L'\\' && wide[end] != L'/')
            end++;
        int written = code_page_text(wide + start, end - start, buffer + n, room - 1 - n);
        if (written < 0) {
            wchar_t prefix[MAX_PATH + 1];
            wchar_t name[MAX_PATH + 1];
            memcpy(prefix, wide, end * sizeof(wchar_t));
            prefix[end] = L'\0';
            int name_length = short_component(prefix, name, MAX_PATH + 1);
            written = name_length ? code_page_text(name, name_length, buffer + n, room - 1 - n) : -1;
            if (written < 0) {
                buffer[0] = '\0';
                SetLastError(PLATFORM_ERROR_NAME_NOT_IN_CODE_PAGE);
                return 0;
            }
        }
        n += written;
        if (end < length) {
            if (n + 1 >= room) {
                buffer[0] = '\0';
                SetLastError(ERROR_FILENAME_EXCED_RANGE);
                return 0;
            }
            buffer[n++] = (char)wide[end];
            end++;
        }
        start = end;
    }
    buffer[n] = '\0';
    return 1;
}

int platform_documents_folder(char *buffer, size_t size)
{
    wchar_t path[MAX_PATH];   // the room SHGetSpecialFolderPathW requires
    if (!buffer || size == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The wide call: the narrow one gives '?' for letters outside the code
    // page, a path that names nothing.
    if (!SHGetSpecialFolderPathW(NULL, path, CSIDL_PERSONAL, FALSE))
        return 0;
    // A documents folder that is not there would open the page on an
    // empty list with no way up; the page starts at the fallback instead.
    DWORD attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return 0;
    }
    char narrow[MAX_PATH * 2];
    if (!narrow_of_wide_path(path, narrow, sizeof narrow))
        return 0;
    size_t n = strlen(narrow);
    if (n + 1 > size || n >= MAX_PATH) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    memcpy(buffer, narrow, n + 1);
    return 1;
}

int platform_entry_name(const char *dir, const char *utf8_name, char *buffer, size_t size)
{
    if (!dir || !utf8_name || !buffer || size == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    buffer[0] = '\0';
    wchar_t path[MAX_PATH + 1];
    int dir_length = 0;
    if (dir[0]) {
        dir_length = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, dir, -1, path, MAX_PATH + 1);
        if (dir_length <= 0)
            return 0;
        dir_length--;   // the terminator
    }
    int name_length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8_name, -1, path + dir_length,
                                          MAX_PATH + 1 - dir_length);
    if (name_length <= 0) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    int length = dir_length + name_length - 1;
    int slash = length > dir_length && (path[length - 1] == L'/' || path[length - 1] == L'\\');
    if (slash)
        path[--length] = L'\0';
    const wchar_t *name = path + dir_length;
    int room = size > MAX_PATH * 2 ? MAX_PATH * 2 : (int)size;
    int written = code_page_text(name, length - dir_length, buffer, room - 2);
    if (written < 0) {
        wchar_t short_name[MAX_PATH + 1];
        int short_length = short_component(path, short_name, MAX_PATH + 1);
        written = short_length ? code_page_text(short_name, short_length, buffer, room - 2) : -1;
        if (written < 0) {
            buffer[0] = '\0';
            SetLastError(PLATFORM_ERROR_NAME_NOT_IN_CODE_PAGE);
            return 0;
        }
    }
    if (slash)
        buffer[written++] = '/';
    buffer[written] = '\0';
    return 1;
}

const char *platform_fallback_folder(void)
{
    return "C:/";
}

int platform_drive_list(char *buffer, unsigned size, unsigned *needed)
{
    // "C:\\<NUL>D:\\<NUL><NUL>" in drive letter order, given back with '/'.
    char drives[26 * 4 + 1];   // each letter's "X:\\" and its terminator, then the last one
    DWORD n = GetLogicalDriveStringsA(sizeof drives, drives);
    if (n == 0 || n >= sizeof drives)
        return 0;
    unsigned total = (unsigned)n + 1;
    if (needed)
        *needed = total;
    if (!buffer) {
        if (size != 0) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        return 1;
    }
    if (total > size) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    for (DWORD i = 0; i < n; i++)
        buffer[i] = drives[i] == '\\' ? '/' : drives[i];
    buffer[n] = '\0';
    return 1;
}

unsigned platform_temp_path(char *buffer, unsigned size)
{
    DWORD n = GetTempPathA(size, buffer);
    // A result as large as the room means it did not fit.
    if (n == 0 || n >= size)
        return 0;
    return (unsigned)n;
}

const char *platform_temp_fallback(void)
{
    return "C:\\";
}

int platform_link_remove(const char *)
{
    // The temporary directory of a Windows user is private to that user.
    return 1;
}

// ---- Files and directories -----------------------------------------------

int platform_path_is_directory(const char *path)
{
    if (!path || path[0] == '\0') return 0;
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}

int platform_path_opens_as_directory(const char *path)
{
    // Listing its entries is what opening a directory means here: a folder
    // whose user may not list it fails, as it would inside the install.
    if (!path || path[0] == '\0') return 0;
    char pattern[MAX_PATH + 2];
    size_t length = strlen(path);
    // "C:/" lists the drive's root; "C:/a" and "C:/a/" list a.
    const char *all = path[length - 1] == '/' || path[length - 1] == '\\' ? "*" : "\\*";
    if (length + strlen(all) + 1 > sizeof pattern) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    memcpy(pattern, path, length);
    memcpy(pattern + length, all, strlen(all) + 1);
    WIN32_FIND_DATAA found;
    HANDLE listing = FindFirstFileA(pattern, &found);
    if (listing == INVALID_HANDLE_VALUE) return 0;
    FindClose(listing);
    return 1;
}

int platform_path_opens_as_file(const char *path)
{
    // A directory does not open as a file here, so opening is the whole test.
    FILE *f = fopen(path, "r");
    if (!f) return 0;
    fclose(f);
    return 1;
}

// The attributes of `path` itself (a final separator ignored), or
// INVALID_FILE_ATTRIBUTES.
static DWORD own_attributes(const char *path)
{
    char level[MAX_PATH];
    size_t length = path ? strlen(path) : 0;
    while (length > 1 && (path[length - 1] == '/' || path[length - 1] == '\\')) --length;
    if (length == 0 || length >= sizeof level) return INVALID_FILE_ATTRIBUTES;
    memcpy(level, path, length);
    level[length] = '\0';
    return GetFileAttributesA(level);
}

// 1 for the reparse tags that make a name lead somewhere else: symbolic
// links and mount points (junctions). OneDrive placeholders, deduplicated
// and compressed files carry other tags and are the files they seem.
static int redirecting_tag(DWORD tag)
{
    return tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT;
}

// 1 when the name `path` itself is a symbolic link or a junction, asked by
// the reparse tag the directory listing gives.
static int name_redirects(const char *path)
{
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(path, &data);
    if (find == INVALID_HANDLE_VALUE) return 0;
    FindClose(find);
    return (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && redirecting_tag(data.dwReserved0);
}

int platform_path_is_link(const char *path)
{
    DWORD attributes = own_attributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return 0;
    char level[MAX_PATH];
    size_t length = strlen(path);
    while (length > 1 && (path[length - 1] == '/' || path[length - 1] == '\\')) --length;
    memcpy(level, path, length);
    level[length] = '\0';
    return name_redirects(level);
}

int platform_path_is_special(const char *)
{
    // A Windows folder holds no FIFOs or device nodes.
    return 0;
}

// Refuses a reparse point, and a read-only file when `writing`; 1 when
// `path` may be opened.
static int may_open(const char *path, int writing)
{
    DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return 1;   // the open says why
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) && name_redirects(path)) {
        SetLastError(ERROR_CANT_RESOLVE_FILENAME);
        return 0;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    }
    if (writing && (attributes & FILE_ATTRIBUTE_READONLY)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    }
    return 1;
}

// The identity of each stream made here, taken from its handle when it was
// made (the runtime's way back from a stream to its handle is not in every
// Windows the program runs on). A stream's place is taken again by the next
// stream of the same address, which the runtime gives only once the first is
// closed.
static struct {
    FILE *file;
    BY_HANDLE_FILE_INFORMATION info;
} stream_ids[64];
static unsigned stream_ids_next;

// A stream over a handle from CreateFileA; the handle is closed on failure.
static FILE *stream_of(HANDLE handle, int flags, const char *mode)
{
    if (handle == INVALID_HANDLE_VALUE) return NULL;
    BY_HANDLE_FILE_INFORMATION info;
    int known = GetFileInformationByHandle(handle, &info) ? 1 : 0;
    int fd = _open_osfhandle((intptr_t)handle, flags);
    if (fd < 0) {
        CloseHandle(handle);
        return NULL;
    }
    FILE *file = _fdopen(fd, mode);
    if (!file) {
        _close(fd);
        return NULL;
    }
    unsigned slot = stream_ids_next;
    for (unsigned i = 0; i < sizeof stream_ids / sizeof stream_ids[0]; ++i)
        if (stream_ids[i].file == file) slot = i;
    if (slot == stream_ids_next) stream_ids_next = (stream_ids_next + 1) % (sizeof stream_ids / sizeof stream_ids[0]);
    stream_ids[slot].file = known ? file : NULL;
    stream_ids[slot].info = info;
    return file;
}


int platform_file_may_replace(const char *path)
{
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES || !may_open(path, 1)) return 0;
    HANDLE handle = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                NULL, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, NULL);
    if (handle == INVALID_HANDLE_VALUE) return 0;
    CloseHandle(handle);
    return 1;
}

int platform_path_may_add(const char *path)
{
    if (!path) return 0;
    // The folder's name without its final separator ("C:/" keeps it).
    char folder[MAX_PATH];
    size_t length = strlen(path);
    if (length >= sizeof folder) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    memcpy(folder, path, length + 1);
    while (length > 1 && (folder[length - 1] == '/' || folder[length - 1] == '\\') && folder[length - 2] != ':')
        folder[--length] = '\0';
    // The system checks the access asked for when the folder opens: adding
    // a file and a subfolder, and passing through it.
    HANDLE handle = CreateFileA(length ? folder : ".", FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_TRAVERSE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (handle == INVALID_HANDLE_VALUE) return 0;
    CloseHandle(handle);
    return 1;
}

int platform_file_size(const char *path, unsigned long long *size)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return 0;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return 0;
    }
    *size = ((unsigned long long)data.nFileSizeHigh << 32) | data.nFileSizeLow;
    return 1;
}

int platform_directory_remove(const char *path)
{
    // A junction is removed by RemoveDirectory as a link, not followed; it
    // is refused here so that only a real empty folder goes.
    DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) || (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        SetLastError(ERROR_DIRECTORY);
        return 0;
    }
    return RemoveDirectoryA(path) ? 1 : 0;
}

int platform_free_space(const char *path, unsigned long long *bytes)
{
    ULARGE_INTEGER available, total, free_bytes;
    if (!GetDiskFreeSpaceExA(path, &available, &total, &free_bytes)) return 0;
    *bytes = available.QuadPart;
    return 1;
}

// The read-only attribute of `from` given to `to`.
static int copy_access(const char *from, const char *to)
{
    DWORD attributes = GetFileAttributesA(from);
    if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
    DWORD target = GetFileAttributesA(to);
    if (target == INVALID_FILE_ATTRIBUTES) return 0;
    target = (target & ~(DWORD)FILE_ATTRIBUTE_READONLY) | (attributes & FILE_ATTRIBUTE_READONLY);
    return SetFileAttributesA(to, target) ? 1 : 0;
}

// ---- Folders held open ----------------------------------------------------
//
// Each level is a directory handle opened with FILE_FLAG_OPEN_REPARSE_POINT
// (a link or junction is opened itself, then refused by its tag, read from
// the handle) and without FILE_SHARE_DELETE, so that while it is held nobody
// can rename it, delete it or put a link in its place. Windows XP has no
// call that opens a name relative to a handle, so files are opened by the
// held level's path and one name: with every level from the chosen folder
// down held, that path can lead nowhere else. Each file opened is checked
// again by its handle.

struct platform_dir {
    HANDLE handle;
    char path[MAX_PATH];   // no final separator
};

struct platform_lock {
    HANDLE handle;
};

static int plain_name(const char *name)
{
    // No separator, and no wildcard: FindFirstFile would take one as a pattern.
    if (!name || name[0] == '\0' || strpbrk(name, "/\\:*?") || strcmp(name, ".") == 0 || strcmp(name, "..") == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return 1;
}

// A held level and one plain name in it; 0 with the error set otherwise.
static int level_and_name(const platform_dir *dir, const char *name)
{
    if (!dir) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return plain_name(name);
}

// `dir`'s path, a separator and `name` into `out` (MAX_PATH); 0 when too long.
static int path_in(const platform_dir *dir, const char *name, char *out)
{
    if (snprintf(out, MAX_PATH, "%s\\%s", dir->path, name) >= MAX_PATH) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    return 1;
}

// 1 when the handle, opened with FILE_FLAG_OPEN_REPARSE_POINT, is a
// symbolic link or junction itself (a reparse point whose tag cannot be
// read counts as one).
static int handle_redirects(HANDLE handle, DWORD attributes)
{
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return 0;
    static union {
        DWORD tag;
        BYTE bytes[MAXIMUM_REPARSE_DATA_BUFFER_SIZE];
    } data;
    DWORD returned = 0;
    if (!DeviceIoControl(handle, FSCTL_GET_REPARSE_POINT, NULL, 0, &data, sizeof data, &returned, NULL) ||
        returned < sizeof(DWORD))
        return 1;
    return redirecting_tag(data.tag);
}

// Checks an opened handle: no link, a directory when `directory`, else no
// directory and, when `writable`, not read-only. 1, or 0 with the handle
// closed and the error set.
static int handle_is(HANDLE handle, int directory, int writable)
{
    BY_HANDLE_FILE_INFORMATION info;
    DWORD error = 0;
    if (!GetFileInformationByHandle(handle, &info))
        error = GetLastError();
    else if (handle_redirects(handle, info.dwFileAttributes))
        error = ERROR_CANT_RESOLVE_FILENAME;
    else if (directory && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        error = ERROR_DIRECTORY;
    else if (!directory && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        error = ERROR_ACCESS_DENIED;
    else if (!directory && writable && (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY))
        error = ERROR_ACCESS_DENIED;
    if (error == 0) return 1;
    CloseHandle(handle);
    SetLastError(error);
    return 0;
}

static platform_dir *held(HANDLE handle, const char *path)
{
    platform_dir *dir = (platform_dir *)malloc(sizeof *dir);
    if (!dir) {
        CloseHandle(handle);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return NULL;
    }
    dir->handle = handle;
    snprintf(dir->path, sizeof dir->path, "%s", path);
    return dir;
}

// A directory handle on `path` that keeps it in place: no FILE_SHARE_DELETE.
static HANDLE open_level(const char *path, DWORD flags)
{
    return CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS | flags, NULL);
}

platform_dir *platform_dir_open(const char *path)
{
    char level[MAX_PATH];
    // The empty path is the current folder, as relative paths below it are.
    char current[MAX_PATH];
    if (path && path[0] == '\0') {
        DWORD n = GetCurrentDirectoryA(sizeof current, current);
        if (n == 0 || n >= sizeof current) {
            if (n) SetLastError(ERROR_FILENAME_EXCED_RANGE);
            return NULL;
        }
        path = current;
    }
    size_t length = path ? strlen(path) : 0;
    while (length > 1 && (path[length - 1] == '/' || path[length - 1] == '\\')) --length;
    if (length == 0 || length >= sizeof level) {
        SetLastError(length ? ERROR_FILENAME_EXCED_RANGE : ERROR_PATH_NOT_FOUND);
        return NULL;
    }
    memcpy(level, path, length);
    level[length] = '\0';
    if (length == 2 && level[1] == ':') { level[2] = '\\'; level[3] = '\0'; }
    // The chosen folder is reached as its name leads: it is the user's choice.
    HANDLE handle = open_level(level, 0);
    if (handle == INVALID_HANDLE_VALUE) return NULL;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info) || !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(handle);
        SetLastError(ERROR_DIRECTORY);
        return NULL;
    }
    if (length == 3 && level[1] == ':') level[2] = '\0'; // "C:" + "\name"
    return held(handle, level);
}

platform_dir *platform_dir_open_below(platform_dir *parent, const char *name, int create)
{
    char path[MAX_PATH];
    if (!level_and_name(parent, name) || !path_in(parent, name, path)) return NULL;
    for (int attempt = 0; attempt < 2; ++attempt) {
        HANDLE handle = open_level(path, FILE_FLAG_OPEN_REPARSE_POINT);
        if (handle != INVALID_HANDLE_VALUE) {
            if (!handle_is(handle, 1, 0)) return NULL;
            return held(handle, path);
        }
        DWORD error = GetLastError();
        if ((error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) || !create) return NULL;
        if (!CreateDirectoryA(path, NULL) && GetLastError() != ERROR_ALREADY_EXISTS) return NULL;
    }
    SetLastError(ERROR_PATH_NOT_FOUND);
    return NULL;
}

void platform_dir_close(platform_dir *dir)
{
    if (!dir) return;
    CloseHandle(dir->handle);
    free(dir);
}

int platform_dir_entry(platform_dir *dir, const char *name)
{
    char path[MAX_PATH];
    if (!level_and_name(dir, name) || !path_in(dir, name, path)) return PLATFORM_ENTRY_NONE;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(path, &data);
    if (find == INVALID_HANDLE_VALUE) return PLATFORM_ENTRY_NONE;
    FindClose(find);
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && redirecting_tag(data.dwReserved0))
        return PLATFORM_ENTRY_LINK;
    return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? PLATFORM_ENTRY_DIRECTORY : PLATFORM_ENTRY_FILE;
}

// The existing file `name` of `dir`, opened itself (never through a link)
// and checked by its handle.
static HANDLE open_existing(platform_dir *dir, const char *name, DWORD access, DWORD share, int writable)
{
    char path[MAX_PATH];
    if (!level_and_name(dir, name) || !path_in(dir, name, path)) return INVALID_HANDLE_VALUE;
    HANDLE handle = CreateFileA(path, access, share, NULL, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, NULL);
    if (handle == INVALID_HANDLE_VALUE) return handle;
    if (!handle_is(handle, 0, writable)) return INVALID_HANDLE_VALUE;
    BY_HANDLE_FILE_INFORMATION first;
    if (!GetFileInformationByHandle(handle, &first) || !(first.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return handle;
    // A file that is a reparse point of another kind (a OneDrive placeholder,
    // a deduplicated file) is read through its file system's filter: opened
    // again as such, and kept only when it is the same file as the one checked.
    HANDLE again = CreateFileA(path, access, share, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    BY_HANDLE_FILE_INFORMATION second;
    int same = again != INVALID_HANDLE_VALUE && GetFileInformationByHandle(again, &second) &&
               second.dwVolumeSerialNumber == first.dwVolumeSerialNumber &&
               second.nFileIndexHigh == first.nFileIndexHigh && second.nFileIndexLow == first.nFileIndexLow;
    CloseHandle(handle);
    if (same) return again;
    if (again != INVALID_HANDLE_VALUE) CloseHandle(again);
    SetLastError(ERROR_CANT_RESOLVE_FILENAME);
    return INVALID_HANDLE_VALUE;
}

FILE *platform_dir_open_for_writing(platform_dir *dir, const char *name)
{
    char path[MAX_PATH];
    if (!level_and_name(dir, name) || !path_in(dir, name, path)) return NULL;
    for (int attempt = 0; attempt < 3; ++attempt) {
        HANDLE handle = open_existing(dir, name, GENERIC_WRITE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ, 1);
        if (handle != INVALID_HANDLE_VALUE) {
            // Emptied only once known to be a writable file of its own.
            if (!SetEndOfFile(handle)) {
                DWORD error = GetLastError();
                CloseHandle(handle);
                SetLastError(error);
                return NULL;
            }
            return stream_of(handle, _O_WRONLY | _O_BINARY, "wb");
        }
        if (GetLastError() != ERROR_FILE_NOT_FOUND) return NULL;
        // A new file is ours: no read-only rule for it.
        handle = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, NULL, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, NULL);
        if (handle != INVALID_HANDLE_VALUE) return stream_of(handle, _O_WRONLY | _O_BINARY, "wb");
        if (GetLastError() != ERROR_FILE_EXISTS) return NULL;
    }
    SetLastError(ERROR_ACCESS_DENIED);
    return NULL;
}

FILE *platform_dir_open_for_reading(platform_dir *dir, const char *name)
{
    HANDLE handle = open_existing(dir, name, GENERIC_READ, FILE_SHARE_READ, 0);
    return handle == INVALID_HANDLE_VALUE ? NULL : stream_of(handle, _O_RDONLY | _O_BINARY, "rb");
}

int platform_dir_may_replace(platform_dir *dir, const char *name)
{
    HANDLE handle = open_existing(dir, name, GENERIC_WRITE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 1);
    if (handle == INVALID_HANDLE_VALUE) return 0;
    CloseHandle(handle);
    return 1;
}

FILE *platform_dir_create_temp(platform_dir *dir, const char *name, char *out, size_t size)
{
    char path[MAX_PATH];
    if (!level_and_name(dir, name)) return NULL;
    if (strlen(name) + 18 > size) {   // ".corvexa-", eight hex digits, terminator
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return NULL;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned long random = 0;
        if (!RtlGenRandom(&random, sizeof random)) {
            SetLastError(ERROR_GEN_FAILURE);
            return NULL;
        }
        snprintf(out, size, "%s.corvexa-%08lx", name, random & 0xFFFFFFFFul);
        if (!path_in(dir, out, path)) return NULL;
        // CREATE_NEW takes no existing name, a link included; no sharing, so
        // nobody else opens it while it is written.
        HANDLE handle = CreateFileA(path, GENERIC_WRITE | FILE_READ_ATTRIBUTES | READ_CONTROL | WRITE_DAC, 0, NULL, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, NULL);
        if (handle != INVALID_HANDLE_VALUE) {
            FILE *file = stream_of(handle, _O_WRONLY | _O_BINARY, "wb");
            if (!file) DeleteFileA(path);
            return file;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) return NULL;
    }
    return NULL;
}

int platform_dir_take_access(platform_dir *dir, const char *like, const char *temp, FILE *file)
{
    // The owner and the rest of the security of the file replaced are kept by
    // platform_dir_replace (ReplaceFile); the read-only attribute is set here.
    char from[MAX_PATH], to[MAX_PATH];
    if (!file) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!level_and_name(dir, temp) || !path_in(dir, temp, to)) return 0;
    if (fflush(file) != 0) {
        SetLastError(ERROR_WRITE_FAULT);
        return 0;
    }
    if (!like) return 1; // a new file: the folder's inherited security is its own
    if (!plain_name(like) || !path_in(dir, like, from)) return 0;
    return copy_access(from, to);
}

int platform_dir_replace(platform_dir *dir, const char *from, const char *to)
{
    char source[MAX_PATH], target[MAX_PATH];
    if (!level_and_name(dir, from) || !plain_name(to) || !path_in(dir, from, source) || !path_in(dir, to, target))
        return 0;
    // ReplaceFile gives the new file the old one's owner, security and
    // attributes; with no old file there, a rename does.
    if (ReplaceFileA(target, source, NULL, REPLACEFILE_IGNORE_MERGE_ERRORS, NULL, NULL)) return 1;
    DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) return 0;
    return MoveFileExA(source, target, 0) ? 1 : 0;
}

static void id_of_information(const BY_HANDLE_FILE_INFORMATION *info, struct platform_file_id *id)
{
    id->pin = -1;
    id->volume = info->dwVolumeSerialNumber;
    id->index = ((unsigned long long)info->nFileIndexHigh << 32) | info->nFileIndexLow;
}

int platform_file_id_of(FILE *file, struct platform_file_id *id)
{
    if (!file || !id) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    id->pin = -1;
    // Nothing to hold: NTFS gives a file index again only with a new
    // sequence number in its high bits.
    for (unsigned i = 0; i < sizeof stream_ids / sizeof stream_ids[0]; ++i)
        if (stream_ids[i].file == file) {
            id_of_information(&stream_ids[i].info, id);
            return 1;
        }
    // Not a stream of this file's making.
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
}

void platform_file_id_release(struct platform_file_id *id)
{
    if (id) id->pin = -1;
}

int platform_dir_entry_id(platform_dir *dir, const char *name, struct platform_file_id *id)
{
    char path[MAX_PATH];
    if (!level_and_name(dir, name) || !path_in(dir, name, path) || !id) return 0;
    // The name itself: a link or junction is opened as what it is.
    HANDLE handle = CreateFileA(path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                NULL, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (handle == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION info;
    int ok = GetFileInformationByHandle(handle, &info) ? 1 : 0;
    DWORD error = ok ? 0 : GetLastError();
    CloseHandle(handle);
    if (!ok) {
        SetLastError(error);
        return 0;
    }
    id_of_information(&info, id);
    return 1;
}

int platform_dir_remove(platform_dir *dir, const char *name)
{
    char path[MAX_PATH];
    if (!level_and_name(dir, name) || !path_in(dir, name, path)) return 0;
    if (platform_dir_entry(dir, name) == PLATFORM_ENTRY_DIRECTORY) {
        SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    }
    return DeleteFileA(path) ? 1 : 0;
}

// 1 when `rest` is the random part platform_dir_create_temp gives, eight
// lower-case hex digits, and nothing more.
static int hex_part(const char *rest)
{
    size_t n = 0;
    while (rest[n] && ((rest[n] >= 'a' && rest[n] <= 'f') || (rest[n] >= '0' && rest[n] <= '9'))) ++n;
    return rest[n] == '\0' && n == 8;
}

int platform_dir_remove_leftovers(platform_dir *dir, const char *name)
{
    char pattern[MAX_PATH], path[MAX_PATH];
    if (!dir) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (name && !plain_name(name)) return 0;
    if (snprintf(pattern, sizeof pattern, "%s\\%s.*", dir->path, name ? name : "*") >= MAX_PATH) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(pattern, &data);
    if (find == INVALID_HANDLE_VALUE) return 1;
    size_t length = name ? strlen(name) : 0;
    int ok = 1;
    do {
        const char *n = data.cFileName;
        if (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
        int ours;
        if (name) {
            if (strncmp(n, name, length) != 0) continue;
            const char *rest = n + length;
            ours = strncmp(rest, ".corvexa-", 9) == 0 && hex_part(rest + 9);
        } else {
            const char *mark = NULL;
            for (const char *at = strstr(n, ".corvexa-"); at; at = strstr(at + 1, ".corvexa-")) mark = at;
            ours = mark && mark != n && hex_part(mark + 9);
        }
        if (ours && path_in(dir, n, path) && !DeleteFileA(path) && GetLastError() != ERROR_FILE_NOT_FOUND) ok = 0;
    } while (FindNextFileA(find, &data));
    FindClose(find);
    return ok;
}

platform_lock *platform_dir_lock(platform_dir *dir, const char *name)
{
    char path[MAX_PATH];
    if (!level_and_name(dir, name) || !path_in(dir, name, path)) return NULL;
    // Deleted when the last handle on it closes, however the process ends.
    HANDLE handle = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                NULL, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_DELETE_ON_CLOSE, NULL);
    if (handle == INVALID_HANDLE_VALUE) return NULL;
    if (!handle_is(handle, 0, 0)) return NULL;
    // The lock belongs to the handle: it ends with the process, however that ends.
    OVERLAPPED at;
    memset(&at, 0, sizeof at);
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        DWORD error = GetLastError();
        CloseHandle(handle);
        SetLastError(error == ERROR_IO_PENDING ? ERROR_LOCK_VIOLATION : error);
        return NULL;
    }
    platform_lock *lock = (platform_lock *)malloc(sizeof *lock);
    if (!lock) {
        CloseHandle(handle);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return NULL;
    }
    lock->handle = handle;
    return lock;
}

platform_lock *platform_dir_lock_folder(platform_dir *dir)
{
    if (!dir) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    // The folder by its volume and file index, which no rename or second
    // name changes; the lock file lives in this user's own temporary
    // directory, so nothing is written into the folder.
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(dir->handle, &info)) return NULL;
    char path[MAX_PATH];
    DWORD length = GetTempPathA(MAX_PATH, path);
    if (length == 0) return NULL;
    // "corvexa-lock-" + 8 + "-" + 16 hexadecimal digits and the terminator.
    if (length + 40 > MAX_PATH) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return NULL;
    }
    snprintf(path + length, MAX_PATH - length, "corvexa-lock-%08lx-%08lx%08lx",
             (unsigned long)info.dwVolumeSerialNumber, (unsigned long)info.nFileIndexHigh,
             (unsigned long)info.nFileIndexLow);
    // A folder or a link at that name is said as such, and left alone.
    DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            SetLastError(ERROR_CANT_RESOLVE_FILENAME);
            return NULL;
        }
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            SetLastError(ERROR_DIRECTORY);
            return NULL;
        }
    }
    HANDLE handle = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                NULL, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_DELETE_ON_CLOSE, NULL);
    if (handle == INVALID_HANDLE_VALUE) return NULL;
    if (!handle_is(handle, 0, 0)) return NULL;
    OVERLAPPED at;
    memset(&at, 0, sizeof at);
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        DWORD error = GetLastError();
        CloseHandle(handle);
        SetLastError(error == ERROR_IO_PENDING ? ERROR_LOCK_VIOLATION : error);
        return NULL;
    }
    platform_lock *lock = (platform_lock *)malloc(sizeof *lock);
    if (!lock) {
        CloseHandle(handle);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return NULL;
    }
    lock->handle = handle;
    return lock;
}

void platform_dir_unlock(platform_lock *lock)
{
    if (!lock) return;
    CloseHandle(lock->handle);
    free(lock);
}

int platform_dir_hide(platform_dir *dir, const char *name)
{
    char path[MAX_PATH];
    if (!level_and_name(dir, name) || !path_in(dir, name, path)) return 0;
    // A real folder only, never a link put at its name (the attribute is
    // all that would change, on the link itself).
    DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        SetLastError(ERROR_CANT_RESOLVE_FILENAME);
        return 0;
    }
    if (attributes & FILE_ATTRIBUTE_HIDDEN) return 1;
    return SetFileAttributesA(path, attributes | FILE_ATTRIBUTE_HIDDEN) ? 1 : 0;
}

typedef BOOL(WINAPI *set_file_information_function)(HANDLE, int, LPVOID, DWORD);

int platform_dir_remove_empty_folder(platform_dir *dir, const char *name)
{
    char path[MAX_PATH];
    if (!level_and_name(dir, name) || !path_in(dir, name, path)) return 0;
    // The folder itself, never what a link or junction there leads to,
    // checked by its tag and removed through the same handle while `dir`
    // (and every level above it) is held.
    HANDLE handle = CreateFileA(path, DELETE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                NULL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, NULL);
    if (handle == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info)) {
        DWORD error = GetLastError();
        CloseHandle(handle);
        SetLastError(error);
        return 0;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        CloseHandle(handle);
        SetLastError(ERROR_CANT_RESOLVE_FILENAME);
        return 0;
    }
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(handle);
        SetLastError(ERROR_DIRECTORY);
        return 0;
    }
    // FileDispositionInfo (4) through the handle, from Vista on; Windows XP
    // marks the checked folder by its name while the handle keeps it.
    set_file_information_function set_information = (set_file_information_function)(void (*)(void))GetProcAddress(
        GetModuleHandleA("kernel32.dll"), "SetFileInformationByHandle");
    BOOL removed;
    if (set_information) {
        BOOLEAN delete_it = TRUE;
        removed = set_information(handle, 4, &delete_it, sizeof delete_it);
    } else {
        removed = RemoveDirectoryA(path);
    }
    DWORD error = removed ? 0 : GetLastError();
    CloseHandle(handle);
    if (!removed) SetLastError(error);
    return removed ? 1 : 0;
}

// The owner of what `handle` is open on (READ_CONTROL), into `sid`; 0 on failure.
static int owner_of(HANDLE handle, PSID *sid, PSECURITY_DESCRIPTOR *descriptor)
{
    return GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, sid, NULL, NULL, NULL, descriptor) ==
           ERROR_SUCCESS;
}

static void fill_info(struct platform_entry_info *info, const BY_HANDLE_FILE_INFORMATION *data)
{
    info->size = ((unsigned long long)data->nFileSizeHigh << 32) | data->nFileSizeLow;
    info->links = data->nNumberOfLinks;
    info->volume = data->dwVolumeSerialNumber;
    info->index = ((unsigned long long)data->nFileIndexHigh << 32) | data->nFileIndexLow;
}

int platform_dir_open_entry(platform_dir *dir, const char *name, FILE **file, struct platform_entry_info *info)
{
    char path[MAX_PATH];
    *file = NULL;
    memset(info, 0, sizeof *info);
    if (!level_and_name(dir, name) || !path_in(dir, name, path)) return 0;
    HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                                FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (handle == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return 1;
        int kind = platform_dir_entry(dir, name);
        if (kind == PLATFORM_ENTRY_LINK || kind == PLATFORM_ENTRY_DIRECTORY) {
            info->kind = kind;
            return 1;
        }
        SetLastError(error);
        return 0;
    }
    BY_HANDLE_FILE_INFORMATION data;
    if (!GetFileInformationByHandle(handle, &data)) {
        DWORD error = GetLastError();
        CloseHandle(handle);
        SetLastError(error);
        return 0;
    }
    if (handle_redirects(handle, data.dwFileAttributes))
        info->kind = PLATFORM_ENTRY_LINK;
    else if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        info->kind = PLATFORM_ENTRY_DIRECTORY;
    else if (GetFileType(handle) != FILE_TYPE_DISK)
        info->kind = PLATFORM_ENTRY_SPECIAL;
    else
        info->kind = PLATFORM_ENTRY_FILE;
    if (info->kind != PLATFORM_ENTRY_FILE) {
        CloseHandle(handle);
        return 1;
    }
    fill_info(info, &data);
    PSID file_owner = NULL, folder_owner = NULL;
    PSECURITY_DESCRIPTOR file_security = NULL, folder_security = NULL;
    if (owner_of(handle, &file_owner, &file_security) && owner_of(dir->handle, &folder_owner, &folder_security))
        info->owner_is_folders = EqualSid(file_owner, folder_owner) ? 1 : 0;
    if (file_security) LocalFree(file_security);
    if (folder_security) LocalFree(folder_security);
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // A placeholder or deduplicated file, read through its filter.
        CloseHandle(handle);
        handle = open_existing(dir, name, GENERIC_READ, FILE_SHARE_READ, 0);
        if (handle == INVALID_HANDLE_VALUE) return 0;
    }
    *file = stream_of(handle, _O_RDONLY | _O_BINARY, "rb");
    return *file ? 1 : 0;
}

static HANDLE handle_of(FILE *file)
{
    return (HANDLE)_get_osfhandle(_fileno(file));
}

int platform_file_identity(FILE *file, struct platform_entry_info *info)
{
    memset(info, 0, sizeof *info);
    if (!file) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    BY_HANDLE_FILE_INFORMATION data;
    if (!GetFileInformationByHandle(handle_of(file), &data)) return 0;
    info->kind = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? PLATFORM_ENTRY_DIRECTORY : PLATFORM_ENTRY_FILE;
    fill_info(info, &data);
    return 1;
}

int platform_dir_take_access_of(platform_dir *dir, const char *temp, FILE *file, FILE *from)
{
    char to[MAX_PATH];
    if (!file || !from || !level_and_name(dir, temp) || !path_in(dir, temp, to)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (fflush(file) != 0) {
        SetLastError(ERROR_WRITE_FAULT);
        return 0;
    }
    // The original's access list, so that the copy is readable by nobody who
    // could not read the original; its owner where this process may give it.
    PACL dacl = NULL;
    PSID owner = NULL, group = NULL;
    PSECURITY_DESCRIPTOR security = NULL;
    if (GetSecurityInfo(handle_of(from), SE_FILE_OBJECT,
                        DACL_SECURITY_INFORMATION | OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION, &owner,
                        &group, &dacl, NULL, &security) != ERROR_SUCCESS)
        return 0;
    DWORD error = SetSecurityInfo(handle_of(file), SE_FILE_OBJECT,
                                  DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, NULL, NULL, dacl, NULL);
    SetSecurityInfo(handle_of(file), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION, owner,
                    group, NULL, NULL);
    LocalFree(security);
    if (error != ERROR_SUCCESS) {
        SetLastError(error);
        return 0;
    }
    BY_HANDLE_FILE_INFORMATION data;
    if (!GetFileInformationByHandle(handle_of(from), &data)) return 0;
    DWORD target = GetFileAttributesA(to);
    if (target == INVALID_FILE_ATTRIBUTES) return 0;
    target = (target & ~(DWORD)FILE_ATTRIBUTE_READONLY) | (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY);
    return SetFileAttributesA(to, target) ? 1 : 0;
}

FILE *platform_dir_open_for_appending(platform_dir *dir, const char *name)
{
    char path[MAX_PATH];
    if (!level_and_name(dir, name) || !path_in(dir, name, path)) return NULL;
    HANDLE handle = CreateFileA(path, FILE_APPEND_DATA | FILE_READ_ATTRIBUTES | SYNCHRONIZE, FILE_SHARE_READ, NULL,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, NULL);
    if (handle == INVALID_HANDLE_VALUE) return NULL;
    if (!handle_is(handle, 0, 0)) return NULL;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        SetLastError(ERROR_ACCESS_DENIED);
        return NULL;
    }
    return stream_of(handle, _O_WRONLY | _O_APPEND | _O_BINARY, "ab");
}

FILE *platform_file_open_for_writing(const char *path)
{
    size_t length = path ? strlen(path) : 0;
    if (length == 0 || length >= MAX_PATH) {
        SetLastError(length ? ERROR_FILENAME_EXCED_RANGE : ERROR_FILE_NOT_FOUND);
        return NULL;
    }
    char copy[MAX_PATH];
    memcpy(copy, path, length + 1);
    for (char *p = copy; *p; ++p)
        if (*p == '/') *p = '\\';
    // Where the walk starts: a drive's root, a share (\\server\share\), the
    // current drive's root, or the current folder.
    size_t start = 0;
    char root[MAX_PATH];
    if (copy[0] == '\\' && copy[1] == '\\') {
        const char *server_end = strchr(copy + 2, '\\');
        const char *share_end = server_end ? strchr(server_end + 1, '\\') : NULL;
        if (!share_end) {
            SetLastError(ERROR_PATH_NOT_FOUND);
            return NULL;
        }
        start = (size_t)(share_end - copy) + 1;
    } else if (copy[0] && copy[1] == ':') {
        start = copy[2] == '\\' ? 3 : 2;
    } else if (copy[0] == '\\') {
        start = 1;
    }
    if (start) {
        memcpy(root, copy, start);
        root[start] = '\0';
    } else {
        strcpy(root, ".");
    }
    char *name = strrchr(copy + start, '\\');
    name = name ? name + 1 : copy + start;
    if (name[0] == '\0' || strcmp(name, ".") == 0 || strcmp(name, "..") == 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return NULL;
    }
    platform_dir *dir = platform_dir_open(root);
    if (!dir) return NULL;
    for (char *at = copy + start; at < name;) {
        char *end = strchr(at, '\\');
        *end = '\0';
        if (at[0] && strcmp(at, ".") != 0) {
            platform_dir *next = platform_dir_open_below(dir, at, 0);
            if (!next) {
                DWORD error = GetLastError();
                platform_dir_close(dir);
                SetLastError(error);
                return NULL;
            }
            platform_dir_close(dir);
            dir = next;
        }
        at = end + 1;
    }
    FILE *file = platform_dir_open_for_writing(dir, name);
    DWORD error = file ? 0 : GetLastError();
    platform_dir_close(dir);
    if (!file) SetLastError(error);
    return file;
}

FILE *platform_file_open_following(const char *path)
{
    // Without FILE_FLAG_BACKUP_SEMANTICS a directory does not open; a pipe
    // or device is no disk file.
    HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, NULL);
    if (handle == INVALID_HANDLE_VALUE) return NULL;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        SetLastError(ERROR_ACCESS_DENIED);
        return NULL;
    }
    return stream_of(handle, _O_RDONLY | _O_BINARY, "rb");
}

// ---- The window ------------------------------------------------------------

int platform_window_icon_wanted(void)
{
    return 0;
}

// The icon group the executable's resources carry (ui/corvexa.rc), at the
// sizes the system draws a window's big (title bar switcher, task bar) and
// small (title bar) icon. Loaded once each and kept for the whole run, as
// the window holds on to them.
int platform_window_give_icon(void *window)
{
    if (!window)
        return 0;
    HINSTANCE self = GetModuleHandleA(NULL);
    HICON big_icon = (HICON)LoadImageA(self, "CORVEXA", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                  GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR);
    HICON small_icon = (HICON)LoadImageA(self, "CORVEXA", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                    GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR);
    if (!big_icon && !small_icon)
        return 0;
    if (big_icon)
        SendMessageA((HWND)window, WM_SETICON, ICON_BIG, (LPARAM)big_icon);
    if (small_icon)
        SendMessageA((HWND)window, WM_SETICON, ICON_SMALL, (LPARAM)small_icon);
    return 1;
}

int platform_window_exists(void *window)
{
    return window && IsWindow((HWND)window) ? 1 : 0;
}

void platform_drawing_show(void)
{
    // The drawing calls batched in this thread, then a wait that returns at
    // once: a window's drawing reaches the screen when its program waits
    // (Wine hands it to the X server then), and the work to come does not.
    GdiFlush();
    MsgWaitForMultipleObjects(0, NULL, FALSE, 0, QS_ALLINPUT);
}

// ---- Rights ----------------------------------------------------------------

// An access check of the process's own token against a private security
// descriptor that grants access to the built-in Administrators group only.
// A filtered token (an administrator not elevated) holds that group for deny
// only and fails the check.
int platform_user_is_admin(void)
{
    HANDLE token = NULL;
    HANDLE impersonation = NULL;
    PSID admins = NULL;
    PSECURITY_DESCRIPTOR descriptor = NULL;
    PACL acl = NULL;
    SID_IDENTIFIER_AUTHORITY nt_authority = {{0, 0, 0, 0, 0, 5}};
    GENERIC_MAPPING mapping;
    PRIVILEGE_SET privileges;
    DWORD privileges_length = sizeof privileges;
    DWORD granted = 0;
    BOOL status = FALSE;
    DWORD acl_size;
    int result = 0;

    if (!OpenThreadToken(GetCurrentThread(), TOKEN_DUPLICATE | TOKEN_QUERY, TRUE, &token)) {
        token = NULL;
        if (GetLastError() != ERROR_NO_TOKEN)
            goto done;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_DUPLICATE | TOKEN_QUERY, &token)) {
            token = NULL;
            goto done;
        }
    }
    if (!DuplicateToken(token, SecurityImpersonation, &impersonation)) {
        impersonation = NULL;
        goto done;
    }
    if (!AllocateAndInitializeSid(&nt_authority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS,
                                  0, 0, 0, 0, 0, 0, &admins)) {
        admins = NULL;
        goto done;
    }
    descriptor = (PSECURITY_DESCRIPTOR)LocalAlloc(LPTR, SECURITY_DESCRIPTOR_MIN_LENGTH);
    if (!descriptor)
        goto done;
    if (!InitializeSecurityDescriptor(descriptor, SECURITY_DESCRIPTOR_REVISION))
        goto done;
    acl_size = GetLengthSid(admins) + 16;
    acl = (PACL)LocalAlloc(LPTR, acl_size);
    if (!acl)
        goto done;
    if (!InitializeAcl(acl, acl_size, ACL_REVISION2))
        goto done;
    if (!AddAccessAllowedAce(acl, ACL_REVISION2, 1 | 2, admins))   // read | write
        goto done;
    if (!SetSecurityDescriptorDacl(descriptor, TRUE, acl, FALSE))
        goto done;
    SetSecurityDescriptorGroup(descriptor, admins, FALSE);
    SetSecurityDescriptorOwner(descriptor, admins, FALSE);
    if (!IsValidSecurityDescriptor(descriptor))
        goto done;
    mapping.GenericRead = 1;
    mapping.GenericWrite = 2;
    mapping.GenericExecute = 0;
    mapping.GenericAll = 3;
    if (AccessCheck(descriptor, impersonation, 1, &mapping, &privileges, &privileges_length, &granted,
                    &status) && status)
        result = 1;

done:
    if (acl)
        LocalFree(acl);
    if (descriptor)
        LocalFree(descriptor);
    if (admins)
        FreeSid(admins);
    if (impersonation)
        CloseHandle(impersonation);
    if (token)
        CloseHandle(token);
    return result;
}

// ---- INF files and the driver store -------------------------------------------

platform_inf *platform_inf_open(const char *path)
{
    HINF inf = SetupOpenInfFileA(path, NULL, INF_STYLE_WIN4, NULL);
    if (inf == INVALID_HANDLE_VALUE)
        return NULL;
    return (platform_inf *)inf;
}

int platform_inf_first_line(platform_inf *inf, const char *section, platform_inf_line *line)
{
    memset(line, 0, sizeof *line);
    return SetupFindFirstLineA((HINF)inf, section, NULL, (PINFCONTEXT)line) ? 1 : 0;
}

int platform_inf_next_line(platform_inf_line *line)
{
    return SetupFindNextLine((PINFCONTEXT)line, (PINFCONTEXT)line) ? 1 : 0;
}

int platform_inf_line_text(const platform_inf_line *line, char *buffer, unsigned size)
{
    // The context is only read; the call's prototype is not const.
    INFCONTEXT context;
    memcpy(&context, line, sizeof context);
    return SetupGetLineTextA(&context, NULL, NULL, NULL, buffer, size, NULL) ? 1 : 0;
}

void platform_inf_close(platform_inf *inf)
{
    SetupCloseInfFile((HINF)inf);
}

// The system INF directory, the system's Windows directory plus "\\inf", into
// `dir`; 0 when the Windows directory cannot be had or the name does not fit.
// A Remote Desktop user's own Windows directory holds no INF files.
static int system_inf_directory(char *dir, unsigned size)
{
    static const char inf[] = "\\inf";
    UINT n = GetSystemWindowsDirectoryA(dir, size);
    if (n == 0 || n >= size)
        return 0;
    if (n > 0 && dir[n - 1] == '\\')
        n--;
    if (n + sizeof inf > size)
        return 0;
    memcpy(dir + n, inf, sizeof inf);
    return 1;
}

// The size of the list, measured with a buffer of our own that grows until
// the list fits; 0 when it cannot be had.
static DWORD measured_list_size(const char *where)
{
    for (DWORD room = 64 * 1024; room <= 64 * 1024 * 1024; room *= 2) {
        char *probe = (char *)malloc(room);
        if (!probe)
            return 0;
        DWORD required = 0;
        BOOL ok = SetupGetInfFileListA(where, INF_STYLE_WIN4, probe, room, &required);
        free(probe);
        if (ok && required > 0 && required <= room)
            return required;
    }
    return 0;
}

int platform_inf_file_list(char *buffer, unsigned size, unsigned *needed)
{
    // Named explicitly: Windows lists the same directory for a null one, but
    // Wine returns no list at all for null.
    char dir[MAX_PATH + 8];
    const char *where = system_inf_directory(dir, sizeof dir) ? dir : NULL;
    DWORD required = 0;
    BOOL ok = SetupGetInfFileListA(where, INF_STYLE_WIN4, buffer, size, &required);
    if (ok && required == 0) {
        // A list always holds at least its final empty name, so this is
        // Wine, which reports success without a size when the buffer is
        // null or too short (Windows reports the size). Measure it instead.
        required = measured_list_size(where);
        if (required == 0) {
            ok = FALSE;
        } else if (buffer && size >= required) {
            ok = SetupGetInfFileListA(where, INF_STYLE_WIN4, buffer, size, &required);
        } else if (buffer) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            ok = FALSE;
        }
    }
    if (needed)
        *needed = (unsigned)required;
    return ok ? 1 : 0;
}

// platform_inf_store is in win32_driver.cpp, with the 64-bit helper.

// ---- Devices ---------------------------------------------------------------

platform_device_set *platform_device_set_open(void)
{
    HDEVINFO set = SetupDiGetClassDevsA(NULL, NULL, NULL, DIGCF_ALLCLASSES);
    if (set == INVALID_HANDLE_VALUE)
        return NULL;
    return (platform_device_set *)set;
}

int platform_device_at(platform_device_set *set, unsigned index, platform_device *device)
{
    SP_DEVINFO_DATA *data = (SP_DEVINFO_DATA *)device;
    memset(device, 0, sizeof *device);
    data->cbSize = sizeof(SP_DEVINFO_DATA);
    return SetupDiEnumDeviceInfo((HDEVINFO)set, index, data) ? 1 : 0;
}

int platform_device_property_read(platform_device_set *set, platform_device *device, int property,
                             void *buffer, unsigned size, unsigned *type, unsigned *length)
{
    DWORD value_type = 0;
    DWORD required = 0;
    BOOL ok = SetupDiGetDeviceRegistryPropertyA((HDEVINFO)set, (SP_DEVINFO_DATA *)device, (DWORD)property,
                                                &value_type, (PBYTE)buffer, size, &required);
    if (type)
        *type = (unsigned)value_type;
    if (length)
        *length = (unsigned)required;
    return ok ? 1 : 0;
}

int platform_device_property_write(platform_device_set *set, platform_device *device, int property,
                                 const void *data, unsigned size)
{
    return SetupDiSetDeviceRegistryPropertyA((HDEVINFO)set, (SP_DEVINFO_DATA *)device, (DWORD)property,
                                             (const BYTE *)data, size) ? 1 : 0;
}

int platform_device_status(platform_device_set *set, platform_device *device, unsigned *status)
{
    (void)set;
    if (!device || !status) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    ULONG node_status = 0;
    ULONG problem = 0;
    CONFIGRET result = CM_Get_DevNode_Status(&node_status, &problem, ((SP_DEVINFO_DATA *)device)->DevInst, 0);
    if (result != CR_SUCCESS && result != CR_NO_SUCH_DEVNODE) {
        // The configuration manager's codes are no system error codes.
        SetLastError(ERROR_GEN_FAILURE);
        return 0;
    }
    *status = (unsigned)result;
    return 1;
}

void platform_device_set_close(platform_device_set *set)
{
    SetupDiDestroyDeviceInfoList((HDEVINFO)set);
}

// platform_driver_update is in win32_driver.cpp, with the 64-bit helper.

// ---- Paths -----------------------------------------------------------------

// From one code page to another through UTF-16, since Windows has no direct
// conversion. A character the target cannot hold fails it, rather than
// becoming a '?' that names another file.
static int convert_path(UINT from, UINT to, const char *path, char *buffer, size_t size)
{
    wchar_t wide[MAX_PATH + 1];
    if (!path || !buffer || size == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    buffer[0] = '\0';
    int n = MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, path, -1, wide, MAX_PATH + 1);
    if (n <= 0)
        return 0;
    BOOL lost = FALSE;
    int room = size > 0x7fffffff ? 0x7fffffff : (int)size;
    int m = to == CP_UTF8 ? WideCharToMultiByte(to, 0, wide, -1, buffer, room, NULL, NULL)
                          : WideCharToMultiByte(to, WC_NO_BEST_FIT_CHARS, wide, -1, buffer, room, NULL, &lost);
    if (m <= 0 || lost) {
        buffer[0] = '\0';
        if (lost)
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    return 1;
}

int platform_utf8_path(const char *path, char *buffer, size_t size)
{
    return convert_path(CP_ACP, CP_UTF8, path, buffer, size);
}

int platform_narrow_path(const char *utf8, char *buffer, size_t size)
{
    return convert_path(CP_UTF8, CP_ACP, utf8, buffer, size);
}

// ---- Errors ----------------------------------------------------------------

unsigned long platform_last_error(void)
{
    return GetLastError();
}

unsigned platform_error_text(unsigned long code, char *buffer, unsigned size)
{
    if (!buffer || size == 0)
        return 0;
    buffer[0] = '\0';
    // Without IGNORE_INSERTS a text with %1 in it would read arguments that
    // are not there; with it the insert stays in the text as it is.
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, (DWORD)code, 0,
                             buffer, size, NULL);
    if (n == 0 || n >= size) {
        buffer[0] = '\0';
        return 0;
    }
    return (unsigned)tidy_system_text(buffer);
}

// ---- The command line and the console ---------------------------------------

// The system's narrow command line puts a '?' for every letter the code
// page lacks, so a folder named in Cyrillic on a Western system could not be
// given to /DIR. The line is made from the wide one instead: each path
// component the code page holds as it is, one it lacks by its short name
// (which opens the same folder); only a component with neither keeps the
// system's '?'. A path is taken to start after '=' or at the start of an
// argument, which is how the program's options carry them.
static int narrow_command_line(const wchar_t *wide, char *out, int room)
{
    wchar_t path[MAX_PATH + 1];
    int path_length = 0, n = 0, quoted = 0;
    for (int i = 0; wide[i];) {
        wchar_t c = wide[i];
        int ends_path = c == L'=' || (!quoted && (c == L' ' || c == L'\t'));
        if (c == L'"' || c == L'\\' || c == L'/' || ends_path) {
            if (n + 1 >= room)
                return 0;
            out[n++] = (char)c;
            if (c == L'"')
                quoted = !quoted;
            else if (ends_path)
                path_length = 0;
            else if (path_length < MAX_PATH)
                path[path_length++] = c;
            i++;
            continue;
        }
        int end = i;
        while (wide[end] && wide[end] != L'"' && wide[end] != L'\\' && wide[end] != L'/' && wide[end] != L'=' &&
               (quoted || (wide[end] != L' ' && wide[end] != L'\t')))
            end++;
        int written = code_page_text(wide + i, end - i, out + n, room - 1 - n);
        if (written < 0 && path_length + (end - i) <= MAX_PATH) {
            memcpy(path + path_length, wide + i, (end - i) * sizeof(wchar_t));
            path[path_length + (end - i)] = L'\0';
            wchar_t name[MAX_PATH + 1];
            int name_length = short_component(path, name, MAX_PATH + 1);
            if (name_length)
                written = code_page_text(name, name_length, out + n, room - 1 - n);
        }
        if (written < 0) {
            written = WideCharToMultiByte(CP_ACP, 0, wide + i, end - i, out + n, room - 1 - n, NULL, NULL);
            if (written <= 0)
                return 0;
        }
        n += written;
        for (int k = i; k < end && path_length < MAX_PATH; k++)
            path[path_length++] = wide[k];
        i = end;
    }
    out[n] = '\0';
    return 1;
}

const char *platform_command_line(void)
{
    // A command line holds at most 32,767 characters; each may take two
    // bytes in a double-byte code page.
    static char line[65536];
    const wchar_t *wide = GetCommandLineW();
    if (wide && narrow_command_line(wide, line, (int)sizeof line))
        return line;
    return GetCommandLineA();
}

// A handle the parent passed on (a redirection to a file or a pipe).
static int usable_handle(DWORD which)
{
    HANDLE h = GetStdHandle(which);
    return h != NULL && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

int platform_console_attach(void)
{
    if (usable_handle(STD_OUTPUT_HANDLE)) {
        // The runtime set stdout up on the handle already; stderr too, or
        // else it goes where stdout goes.
        if (!usable_handle(STD_ERROR_HANDLE))
            _dup2(_fileno(stdout), _fileno(stderr));
        return 1;
    }
    // AttachConsole is there from Windows XP on; looked up so that the
    // program also starts where it is not.
    typedef BOOL(WINAPI * attach_console_fn)(DWORD);
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    attach_console_fn attach = kernel ? (attach_console_fn)(void *)GetProcAddress(kernel, "AttachConsole") : NULL;
    if (!attach || !attach((DWORD)-1))   // ATTACH_PARENT_PROCESS
        return 0;
    if (!freopen("CONOUT$", "w", stdout))
        return 0;
    if (!usable_handle(STD_ERROR_HANDLE) || !freopen("CONOUT$", "w", stderr))
        _dup2(_fileno(stdout), _fileno(stderr));
    // The console's prompt was printed before this program's first line.
    fputs("\n", stdout);
    fflush(stdout);
    return 1;
}

void platform_message_show(const char *title, const char *text)
{
    MessageBoxA(NULL, text, title, MB_OK | MB_ICONINFORMATION);
}

void platform_user_path_separators(char *path)
{
    for (; path && *path; ++path)
        if (*path == '\\')
            *path = '/';
}

const char *platform_text_line_end(void)
{
    return "\r\n";
}

unsigned long long platform_milliseconds(void)
{
    // GetTickCount64 came after XP; the performance counter is there on all.
    LARGE_INTEGER frequency, now;
    if (!QueryPerformanceFrequency(&frequency) || frequency.QuadPart == 0 || !QueryPerformanceCounter(&now))
        return GetTickCount();
    return (unsigned long long)(now.QuadPart / frequency.QuadPart) * 1000u +
           (unsigned long long)(now.QuadPart % frequency.QuadPart) * 1000u / (unsigned long long)frequency.QuadPart;
}

#endif
