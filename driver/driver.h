// USB serial driver: administrator check, presence of the driver INF,
// installation through the setup services, device refresh, and the
// behaviour of the driver page.
#ifndef CORVEXA_DRIVER_H
#define CORVEXA_DRIVER_H

class Fl_Widget;

#define INF_LIST_MAX 250

struct inf_list_entry {
    char *path;      // temporary directory + payload entry name; never freed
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

int install_infs(void);
int refresh_installed_infs(void);
int refresh_inf_devices(const char *inf_path);
int refresh_devices_for_id(const char *inf_path, const char *id);
int multi_sz_contains(const char *list, const char *id);
// mark_for_reinstall takes a device set and a device of the platform layer;
// it is declared in driver/ beside its callers.

// Driver page.
extern int driver_checked;
extern int driver_done;
void driver_check(void *data);
void driver_next_install(Fl_Widget *w, void *data);
void skip_driver(Fl_Widget *w, void *data);
void update_driver(Fl_Widget *w, void *data);

#endif
