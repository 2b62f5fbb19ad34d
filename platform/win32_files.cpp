// Windows implementation of the platform interface.
// What a path is and the few changes by path: directories, files, links
// (symbolic links and junctions), free space.
// Compiled only for Windows (see platform/CMakeLists.txt; win32_internal.h
// lists the files of this implementation).
#ifdef _WIN32

#include "platform/win32_internal.h"

#include <winternl.h>

#include <fcntl.h>
#include <io.h>
#include <stdint.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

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
int win32_redirecting_tag(DWORD tag)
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
    return (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && win32_redirecting_tag(data.dwReserved0);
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
    HANDLE handle;
    BY_HANDLE_FILE_INFORMATION info;
} stream_ids[64];
static unsigned stream_ids_next;

// The system's own calls under the Win32 ones (ntdll, in every Windows the
// program runs on): the file classes that GetFileInformationByHandle reads,
// opens relative to a held folder's handle, renames within one.
namespace {

struct basic_information {
    LARGE_INTEGER creation, last_access, last_write, change;
    ULONG attributes;
};

struct standard_information {
    LARGE_INTEGER allocation, end_of_file;
    ULONG links;
    BOOLEAN delete_pending, directory;
};

struct rename_information {
    BOOLEAN replace;
    HANDLE root;
    ULONG length;
    WCHAR name[MAX_PATH];
};

typedef LONG(WINAPI *query_information_function)(HANDLE, IO_STATUS_BLOCK *, void *, ULONG, int);
typedef LONG(WINAPI *set_information_function)(HANDLE, IO_STATUS_BLOCK *, void *, ULONG, int);
typedef LONG(WINAPI *create_file_function)(HANDLE *, ACCESS_MASK, OBJECT_ATTRIBUTES *, IO_STATUS_BLOCK *, LARGE_INTEGER *,
                                           ULONG, ULONG, ULONG, ULONG, void *, ULONG);
typedef ULONG(WINAPI *status_to_error_function)(LONG);

enum {
    file_basic_information = 4,
    file_standard_information = 5,
    file_internal_information = 6,
    file_rename_information = 10,
    file_disposition_information = 13,
};

struct system_calls {
    query_information_function query;
    set_information_function set;
    create_file_function create;
    status_to_error_function to_error;
};

// The calls, or null when one is missing. Looked up once; threads that
// meet the first lookup at once each make it, with the same result, and
// the flag is set (a full barrier) only once the calls are in place.
const system_calls *system_calls_of()
{
    static system_calls calls;
    static volatile LONG looked;
    if (!looked) {
        system_calls found = {NULL, NULL, NULL, NULL};
        HMODULE ntdll = GetModuleHandleA("ntdll.dll");
        if (ntdll) {
            found.query = (query_information_function)(void (*)(void))GetProcAddress(ntdll, "NtQueryInformationFile");
            found.set = (set_information_function)(void (*)(void))GetProcAddress(ntdll, "NtSetInformationFile");
            found.create = (create_file_function)(void (*)(void))GetProcAddress(ntdll, "NtCreateFile");
            found.to_error = (status_to_error_function)(void (*)(void))GetProcAddress(ntdll, "RtlNtStatusToDosError");
        }
        calls = found;
        InterlockedExchange(&looked, 1);
    }
    return calls.query && calls.set && calls.create && calls.to_error ? &calls : NULL;
}

FILETIME filetime_of(LARGE_INTEGER time)
{
    FILETIME out;
    out.dwLowDateTime = time.LowPart;
    out.dwHighDateTime = (DWORD)time.HighPart;
    return out;
}

// `name` in UTF-16 as the A calls convert it, into `out` (MAX_PATH); its
// length in characters, or -1.
int wide_name(const char *name, WCHAR *out)
{
    int length = MultiByteToWideChar(AreFileApisANSI() ? CP_ACP : CP_OEMCP, 0, name, -1, out, MAX_PATH);
    if (length <= 1) {
        SetLastError(ERROR_INVALID_NAME);
        return -1;
    }
    return length - 1;
}

} // namespace

