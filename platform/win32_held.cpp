// Windows implementation of the platform interface.
// Folders held open: the levels of the chosen folder, and the files made,
// read, renamed and removed in them.
//
// Each level is a directory handle opened with FILE_FLAG_OPEN_REPARSE_POINT
// (a link or junction is opened itself, then refused by its tag, read from
// the handle) and without FILE_SHARE_DELETE, so that while it is held nobody
// can rename it, delete it or put a link in its place. Files and levels
// below it are opened relative to its handle (NtCreateFile with a root
// directory, in every Windows the program runs on, Windows XP included;
// the Win32 calls take no handle to start from), so that no level above is
// looked up again. The rest (a name the Win32 calls would read otherwise,
// and the calls with no such form: listings, CreateDirectory, ReplaceFile,
// DeleteFile, the attributes) goes by the held level's path and the name:
// with every level from the chosen folder down held, that path can lead
// nowhere else either. Each file opened is checked again by its handle.
//
// Compiled only for Windows (see platform/CMakeLists.txt; win32_internal.h
// lists the files of this implementation).
#ifdef _WIN32

#include "platform/win32_internal.h"

#include <ntsecapi.h>
#include <aclapi.h>
#include <fcntl.h>
#include <io.h>

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct platform_dir {
    HANDLE handle;
    DWORD volume;          // its volume's serial number, and every file's in it
    // The file the last replace renamed to `landed_name`, still open without
    // FILE_SHARE_DELETE, so that nobody can rename, delete or replace it:
    // platform_dir_entry_id of that name is then told by this handle. Any
    // other call on the folder closes it first, as it would stand in their way.
    HANDLE landed;
    char landed_name[MAX_PATH];
    // What the last replace over a file left at `replaced_name` ("" for
    // nothing known): that file's index, for the next replace of the name
    // (see replace_own); and what the file system keeps beside a file's data.
    char replaced_name[MAX_PATH];
    unsigned long long replaced_index;
    DWORD volume_flags;
    int volume_flags_known;
    char path[MAX_PATH];   // no final separator
};

// Closes the handle a replace kept, if any.
static void settle(platform_dir *dir)
{
    if (!dir || dir->landed == INVALID_HANDLE_VALUE) return;
    CloseHandle(dir->landed);
    dir->landed = INVALID_HANDLE_VALUE;
}

struct platform_lock {
    HANDLE handle;
};

// No separator, no drive, and no wildcard: FindFirstFile would take one as
// a pattern.
const char shared_refused_in_name[] = "/\\:*?";

// Eight lower-case hexadecimal digits, 32 random bits.
const char shared_temp_letters[] = "0123456789abcdef";
const size_t shared_temp_random_length = 8;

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
    return win32_redirecting_tag(data.tag);
}

// Checks an opened handle: no link, a directory when `directory`, else no
// directory and, when `writable`, not read-only. 1, or 0 with the handle
// closed and the error set.
static int handle_is(HANDLE handle, int directory, int writable)
{
    BY_HANDLE_FILE_INFORMATION info;
    DWORD error = 0;
    if (!win32_file_information(handle, 0, &info))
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

static platform_dir *held(HANDLE handle, DWORD volume, const char *path)
{
    platform_dir *dir = (platform_dir *)malloc(sizeof *dir);
    if (!dir) {
        CloseHandle(handle);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return NULL;
    }
    dir->handle = handle;
    dir->volume = volume;
    dir->landed = INVALID_HANDLE_VALUE;
    dir->replaced_name[0] = '\0';
    dir->replaced_index = 0;
    dir->volume_flags = 0;
    dir->volume_flags_known = 0;
    snprintf(dir->path, sizeof dir->path, "%s", path);
    return dir;
}

// A directory handle on `path` that keeps it in place: no FILE_SHARE_DELETE.
static HANDLE open_level(const char *path, DWORD flags)
{
    return CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS | flags, NULL);
}

