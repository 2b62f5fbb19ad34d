// Windows implementation of the platform interface.
// The user's temporary directory, where the driver's INF copy is written.
// Compiled only for Windows (see platform/CMakeLists.txt; win32_internal.h
// lists the files of this implementation).
#ifdef _WIN32

#include "platform/win32_internal.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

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

#endif