int win32_file_information(HANDLE handle, DWORD volume, BY_HANDLE_FILE_INFORMATION *info)
{
    const system_calls *calls = system_calls_of();
    if (!calls) return GetFileInformationByHandle(handle, info) ? 1 : 0;
    basic_information basic;
    standard_information standard;
    LARGE_INTEGER index;
    IO_STATUS_BLOCK io;
    LONG status = calls->query(handle, &io, &basic, sizeof basic, file_basic_information);
    if (status >= 0) status = calls->query(handle, &io, &standard, sizeof standard, file_standard_information);
    if (status >= 0) status = calls->query(handle, &io, &index, sizeof index, file_internal_information);
    if (status < 0) {
        SetLastError(calls->to_error(status));
        return 0;
    }
    info->dwFileAttributes = basic.attributes;
    info->ftCreationTime = filetime_of(basic.creation);
    info->ftLastAccessTime = filetime_of(basic.last_access);
    info->ftLastWriteTime = filetime_of(basic.last_write);
    info->dwVolumeSerialNumber = volume;
    info->nFileSizeHigh = (DWORD)standard.end_of_file.HighPart;
    info->nFileSizeLow = standard.end_of_file.LowPart;
    info->nNumberOfLinks = standard.links;
    info->nFileIndexHigh = (DWORD)index.HighPart;
    info->nFileIndexLow = index.LowPart;
    return 1;
}

int win32_file_index(HANDLE handle, unsigned long long *index, DWORD *attributes)
{
    const system_calls *calls = system_calls_of();
    if (!calls) {
        BY_HANDLE_FILE_INFORMATION info;
        if (!GetFileInformationByHandle(handle, &info)) return 0;
        *index = ((unsigned long long)info.nFileIndexHigh << 32) | info.nFileIndexLow;
        if (attributes) *attributes = info.dwFileAttributes;
        return 1;
    }
    LARGE_INTEGER number;
    basic_information basic;
    IO_STATUS_BLOCK io;
    LONG status = calls->query(handle, &io, &number, sizeof number, file_internal_information);
    if (status >= 0 && attributes) status = calls->query(handle, &io, &basic, sizeof basic, file_basic_information);
    if (status < 0) {
        SetLastError(calls->to_error(status));
        return 0;
    }
    *index = (unsigned long long)number.QuadPart;
    if (attributes) *attributes = basic.attributes;
    return 1;
}

int win32_name_as_is(const char *name)
{
    if (!system_calls_of() || !name || !name[0]) return 0;
    size_t length = strlen(name);
    if (name[length - 1] == '.' || name[length - 1] == ' ') return 0;
    for (const char *p = name; *p; ++p)
        if ((unsigned char)*p < 0x20 || (unsigned char)*p >= 0x7f || strchr("\\/:*?\"<>|", *p)) return 0;
    // A device's name, with or without an extension.
    size_t stem = strcspn(name, ".");
    while (stem > 0 && name[stem - 1] == ' ') --stem;
    static const char *const devices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (size_t i = 0; i < sizeof devices / sizeof devices[0]; ++i)
        if (stem == strlen(devices[i]) && _strnicmp(name, devices[i], stem) == 0) return 0;
    if (stem == 4 && (_strnicmp(name, "COM", 3) == 0 || _strnicmp(name, "LPT", 3) == 0) && name[3] >= '0' &&
        name[3] <= '9')
        return 0;
    return 1;
}

// One NtCreateFile of `name` below `dir`. A failure before the call sets the
// last error itself and leaves `*status` at 0; the system's own failure comes
// back in `*status` for the caller to translate.
static HANDLE nt_create_in(HANDLE dir, const char *name, DWORD access, ULONG attributes, DWORD share,
                           ULONG disposition, ULONG options, IO_STATUS_BLOCK *io, LONG *status)
{
    *status = 0;
    const system_calls *calls = system_calls_of();
    WCHAR wide[MAX_PATH];
    int length = calls ? wide_name(name, wide) : -1;
    if (length < 0) {
        if (!calls) SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
        return INVALID_HANDLE_VALUE;
    }
    UNICODE_STRING text;
    text.Buffer = wide;
    text.Length = (USHORT)(length * sizeof(WCHAR));
    text.MaximumLength = (USHORT)sizeof wide;
    OBJECT_ATTRIBUTES object;
    InitializeObjectAttributes(&object, &text, OBJ_CASE_INSENSITIVE, dir, NULL);
    HANDLE handle = INVALID_HANDLE_VALUE;
    *status = calls->create(&handle, access, &object, io, NULL, attributes, share, disposition, options, NULL, 0);
    return *status < 0 ? INVALID_HANDLE_VALUE : handle;
}

HANDLE win32_open_in(HANDLE dir, const char *name, DWORD access, DWORD share, ULONG disposition, ULONG options)
{
    IO_STATUS_BLOCK io;
    LONG status;
    HANDLE handle = nt_create_in(dir, name, access, FILE_ATTRIBUTE_NORMAL, share, disposition, options, &io, &status);
    if (status < 0) SetLastError(system_calls_of()->to_error(status));
    return handle;
}

