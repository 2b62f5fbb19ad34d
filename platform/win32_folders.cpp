// Windows implementation of the platform interface.
// The documents folder, the drives, and names outside the code page (by
// their short names), with the conversion of narrow paths to UTF-8.
//
// The program keeps narrow paths in the ANSI code page, as the A-calls take
// them. A folder named with letters that code page lacks (Cyrillic on a
// Western machine) comes back from the A-calls as '?'s, which name nothing.
// Such a component is given instead by its short (8.3) name, which the
// system makes of plain ASCII and which opens the same folder; a component
// that has none cannot be named at all.
//
// Compiled only for Windows (see platform/CMakeLists.txt; win32_internal.h
// lists the files of this implementation).
#ifdef _WIN32

#include "platform/win32_internal.h"

#include <shlobj.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// `wide` (`length` characters) in the code page into `out` of `room` bytes,
// without a terminator; the bytes written, or -1 when a letter has no place
// there (no best-fit stand-ins: they would name another file) or it does
// not fit.
int win32_code_page_text(const wchar_t *wide, int length, char *out, int room)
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
int win32_short_component(const wchar_t *path, wchar_t *out, int room)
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
// component has neither (ERROR_NO_UNICODE_TRANSLATION) or the path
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
        int written = win32_code_page_text(wide + start, end - start, buffer + n, room - 1 - n);
        if (written < 0) {
            wchar_t prefix[MAX_PATH + 1];
            wchar_t name[MAX_PATH + 1];
            memcpy(prefix, wide, end * sizeof(wchar_t));
            prefix[end] = L'\0';
            int name_length = win32_short_component(prefix, name, MAX_PATH + 1);
            written = name_length ? win32_code_page_text(name, name_length, buffer + n, room - 1 - n) : -1;
            if (written < 0) {
                buffer[0] = '\0';
                SetLastError(ERROR_NO_UNICODE_TRANSLATION);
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
    int written = win32_code_page_text(name, length - dir_length, buffer, room - 2);
    if (written < 0) {
        wchar_t short_name[MAX_PATH + 1];
        int short_length = win32_short_component(path, short_name, MAX_PATH + 1);
        written = short_length ? win32_code_page_text(short_name, short_length, buffer, room - 2) : -1;
        if (written < 0) {
            buffer[0] = '\0';
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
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

int platform_utf8_path(const char *path, char *buffer, size_t size)
{
    // Through UTF-16: Windows has no direct conversion between code pages.
    wchar_t wide[MAX_PATH + 1];
    if (!path || !buffer || size == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    buffer[0] = '\0';
    int n = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path, -1, wide, MAX_PATH + 1);
    if (n <= 0)
        return 0;
    int room = size > 0x7fffffff ? 0x7fffffff : (int)size;
    if (WideCharToMultiByte(CP_UTF8, 0, wide, -1, buffer, room, NULL, NULL) <= 0) {
        buffer[0] = '\0';
        return 0;
    }
    return 1;
}

// Folder handles have no small per-process limit; the bound keeps what a
// held folder costs the system in check.
int platform_dir_keep_max(void)
{
    return 16384;
}

#endif
