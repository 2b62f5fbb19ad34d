// USB serial driver: administrator check, presence of the driver INF,
// installation through the setup services and device refresh. No widgets:
// the driver page (ui/) calls these and shows what they return.
#ifndef CORVEXA_DRIVER_H
#define CORVEXA_DRIVER_H

#include "base/base.h"

#include <stddef.h>

#define INF_LIST_MAX 250

struct inf_list_entry {
    char *path;      // temporary directory + payload entry name; freed by reset_inf_list
    int installed;   // 1 when the system holds this INF
};

struct inf_list_t {
    int count;
    inf_list_entry entries[INF_LIST_MAX];
};

extern inf_list_t inf_list;

int is_admin(void);
int extract_infs(void);
int count_missing_infs(void);
int inf_is_present(const char *path);
int read_version_text(const char *file, char *buffer, int size);
// The presence test over a given list: 1 when one of the `count` files of
// `names` (paths, or bare names of the system INF directory) has exactly
// the version text of `path`. The files are shared out to `threads` threads
// (1: read in order on this one); a match ends the scan. The answer is the
// same for any number of threads and any order of the names.
int inf_present_in(const char *path, const char *const *names, int count, int threads);
// The number of threads the presence scan runs on here.
int inf_scan_threads(void);

// The driver page's first check: extract_infs, then count_missing_infs into
// *missing. -1 with error_text saying why when an INF could not be
// extracted: nothing can be checked or installed. When only the system's
// INF list cannot be read, every INF counts as missing (it can still be
// installed), *list_unread is 1 and error_text says why; the result is 0.
// An unchecked driver is never reported as installed.
int check_driver_infs(int *missing, int *list_unread);

int install_infs(void);
// The reply of the 64-bit helper that did the last driver store of
// install_infs ("ok", or "failed" and the code), or null when this process
// did it itself (32-bit Windows) or nothing was stored yet.
const char *driver_store_reply(void);
// The devices updated: for each DriverInstall line of each installed INF, 1
// when the system accepted the update and a connected device carries the
// ID, plus each absent device flagged for reinstallation.
int refresh_installed_infs(void);
// What the last refresh_installed_infs left undone: the connected devices
// carrying an ID whose update the system refused, and the system's code of
// the first refusal (0 when there was none).
struct refresh_refusal {
    int connected_not_updated;
    unsigned long code;
};
extern struct refresh_refusal refresh_refused;
int refresh_inf_devices(const char *inf_path);
int multi_sz_contains(const char *list, const char *id);
// mark_for_reinstall takes a device set and a device of the platform layer;
// it is declared in driver/ beside its callers.

// The native window the system's own dialogs of a driver update are
// parented on (null: none); the window sets it once it is shown.
extern void *driver_parent_window;

// Empties inf_list, releasing its paths, so the next extract_infs copies
// the INF files again.
void reset_inf_list(void);

// ---- The Windows it runs on ------------------------------------------------
//
// What the driver step must do and say differs by system: the texts of XP,
// Vista and 7 come with their own warning dialogs; 64-bit Windows 8 and
// later stage signed driver packages only and offer no choice; Windows 10
// and later bind their own USB serial driver (usbser.inf, for the compatible
// ID USB\Class_02&SubClass_02, which holds the board's) to the board.

enum driver_system_kind {
    driver_system_xp,           // XP and older: the warning's button is "Continue Anyway"
    driver_system_vista_to_8,   // Vista, 7, and 32-bit 8 and 8.1: "Install this driver software anyway"
    driver_system_signed_only,  // 64-bit 8 and 8.1: an unsigned package is refused, no choice offered
    driver_system_own_driver    // 10 and later: Windows' own driver takes the board; nothing is needed
};

// The kind of the system the program runs on, asked afresh each time.
int driver_system(void);

// 1 when nothing needs installing because the system installs its own USB
// serial driver for the board when it is plugged in (Windows 10 and later).
int driver_not_needed(void);

// The system in words for a log line, "Windows 10 (64-bit, build 19045)".
void driver_system_words(char *buffer, size_t size);

// Plain text for a setup, signing or system error code that the system
// itself may have no text for (FormatMessage knows no setup codes), or null
// when the code is not one of those users meet.
const char *driver_error_text(unsigned long code);

// What to do about the error `code` on this system, a paragraph for the
// failure message, or null when there is nothing to add.
const char *driver_error_advice(unsigned long code);

#endif