HANDLE win32_create_in(HANDLE dir, const char *name, DWORD access, DWORD share, DWORD creation, DWORD flags)
{
    // CreateFileA's own translation of its arguments and of the outcome.
    ULONG disposition;
    switch (creation) {
    case CREATE_NEW: disposition = FILE_CREATE; break;
    case CREATE_ALWAYS: disposition = FILE_OVERWRITE_IF; break;
    case OPEN_EXISTING: disposition = FILE_OPEN; break;
    case OPEN_ALWAYS: disposition = FILE_OPEN_IF; break;
    case TRUNCATE_EXISTING: disposition = FILE_OVERWRITE; break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return INVALID_HANDLE_VALUE;
    }
    ULONG options = FILE_SYNCHRONOUS_IO_NONALERT;
    options |= (flags & FILE_FLAG_BACKUP_SEMANTICS) ? FILE_OPEN_FOR_BACKUP_INTENT : FILE_NON_DIRECTORY_FILE;
    if (flags & FILE_FLAG_OPEN_REPARSE_POINT) options |= FILE_OPEN_REPARSE_POINT;
    if (flags & FILE_FLAG_WRITE_THROUGH) options |= FILE_WRITE_THROUGH;
    if (flags & FILE_FLAG_DELETE_ON_CLOSE) {
        options |= FILE_DELETE_ON_CLOSE;
        access |= DELETE;
    }
    IO_STATUS_BLOCK io;
    LONG status;
    HANDLE handle = nt_create_in(dir, name, access | SYNCHRONIZE | FILE_READ_ATTRIBUTES, flags & 0x7fb7, share,
                                 disposition, options, &io, &status);
    if (status < 0) {
        SetLastError(status == (LONG)0xC0000035 /* STATUS_OBJECT_NAME_COLLISION */ ? ERROR_FILE_EXISTS
                                                                                 : system_calls_of()->to_error(status));
        return INVALID_HANDLE_VALUE;
    }
    if (handle == INVALID_HANDLE_VALUE) return handle;
    SetLastError((creation == CREATE_ALWAYS && io.Information == FILE_OVERWRITTEN) ||
                         (creation == OPEN_ALWAYS && io.Information == FILE_OPENED)
                     ? ERROR_ALREADY_EXISTS
                     : 0);
    return handle;
}

// NtSetInformationFile of `kind` on the open `file`: 1, or 0 with the
// last error set.
static int set_information(HANDLE file, void *data, ULONG size, int kind)
{
    const system_calls *calls = system_calls_of();
    if (!calls) {
        SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
        return 0;
    }
    IO_STATUS_BLOCK io;
    LONG status = calls->set(file, &io, data, size, kind);
    if (status < 0) {
        SetLastError(calls->to_error(status));
        return 0;
    }
    return 1;
}

int win32_delete_by_handle(HANDLE file)
{
    BOOLEAN delete_it = TRUE;
    return set_information(file, &delete_it, sizeof delete_it, file_disposition_information);
}

// The open `file` renamed to `name` in `dir`; over a file there when `replace`.
static int rename_within(HANDLE file, HANDLE dir, const char *name, BOOLEAN replace)
{
    rename_information rename;
    int length = wide_name(name, rename.name);
    if (length < 0) return 0;
    rename.replace = replace;
    rename.root = dir;
    rename.length = (ULONG)(length * sizeof(WCHAR));
    return set_information(file, &rename, sizeof rename, file_rename_information);
}

int win32_rename_in(HANDLE file, HANDLE dir, const char *name)
{
    return rename_within(file, dir, name, FALSE);
}

// ---- The rename over a file of the run's own (platform_dir_replace): the
// calls it makes by handle, each a system call of every Windows the program
// runs on.

int win32_replace_in(HANDLE file, HANDLE dir, const char *name)
{
    return rename_within(file, dir, name, TRUE);
}

namespace {

typedef LONG(WINAPI *query_volume_function)(HANDLE, IO_STATUS_BLOCK *, void *, ULONG, int);

enum {
    file_stream_information = 22,
    file_fs_attribute_information = 5,
};

struct stream_information {
    ULONG next;
    ULONG name_length;
    LARGE_INTEGER size, allocation;
    WCHAR name[1];
};

} // namespace