// `name` of `dir` (whose path is `path`) opened as CreateFileA opens the
// path, but relative to the held level's handle, so that no level above is
// looked up again. A name the Win32 calls would change is opened by its path.
static HANDLE open_in(platform_dir *dir, const char *name, const char *path, DWORD access, DWORD share,
                      DWORD creation, DWORD flags)
{
    if (win32_name_as_is(name)) return win32_create_in(dir->handle, name, access, share, creation, flags);
    return CreateFileA(path, access, share, NULL, creation, flags, NULL);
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
    return held(handle, info.dwVolumeSerialNumber, level);
}

platform_dir *platform_dir_open_below(platform_dir *parent, const char *name, int create)
{
    settle(parent);
    char path[MAX_PATH];
    if (!shared_level_and_name(parent, name) || !path_in(parent, name, path)) return NULL;
    for (int attempt = 0; attempt < 2; ++attempt) {
        HANDLE handle = open_in(parent, name, path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
        if (handle != INVALID_HANDLE_VALUE) {
            if (!handle_is(handle, 1, 0)) return NULL;
            // Not a mount point (handle_is refuses one): the parent's volume.
            return held(handle, parent->volume, path);
        }
        DWORD error = GetLastError();
        if ((error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) || !create) return NULL;
        if (win32_name_as_is(name)) {
            // Made and opened in one call, relative to the parent: the
            // folder held is the one made (checked all the same).
            handle = win32_open_in(parent->handle, name, GENERIC_READ | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, FILE_CREATE,
                                   FILE_DIRECTORY_FILE | FILE_OPEN_FOR_BACKUP_INTENT | FILE_OPEN_REPARSE_POINT |
                                       FILE_SYNCHRONOUS_IO_NONALERT);
            if (handle != INVALID_HANDLE_VALUE) {
                if (!handle_is(handle, 1, 0)) return NULL;
                return held(handle, parent->volume, path);
            }
            if (GetLastError() != ERROR_ALREADY_EXISTS) return NULL;
            continue; // made meanwhile: opened as what it is
        }
        if (!CreateDirectoryA(path, NULL) && GetLastError() != ERROR_ALREADY_EXISTS) return NULL;
    }
    SetLastError(ERROR_PATH_NOT_FOUND);
    return NULL;
}

void platform_dir_close(platform_dir *dir)
{
    settle(dir);
    if (!dir) return;
    CloseHandle(dir->handle);
    free(dir);
}

int platform_dir_entry(platform_dir *dir, const char *name)
{
    settle(dir);
    char path[MAX_PATH];
    if (!shared_level_and_name(dir, name) || !path_in(dir, name, path)) return PLATFORM_ENTRY_NONE;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(path, &data);
    if (find == INVALID_HANDLE_VALUE) return PLATFORM_ENTRY_NONE;
    FindClose(find);
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && win32_redirecting_tag(data.dwReserved0))
        return PLATFORM_ENTRY_LINK;
    return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? PLATFORM_ENTRY_DIRECTORY : PLATFORM_ENTRY_FILE;
}

