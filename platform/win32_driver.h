// Windows only, shared by the platform's driver file and the 64-bit helper
// program: the two driver calls made by the process itself.
#ifndef CORVEXA_PLATFORM_WIN32_DRIVER_H
#define CORVEXA_PLATFORM_WIN32_DRIVER_H

// SetupCopyOEMInfA of `path` as the driver store takes it. 1 on success,
// else 0 with the system's error code.
int win32_inf_store_here(const char *path);

// UpdateDriverForPlugAndPlayDevicesA for `id` with the INF `inf_path` and
// the parent window `window`. 1 on success, else 0 with the error code.
int win32_driver_update_here(void *window, const char *id, const char *inf_path);

// Appends a blank and `arg` to the command line `out` (of `size` bytes) as
// one argument that the C runtime splits back into the same text. 0 when
// it does not fit.
#include <stddef.h>
int win32_append_argument(char *out, size_t size, const char *arg);

#endif
