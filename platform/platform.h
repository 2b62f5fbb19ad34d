// The one interface to the operating system's own services.
//
// Each function is one step that a subsystem needs. platform/win32.cpp makes
// the Windows calls; platform/host.cpp is the stand-in used on Linux. No other
// file of the program tests which system it is built for.
#ifndef CORVEXA_PLATFORM_H
#define CORVEXA_PLATFORM_H

#include <stddef.h>

// The user's documents folder, with the system's separators, into `buffer`
// (260 bytes). 0 on success, -1 when it cannot be determined.
int platform_documents_folder(char *buffer, size_t size);

// The folder the page starts at when the documents folder is unknown
// ("C:/" on Windows, "/" on the host).
const char *platform_fallback_folder(void);

// The user's temporary directory, ending in the system's separator. Returns
// the length written, or 0 on failure (as GetTempPathA does).
unsigned platform_temp_path(char *buffer, unsigned size);

// 1 when the process has administrator rights.
int platform_is_admin(void);

// INF files, devices, driver store and error texts: see the declarations the
// driver subsystem adds below.

#endif
