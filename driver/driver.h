// USB serial driver: administrator check, presence of the driver INF,
// installation through the setup services and device refresh. No widgets:
// the driver page (ui/) calls these and shows what they return.
#ifndef CORVEXA_DRIVER_H
#define CORVEXA_DRIVER_H

#include "base/base.h"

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

// The driver page's first check: extract_infs, then count_missing_infs into
// *missing. -1 with error_text saying why when an INF could not be
// extracted: nothing can be checked or installed. When only the system's
// INF list cannot be read, every INF counts as missing (it can still be
// installed), *list_unread is 1 and error_text says why; the result is 0.
// An unchecked driver is never reported as installed.
int check_driver_infs(int *missing, int *list_unread);

int install_infs(void);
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

#endif
