// The 64-bit helper program: the driver work of a 32-bit corvexa-setup on
// 64-bit Windows, where the setup services refuse it to a 32-bit process.
// Built with the x86-64 toolchain from this file and win32_driver.cpp,
// carried inside corvexa-setup.exe, and started by it:
//   corvexa-driver64 store <INF path>
//   corvexa-driver64 update <window> <hardware ID> <INF path>
// It does the one call, writes one line, "ok" or "failed" and the system's
// error code in eight hexadecimal digits, and ends with 0 (done), 1 (failed)
// or 2 (a command line it does not know).
#ifdef _WIN32

#include <windows.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/win32_driver.h"

int main(int argc, char **argv)
{
    int ok;
    if (argc == 3 && strcmp(argv[1], "store") == 0) {
        ok = win32_inf_store_here(argv[2]);
    } else if (argc == 5 && strcmp(argv[1], "update") == 0) {
        char *end = NULL;
        unsigned long number = strtoul(argv[2], &end, 10);
        if (!end || *end) {
            printf("failed %08lX\n", (unsigned long)ERROR_INVALID_PARAMETER);
            return 2;
        }
        // A 32-bit window handle, widened as Windows widens handles.
        HWND window = (HWND)(intptr_t)(int32_t)(uint32_t)number;
        ok = win32_driver_update_here(window, argv[3], argv[4]);
    } else {
        printf("failed %08lX\n", (unsigned long)ERROR_INVALID_PARAMETER);
        return 2;
    }
    if (ok) {
        printf("ok\n");
        return 0;
    }
    printf("failed %08lX\n", (unsigned long)GetLastError());
    return 1;
}

#endif
