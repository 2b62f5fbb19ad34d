// Windows implementation of the platform interface.
// The last error of this thread and the system's texts for the codes.
// Compiled only for Windows (see platform/CMakeLists.txt; win32_internal.h
// lists the files of this implementation).
#ifdef _WIN32

#include "platform/win32_internal.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/shared.h"

void shared_set_error(unsigned long code)
{
    SetLastError((DWORD)code);
}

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

#endif
