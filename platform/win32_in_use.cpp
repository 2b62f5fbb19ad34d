// Files held open by another program, and a few facts of files (Windows).
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include "platform/platform.h"

int platform_file_in_use(const char *path)
{
    // The access a replace needs of its target, DELETE, shared with
    // everyone: only a holder whose own share mode leaves out
    // FILE_SHARE_DELETE (the IDE's open of its jar) makes this fail.
    HANDLE handle =
        CreateFileA(path, DELETE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, NULL);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return 0;
    }
    DWORD error = GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

int platform_path_is_read_only(const char *path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

int platform_file_modified(const char *path, long long *seconds)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return 0;
    if (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) {
        SetLastError(ERROR_INVALID_DATA);
        return 0;
    }
    // 100-nanosecond steps since 1601-01-01.
    FILETIME written = data.ftLastWriteTime;
    unsigned long long ticks = ((unsigned long long)written.dwHighDateTime << 32) | written.dwLowDateTime;
    *seconds = (long long)(ticks / 10000000ull) - 11644473600ll;
    return 1;
}

int platform_program_path(char *buffer, size_t size)
{
    if (size == 0 || size > 0x7fffffff) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    DWORD n = GetModuleFileNameA(NULL, buffer, (DWORD)size);
    if (n == 0)
        return 0;
    if (n >= size) {
        buffer[0] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    return 1;
}