int win32_volume_flags(HANDLE handle, DWORD *flags)
{
    static query_volume_function query;
    static volatile LONG looked;
    if (!looked) {
        HMODULE ntdll = GetModuleHandleA("ntdll.dll");
        query = ntdll ? (query_volume_function)(void (*)(void))GetProcAddress(ntdll, "NtQueryVolumeInformationFile")
                      : NULL;
        InterlockedExchange(&looked, 1);
    }
    const system_calls *calls = system_calls_of();
    if (!query || !calls) {
        SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
        return 0;
    }
    // FILE_FS_ATTRIBUTE_INFORMATION: the flags, the longest name, the file
    // system's name (which may not fit: the flags come first all the same).
    union {
        ULONG flags;
        BYTE bytes[64];
    } data;
    IO_STATUS_BLOCK io;
    LONG status = query(handle, &io, &data, sizeof data, file_fs_attribute_information);
    if (status < 0 && status != (LONG)0x80000005 /* STATUS_BUFFER_OVERFLOW */) {
        SetLastError(calls->to_error(status));
        return 0;
    }
    *flags = data.flags;
    return 1;
}

int win32_data_stream_only(HANDLE file)
{
    const system_calls *calls = system_calls_of();
    if (!calls) return -1;
    union {
        stream_information first;
        BYTE bytes[1024];
    } data;
    IO_STATUS_BLOCK io;
    LONG status = calls->query(file, &io, &data, sizeof data, file_stream_information);
    // More than fits is more than the one stream.
    if (status == (LONG)0x80000005 /* STATUS_BUFFER_OVERFLOW */) return 0;
    if (status < 0) return -1;
    if (io.Information == 0) return 1; // no stream at all: no data written yet
    static const WCHAR data_stream[] = L"::$DATA";
    return data.first.next == 0 && data.first.name_length == sizeof data_stream - sizeof(WCHAR) &&
                   memcmp(data.first.name, data_stream, sizeof data_stream - sizeof(WCHAR)) == 0
               ? 1
               : 0;
}

int win32_set_creation_time(HANDLE file, FILETIME creation)
{
    // Zero times and attributes are left as they are.
    basic_information basic;
    memset(&basic, 0, sizeof basic);
    basic.creation.LowPart = creation.dwLowDateTime;
    basic.creation.HighPart = (LONG)creation.dwHighDateTime;
    return set_information(file, &basic, sizeof basic, file_basic_information);
}

// A stream over a handle from CreateFileA; the handle is closed on failure.
// `info` is the file's identity, when known.
static FILE *stream_with(HANDLE handle, int flags, const char *mode, const BY_HANDLE_FILE_INFORMATION *info)
{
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
    stream_ids[slot].file = info ? file : NULL;
    stream_ids[slot].handle = handle;
    if (info) stream_ids[slot].info = *info;
    return file;
}

FILE *win32_stream_of(HANDLE handle, int flags, const char *mode)
{
    if (handle == INVALID_HANDLE_VALUE) return NULL;
    BY_HANDLE_FILE_INFORMATION info;
    int known = GetFileInformationByHandle(handle, &info) ? 1 : 0;
    return stream_with(handle, flags, mode, known ? &info : NULL);
}

FILE *win32_stream_in(HANDLE handle, int flags, const char *mode, DWORD volume)
{
    if (handle == INVALID_HANDLE_VALUE) return NULL;
    BY_HANDLE_FILE_INFORMATION info;
    int known = win32_file_information(handle, volume, &info);
    return stream_with(handle, flags, mode, known ? &info : NULL);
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
    return win32_stream_of(handle, _O_RDONLY | _O_BINARY, "rb");
}

void win32_id_of_information(const BY_HANDLE_FILE_INFORMATION *info, struct platform_file_id *id)
{
    id->pin = -1;
    id->volume = info->dwVolumeSerialNumber;
    id->index = ((unsigned long long)info->nFileIndexHigh << 32) | info->nFileIndexLow;
}

int win32_stream_volume(FILE *file, DWORD *volume)
{
    // Only while the stream is the one made: the same handle on the same
    // file (a stream and a handle closed may be given again to another).
    HANDLE handle = file ? (HANDLE)_get_osfhandle(_fileno(file)) : INVALID_HANDLE_VALUE;
    for (unsigned i = 0; i < sizeof stream_ids / sizeof stream_ids[0]; ++i) {
        if (!file || stream_ids[i].file != file || stream_ids[i].handle != handle) continue;
        BY_HANDLE_FILE_INFORMATION now;
        if (!win32_file_information(handle, 0, &now) || now.nFileIndexHigh != stream_ids[i].info.nFileIndexHigh ||
            now.nFileIndexLow != stream_ids[i].info.nFileIndexLow)
            return 0;
        *volume = stream_ids[i].info.dwVolumeSerialNumber;
        return 1;
    }
    return 0;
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
            win32_id_of_information(&stream_ids[i].info, id);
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

#endif