// The existing file `name` of `dir`, opened itself (never through a link)
// and checked by its handle.
static HANDLE open_existing(platform_dir *dir, const char *name, DWORD access, DWORD share, int writable)
{
    char path[MAX_PATH];
    if (!shared_level_and_name(dir, name) || !path_in(dir, name, path)) return INVALID_HANDLE_VALUE;
    HANDLE handle = open_in(dir, name, path, access, share, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT);
    if (handle == INVALID_HANDLE_VALUE) return handle;
    if (!handle_is(handle, 0, writable)) return INVALID_HANDLE_VALUE;
    BY_HANDLE_FILE_INFORMATION first;
    if (!win32_file_information(handle, dir->volume, &first) || !(first.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return handle;
    // The rare case asks the volume too: the filter might serve another one.
    if (!GetFileInformationByHandle(handle, &first)) return handle;
    // A file that is a reparse point of another kind (a OneDrive placeholder,
    // a deduplicated file) is read through its file system's filter: opened
    // again as such, and kept only when it is the same file as the one checked.
    HANDLE again = open_in(dir, name, path, access, share, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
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
    settle(dir);
    char path[MAX_PATH];
    if (!shared_level_and_name(dir, name) || !path_in(dir, name, path)) return NULL;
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
            return win32_stream_in(handle, _O_WRONLY | _O_BINARY, "wb", dir->volume);
        }
        if (GetLastError() != ERROR_FILE_NOT_FOUND) return NULL;
        // A new file is ours: no read-only rule for it.
        handle = open_in(dir, name, path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
        if (handle != INVALID_HANDLE_VALUE) return win32_stream_in(handle, _O_WRONLY | _O_BINARY, "wb", dir->volume);
        if (GetLastError() != ERROR_FILE_EXISTS) return NULL;
    }
    SetLastError(ERROR_ACCESS_DENIED);
    return NULL;
}

FILE *platform_dir_open_for_reading(platform_dir *dir, const char *name)
{
    settle(dir);
    HANDLE handle = open_existing(dir, name, GENERIC_READ, FILE_SHARE_READ, 0);
    return handle == INVALID_HANDLE_VALUE ? NULL : win32_stream_in(handle, _O_RDONLY | _O_BINARY, "rb", dir->volume);
}

int platform_dir_may_replace(platform_dir *dir, const char *name)
{
    settle(dir);
    HANDLE handle = open_existing(dir, name, GENERIC_WRITE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 1);
    if (handle == INVALID_HANDLE_VALUE) return 0;
    CloseHandle(handle);
    return 1;
}

FILE *platform_dir_create_temp(platform_dir *dir, const char *name, char *out, size_t size)
{
    settle(dir);
    char path[MAX_PATH];
    if (!shared_level_and_name(dir, name)) return NULL;
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[8];
        if (!RtlGenRandom(random, sizeof random)) {
            SetLastError(ERROR_GEN_FAILURE);
            return NULL;
        }
        if (!shared_temp_name(out, size, name, random)) return NULL;
        if (!path_in(dir, out, path)) return NULL;
        // CREATE_NEW takes no existing name, a link included; no sharing, so
        // nobody else opens it while it is written.
        HANDLE handle = open_in(dir, out, path, GENERIC_WRITE | FILE_READ_ATTRIBUTES | READ_CONTROL | WRITE_DAC, 0,
                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
        if (handle != INVALID_HANDLE_VALUE) {
            FILE *file = win32_stream_in(handle, _O_WRONLY | _O_BINARY, "wb", dir->volume);
            if (!file) DeleteFileA(path);
            return file;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) return NULL;
    }
    return NULL;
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

int platform_dir_take_access(platform_dir *dir, const char *like, const char *temp, FILE *file)
{
    settle(dir);
    // The owner and the rest of the security of the file replaced are kept by
    // platform_dir_replace (ReplaceFile); the read-only attribute is set here.
    char from[MAX_PATH], to[MAX_PATH];
    if (!file) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!shared_level_and_name(dir, temp) || !path_in(dir, temp, to)) return 0;
    if (fflush(file) != 0) {
        SetLastError(ERROR_WRITE_FAULT);
        return 0;
    }
    if (!like) return 1; // a new file: the folder's inherited security is its own
    if (!shared_plain_name(like) || !path_in(dir, like, from)) return 0;
    return copy_access(from, to);
}

// ---- The replace of a file that a replace of this level put there.
//
// A commit that replaces a file again and again (the jar, once per member)
// would pay ReplaceFile each time, about a dozen calls by path. Only the first
// replaces the user's own file: what ReplaceFile keeps of it (owner, access
// list, attributes, creation time, other streams, object identifier) is then
// on the file that landed. Over that file, a rename of the next temporary
// gives the same end when the temporary already has its owner, group, access
// list and attributes, takes its creation time, and the file has nothing
// else a rename would drop. Anything else goes to ReplaceFile.

static unsigned long long index_of(const BY_HANDLE_FILE_INFORMATION *info)
{
    return ((unsigned long long)info->nFileIndexHigh << 32) | info->nFileIndexLow;
}

// 1 for a name that is its own short (8.3) name, so that a rename gives the
// file no short name other than the one the name had.
static int own_short_name(const char *name)
{
    size_t stem = 0, extension = 0;
    const char *p = name;
    for (; *p && *p != '.'; ++p, ++stem)
        if (!isalnum((unsigned char)*p) && *p != '_' && *p != '-') return 0;
    if (*p == '.')
        for (++p; *p; ++p, ++extension)
            if (!isalnum((unsigned char)*p) && *p != '_' && *p != '-') return 0;
    return stem >= 1 && stem <= 8 && extension <= 3 && (extension > 0 || name[stem] == '\0');
}

// The owner, group and access list of what `handle` is open on
// (READ_CONTROL), self-relative, into `out` of `room` bytes. 1, or 0.
static int security_of(HANDLE handle, BYTE *out, DWORD room)
{
    DWORD needed = 0;
    return GetKernelObjectSecurity(handle,
                                   OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                   out, room, &needed)
               ? 1
               : 0;
}

static int same_sid(PSID a, PSID b)
{
    if (!a || !b) return !a && !b;
    return EqualSid(a, b) ? 1 : 0;
}

// 1 when the two descriptors have the same owner, group and access list,
// inherited or protected alike, entry by entry.
static int same_security(PSECURITY_DESCRIPTOR a, PSECURITY_DESCRIPTOR b)
{
    SECURITY_DESCRIPTOR_CONTROL control_a, control_b;
    DWORD revision;
    if (!GetSecurityDescriptorControl(a, &control_a, &revision) ||
        !GetSecurityDescriptorControl(b, &control_b, &revision))
        return 0;
    const SECURITY_DESCRIPTOR_CONTROL dacl_bits = SE_DACL_PRESENT | SE_DACL_PROTECTED | SE_DACL_AUTO_INHERITED;
    if ((control_a & dacl_bits) != (control_b & dacl_bits)) return 0;
    PSID owner_a, owner_b, group_a, group_b;
    BOOL defaulted, present_a, present_b;
    if (!GetSecurityDescriptorOwner(a, &owner_a, &defaulted) || !GetSecurityDescriptorOwner(b, &owner_b, &defaulted) ||
        !GetSecurityDescriptorGroup(a, &group_a, &defaulted) || !GetSecurityDescriptorGroup(b, &group_b, &defaulted) ||
        !same_sid(owner_a, owner_b) || !same_sid(group_a, group_b))
        return 0;
    PACL list_a, list_b;
    if (!GetSecurityDescriptorDacl(a, &present_a, &list_a, &defaulted) ||
        !GetSecurityDescriptorDacl(b, &present_b, &list_b, &defaulted) || !present_a != !present_b)
        return 0;
    if (!present_a || !list_a || !list_b) return !list_a && !list_b;
    if (list_a->AceCount != list_b->AceCount) return 0;
    for (DWORD i = 0; i < list_a->AceCount; ++i) {
        void *ace_a, *ace_b;
        if (!GetAce(list_a, i, &ace_a) || !GetAce(list_b, i, &ace_b)) return 0;
        WORD size = ((ACE_HEADER *)ace_a)->AceSize;
        if (size != ((ACE_HEADER *)ace_b)->AceSize || memcmp(ace_a, ace_b, size) != 0) return 0;
    }
    return 1;
}

// 1 when the open `file` has nothing a rename over it would drop and
// ReplaceFile would keep: no stream but its data, no object identifier
// (asked only where the file system keeps them).
static int nothing_but_data(const platform_dir *dir, HANDLE file)
{
    if ((dir->volume_flags & FILE_NAMED_STREAMS) && win32_data_stream_only(file) != 1) return 0;
    if (dir->volume_flags & FILE_SUPPORTS_OBJECT_IDS) {
        BYTE id[64]; // FILE_OBJECTID_BUFFER
        DWORD returned = 0;
        if (DeviceIoControl(file, FSCTL_GET_OBJECT_ID, NULL, 0, id, sizeof id, &returned, NULL)) return 0;
        if (GetLastError() != ERROR_FILE_NOT_FOUND) return 0;
    }
    return 1;
}

// `name` opened relative to the held level without delete sharing, so that
// it can be kept as `landed` (*keep 1); when someone else has it open for
// deleting, opened with delete sharing, as an open by path would, and not
// to be kept (*keep 0).
static HANDLE open_to_keep(platform_dir *dir, const char *name, DWORD access, ULONG options, int *keep)
{
    *keep = 1;
    HANDLE handle = win32_open_in(dir->handle, name, access, FILE_SHARE_READ | FILE_SHARE_WRITE, FILE_OPEN, options);
    if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION) {
        *keep = 0;
        handle = win32_open_in(dir->handle, name, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               FILE_OPEN, options);
    }
    return handle;
}

// What landed at `name`, kept until the next call on the level (`landed`);
// or closed at once when it may not be kept.
static void keep_landed(platform_dir *dir, HANDLE handle, const char *name, int keep)
{
    if (!keep) {
        CloseHandle(handle);
        return;
    }
    dir->landed = handle;
    snprintf(dir->landed_name, sizeof dir->landed_name, "%s", name);
}

// Remembers what a ReplaceFile put at `name` (opened relative to the held
// level; kept as `landed`, as a rename's file is, when nobody else has it open
// for deleting) for the next replace of that name.
static void remember_replaced(platform_dir *dir, const char *name)
{
    dir->replaced_name[0] = '\0';
    if (!win32_name_as_is(name) || !own_short_name(name)) return;
    if (!dir->volume_flags_known && !(dir->volume_flags_known = win32_volume_flags(dir->handle, &dir->volume_flags)))
        return;
    const ULONG options = FILE_NON_DIRECTORY_FILE | FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT;
    int keep;
    HANDLE handle = open_to_keep(dir, name, FILE_READ_ATTRIBUTES | SYNCHRONIZE, options, &keep);
    if (handle == INVALID_HANDLE_VALUE) return;
    BY_HANDLE_FILE_INFORMATION info;
    if (win32_file_information(handle, dir->volume, &info)) {
        dir->replaced_index = index_of(&info);
        snprintf(dir->replaced_name, sizeof dir->replaced_name, "%s", name);
    }
    keep_landed(dir, handle, name, keep);
}

// `from` renamed over `to`, relative to the held level, when `to` is still
// the file the last replace of this level put there and ReplaceFile would
// give the new file nothing it has not got: 1, the file kept as `landed` as a
// rename's is. 0 when not so, or on any failure, with nothing changed but the
// temporary's creation time: ReplaceFile decides then.
//
// The file at `to` is checked by its own handle, which must be closed before
// the rename (the system renames over no file that is open). In between, the
// folder's owner could put another file there: it is replaced as ReplaceFile
// would replace it, only without its security and streams given to the new
// file, which has those of the file the run's first replace took over.
static int replace_own(platform_dir *dir, const char *from, const char *to)
{
    if (!dir->volume_flags_known || !dir->replaced_name[0] || strcmp(dir->replaced_name, to) != 0) return 0;
    const DWORD access = DELETE | READ_CONTROL | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES | SYNCHRONIZE;
    const ULONG options = FILE_NON_DIRECTORY_FILE | FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT;
    int keep;
    HANDLE temp = open_to_keep(dir, from, access, options, &keep);
    if (temp == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION made, there;
    BYTE made_security[4096], there_security[4096];
    int fits = win32_file_information(temp, dir->volume, &made) && security_of(temp, made_security, sizeof made_security);
    // The file at the name last, so that the least time passes before the rename.
    HANDLE old = fits ? win32_open_in(dir->handle, to, FILE_READ_ATTRIBUTES | READ_CONTROL | SYNCHRONIZE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, FILE_OPEN, options)
                      : INVALID_HANDLE_VALUE;
    fits = old != INVALID_HANDLE_VALUE && win32_file_information(old, dir->volume, &there) &&
           index_of(&there) == dir->replaced_index &&
           // ReplaceFile refuses a read-only file; a link or folder is no file of ours.
           !(there.dwFileAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) &&
           there.dwFileAttributes == made.dwFileAttributes && security_of(old, there_security, sizeof there_security) &&
           same_security(there_security, made_security) && nothing_but_data(dir, old);
    if (fits && CompareFileTime(&there.ftCreationTime, &made.ftCreationTime) != 0)
        fits = win32_set_creation_time(temp, there.ftCreationTime);
    if (old != INVALID_HANDLE_VALUE) CloseHandle(old);
    if (!fits || !win32_replace_in(temp, dir->handle, to)) {
        CloseHandle(temp);
        return 0;
    }
    dir->replaced_index = index_of(&made);
    keep_landed(dir, temp, to, keep);
    return 1;
}

int platform_dir_replace(platform_dir *dir, const char *from, const char *to)
{
    settle(dir);
    char source[MAX_PATH], target[MAX_PATH];
    if (!shared_level_and_name(dir, from) || !shared_plain_name(to) || !path_in(dir, from, source) || !path_in(dir, to, target))
        return 0;
    // With no old file there, a rename, which takes no name that exists;
    // else ReplaceFile, which gives the new file the old one's owner,
    // security and attributes. The rename is tried first, relative to the
    // held level: it costs one open, where a ReplaceFile that finds no old
    // file and a rename by paths cost several. The target's attributes only
    // choose which comes first: each way ends the same, whatever changed.
    // Before both, over the file a replace of this level put there, a rename
    // when ReplaceFile would end no differently (see replace_own).
    if (win32_name_as_is(from) && win32_name_as_is(to) && replace_own(dir, from, to)) return 1;
    if (win32_name_as_is(from) && win32_name_as_is(to) && GetFileAttributesA(target) == INVALID_FILE_ATTRIBUTES) {
        // Kept after the rename (see `landed`) when nobody else has it open
        // for deleting; else opened as a rename by path opens it.
        const DWORD access = DELETE | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
        const ULONG options = FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT;
        int keep;
        HANDLE handle = open_to_keep(dir, from, access, options, &keep);
        if (handle == INVALID_HANDLE_VALUE) return 0;
        int renamed = win32_rename_in(handle, dir->handle, to);
        DWORD error = renamed ? 0 : GetLastError();
        if (renamed) {
            keep_landed(dir, handle, to, keep);
            return 1;
        }
        CloseHandle(handle);
        if (error != ERROR_ALREADY_EXISTS) {
            SetLastError(error);
            return 0;
        }
    }
    dir->replaced_name[0] = '\0';
    if (ReplaceFileA(target, source, NULL, REPLACEFILE_IGNORE_MERGE_ERRORS, NULL, NULL)) {
        remember_replaced(dir, to);
        return 1;
    }
    DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) return 0;
    return MoveFileExA(source, target, 0) ? 1 : 0;
}

int platform_dir_entry_id(platform_dir *dir, const char *name, struct platform_file_id *id)
{
    char path[MAX_PATH];
    if (!shared_level_and_name(dir, name) || !path_in(dir, name, path) || !id) {
        settle(dir);
        return 0;
    }
    HANDLE handle = INVALID_HANDLE_VALUE;
    if (dir->landed != INVALID_HANDLE_VALUE && strcmp(name, dir->landed_name) == 0) {
        // What the last replace renamed here, held there since.
        handle = dir->landed;
        dir->landed = INVALID_HANDLE_VALUE;
    }
    settle(dir);
    // The name itself: a link or junction is opened as what it is.
    if (handle == INVALID_HANDLE_VALUE)
        handle = open_in(dir, name, path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS);
    if (handle == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION info;
    int ok = win32_file_information(handle, dir->volume, &info);
    DWORD error = ok ? 0 : GetLastError();
    CloseHandle(handle);
    if (!ok) {
        SetLastError(error);
        return 0;
    }
    win32_id_of_information(&info, id);
    return 1;
}

int platform_dir_remove(platform_dir *dir, const char *name)
{
    settle(dir);
    char path[MAX_PATH];
    if (!shared_level_and_name(dir, name) || !path_in(dir, name, path)) return 0;
    if (platform_dir_entry(dir, name) == PLATFORM_ENTRY_DIRECTORY) {
        SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    }
    return DeleteFileA(path) ? 1 : 0;
}

int platform_dir_remove_leftovers(platform_dir *dir, const char *name)
{
    settle(dir);
    char pattern[MAX_PATH], path[MAX_PATH];
    if (!dir) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (name && !shared_plain_name(name)) return 0;
    if (snprintf(pattern, sizeof pattern, "%s\\%s.*", dir->path, name ? name : "*") >= MAX_PATH) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(pattern, &data);
    if (find == INVALID_HANDLE_VALUE) return 1;
    int ok = 1;
    do {
        const char *n = data.cFileName;
        if (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
        if (shared_is_leftover(n, name) && path_in(dir, n, path) && !DeleteFileA(path) && GetLastError() != ERROR_FILE_NOT_FOUND) ok = 0;
    } while (FindNextFileA(find, &data));
    FindClose(find);
    return ok;
}

// The lock file at `path`, opened (made when missing, never through a link)
// and locked without waiting: deleted when the last handle on it closes,
// and the lock belongs to the handle, so both end with the process however
// that ends. Null with ERROR_LOCK_VIOLATION when another process holds it.
static platform_lock *lock_file_at(const char *path)
{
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

platform_lock *platform_dir_lock(platform_dir *dir, const char *name)
{
    settle(dir);
    char path[MAX_PATH];
    if (!shared_level_and_name(dir, name) || !path_in(dir, name, path)) return NULL;
    return lock_file_at(path);
}

platform_lock *platform_dir_lock_folder(platform_dir *dir)
{
    settle(dir);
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
    return lock_file_at(path);
}

void platform_dir_unlock(platform_lock *lock)
{
    if (!lock) return;
    CloseHandle(lock->handle);
    free(lock);
}

int platform_dir_hide(platform_dir *dir, const char *name)
{
    settle(dir);
    char path[MAX_PATH];
    if (!shared_level_and_name(dir, name) || !path_in(dir, name, path)) return 0;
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

int platform_dir_remove_empty_folder(platform_dir *dir, const char *name)
{
    settle(dir);
    char path[MAX_PATH];
    if (!shared_level_and_name(dir, name) || !path_in(dir, name, path)) return 0;
    // The folder itself, never what a link or junction there leads to,
    // checked by its tag and removed through the same handle while `dir`
    // (and every level above it) is held.
    HANDLE handle = open_in(dir, name, path, DELETE | FILE_READ_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
    if (handle == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION info;
    if (!win32_file_information(handle, dir->volume, &info)) {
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
    // Marked for deletion through the checked handle (the system's
    // FileDispositionInformation, which Windows XP has too).
    BOOL removed = win32_delete_by_handle(handle);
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
    settle(dir);
    char path[MAX_PATH];
    *file = NULL;
    memset(info, 0, sizeof *info);
    if (!shared_level_and_name(dir, name) || !path_in(dir, name, path)) return 0;
    HANDLE handle = open_in(dir, name, path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS);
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
    if (!win32_file_information(handle, dir->volume, &data)) {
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
    *file = win32_stream_in(handle, _O_RDONLY | _O_BINARY, "rb", dir->volume);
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
    // A stream made here knows its volume: the rest is asked of the handle.
    BY_HANDLE_FILE_INFORMATION data;
    DWORD volume;
    int known = win32_stream_volume(file, &volume) ? win32_file_information(handle_of(file), volume, &data)
                                                   : GetFileInformationByHandle(handle_of(file), &data);
    if (!known) return 0;
    info->kind = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? PLATFORM_ENTRY_DIRECTORY : PLATFORM_ENTRY_FILE;
    fill_info(info, &data);
    return 1;
}

int platform_dir_take_access_of(platform_dir *dir, const char *temp, FILE *file, FILE *from)
{
    settle(dir);
    char to[MAX_PATH];
    if (!file || !from || !shared_level_and_name(dir, temp) || !path_in(dir, temp, to)) {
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
    if (!win32_file_information(handle_of(from), dir->volume, &data)) return 0;
    DWORD target = GetFileAttributesA(to);
    if (target == INVALID_FILE_ATTRIBUTES) return 0;
    target = (target & ~(DWORD)FILE_ATTRIBUTE_READONLY) | (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY);
    return SetFileAttributesA(to, target) ? 1 : 0;
}

FILE *platform_dir_open_for_appending(platform_dir *dir, const char *name)
{
    settle(dir);
    char path[MAX_PATH];
    if (!shared_level_and_name(dir, name) || !path_in(dir, name, path)) return NULL;
    HANDLE handle = open_in(dir, name, path, FILE_APPEND_DATA | FILE_READ_ATTRIBUTES | SYNCHRONIZE, FILE_SHARE_READ,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
    if (handle == INVALID_HANDLE_VALUE) return NULL;
    if (!handle_is(handle, 0, 0)) return NULL;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        SetLastError(ERROR_ACCESS_DENIED);
        return NULL;
    }
    return win32_stream_in(handle, _O_WRONLY | _O_APPEND | _O_BINARY, "ab", dir->volume);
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

// ---- Whether a held level is still at its name -------------------------
//
// On Windows a held level cannot be renamed or deleted while its handle is
// open (no FILE_SHARE_DELETE), so the answer there is yes; under Wine a
// program that is not run by Wine (the folder's owner's own) moves it all
// the same, so the name is really asked: what stands at it
// below the parent's handle, opened itself (a link or junction as what it
// is), is compared by its file index with the held level. Both are on the
// parent's volume: no held level is a mount point. (Wine opens a Unix
// symbolic link as the folder it leads to, and reports no link's tag by the
// path either.) The folder's kept replaced file (`landed`) is left as it
// is: nothing here stands in its way. The open is what it costs: under Wine
// about 25 times a look by the path, so the steps keep their look by the
// path here (platform_dir_is_entry_cheap).

int platform_dir_is_entry(platform_dir *parent, const char *name, platform_dir *dir)
{
    char path[MAX_PATH];
    if (!dir || !shared_level_and_name(parent, name) || !path_in(parent, name, path)) return 0;
    unsigned long long held_index, named_index;
    if (!win32_file_index(dir->handle, &held_index, NULL)) return 0;
    HANDLE handle;
    if (win32_name_as_is(name))
        handle = win32_open_in(parent->handle, name, FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, FILE_OPEN,
                               FILE_OPEN_REPARSE_POINT | FILE_OPEN_FOR_BACKUP_INTENT | FILE_SYNCHRONOUS_IO_NONALERT);
    else
        handle = CreateFileA(path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                             OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (handle == INVALID_HANDLE_VALUE) return 0;
    // A held level made a reparse point since is left to the checks of
    // its tag by the path.
    DWORD attributes = 0;
    int same = win32_file_index(handle, &named_index, &attributes) && named_index == held_index &&
               !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
    CloseHandle(handle);
    return same;
}

int platform_dir_is_entry_cheap(void)
{
    return 0;
}

#endif
