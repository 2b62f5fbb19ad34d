// What a folder's undo record says, in the few facts a user is told: how
// many files it names, when it was written, which add-on libraries it
// installed. Read as the engine reads it (record_load: through the held
// folders, under its strict grammar).
#include "install/install.h"
#include "install/install_internal.h"

#include "detect/detect.h"
#include "payload/payload.h"
#include "platform/platform.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// The folder's record as the engine reads it (its strict grammar, a later
// line for a path standing for an earlier one): 1, 0 when there is none,
// -1 with error_text.
static int load(const char *folder, struct install_record *record)
{
    memset(record, 0, sizeof *record);
    int loaded = record_load(folder, record);
    if (loaded != 1) record_free(record);
    return loaded;
}

static int is_file_change(int action)
{
    return action == action_created || action == action_replaced || action == action_deleted ||
           action == action_patched;
}

int install_record_summary(const char *folder, struct install_record_summary *out)
{
    out->files = 0;
    out->written = -1;
    struct install_record record;
    int loaded = load(folder, &record);
    if (loaded != 1) return loaded;
    for (int i = 0; i < record.count; ++i)
        if (is_file_change(record.changes[i].action)) out->files++;
    record_free(&record);
    // When: the manifest's own time, a fact to tell.
    char path[path_size];
    if (join_install_path(path, folder, install_backup_folder, "manifest.txt") == 0 &&
        !platform_file_modified(path, &out->written))
        out->written = -1;
    return 1;
}

static int every_library(const char *, void *)
{
    return 1;
}

int install_library_recorded(const char *folder, const char *release, const char *name)
{
    struct payload_library library;
    int first = -1;
    for (int n = 0; payload_library(n, &library); ++n)
        if (strcmp(library.name, name) == 0) first = library.first_entry;
    if (first < 0) return 0;
    // Where the library's files go for this release: its own folder.
    struct entry_plan plan;
    int planned = plan_entry(folder, release, first, every_library, nullptr, &plan);
    size_t folder_length = strlen(folder);
    if (planned != 0 || plan.kind != entry_write || strncmp(plan.target, folder, folder_length) != 0) return 0;
    char prefix[path_size];
    bounded_copy(prefix, sizeof prefix, plan.target + folder_length);
    char *own = strstr(prefix, name);
    // "<libraries location><name>/": the library's folder, not a file of it.
    while (own && !(own[strlen(name)] == '/' && (own == prefix || own[-1] == '/'))) own = strstr(own + 1, name);
    if (!own) return 0;
    own[strlen(name) + 1] = '\0';
    struct install_record record;
    if (load(folder, &record) != 1) return 0;
    int found = 0;
    size_t length = strlen(prefix);
    for (int i = 0; i < record.count && !found; ++i)
        found = is_file_change(record.changes[i].action) && strncmp(record.changes[i].path, prefix, length) == 0;
    record_free(&record);
    return found;
}

// ---- The wizard's log beside the record ------------------------------------------

static const char log_name[] = "install.log";

FILE *install_log_open(const char *folder)
{
    // Through the folder's own .corvexa/ (never made here: a run without a
    // record keeps no log either), never through a link.
    install_dir walk;
    int absent = 0;
    if (install_dir_open_existing(&walk, folder, ".corvexa/", &absent) != 0) return nullptr;
    FILE *file = absent ? nullptr : platform_dir_open_for_writing(install_dir_last(&walk), log_name);
    install_dir_close(&walk);
    return file;
}

void install_log_forget(const char *folder)
{
    struct install_record_summary record;
    if (install_record_summary(folder, &record) != 0) return;
    // Held and locked as a run holds it: only a file of that name goes,
    // never a folder or a link put there; .corvexa/ goes with it when
    // nothing else is left in it.
    struct install_folder *held = nullptr;
    if (install_folder_begin(&held, folder, "", 0) != 0) return;
    install_dir walk;
    int absent = 0;
    if (install_dir_open_existing(&walk, folder, ".corvexa/", &absent) == 0) {
        platform_dir *own = install_dir_last(&walk);
        if (!absent && platform_dir_entry(own, log_name) == PLATFORM_ENTRY_FILE) platform_dir_remove(own, log_name);
        install_dir_close(&walk);
    }
    install_folder_end(held);
}
