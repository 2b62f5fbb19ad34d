// What a folder's undo record says, in the few facts a user is told: how
// many files it names, when it was written, which add-on libraries it
// installed. Read through the held folders, as the record itself is; the
// record is the owner's file too, so nothing here trusts more of it than a
// count and a path prefix.
#include "install/install.h"

#include "detect/detect.h"
#include "payload/payload.h"
#include "platform/platform.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char manifest_file[] = install_backup_folder "manifest.txt";
// A record larger than this is no record a user made with this installer.
static const size_t largest_manifest = 16u * 1024 * 1024;

// The manifest's text (terminated; free it), or null: *missing says whether
// there was none at all.
static char *read_manifest(const char *folder, long long *written, int *missing)
{
    *missing = 0;
    char path[path_size];
    if (join_install_path(path, folder, install_backup_folder, "manifest.txt") != 0)
        return nullptr;
    FILE *file = held_open_for_reading(folder, path);
    if (!file) {
        *missing = 1;
        return nullptr;
    }
    if (!platform_file_modified(path, written))
        *written = -1;
    size_t room = 65536, used = 0;
    char *text = (char *)malloc(room);
    while (text) {
        size_t n = fread(text + used, 1, room - used - 1, file);
        used += n;
        if (n == 0)
            break;
        if (room - used - 1 == 0) {
            if (room >= largest_manifest)
                break;
            char *grown = (char *)realloc(text, room * 2);
            if (!grown) {
                free(text);
                text = nullptr;
                break;
            }
            text = grown;
            room *= 2;
        }
    }
    int failed = ferror(file);
    fclose(file);
    if (!text || failed) {
        free(text);
        set_error_text("Unable to read \"%s\".", manifest_file);
        return nullptr;
    }
    text[used] = '\0';
    return text;
}

// Each change line of the manifest: its action word and its path (the rest
// after the five fields). `visit` returns 1 to stop.
static void each_change(char *text, int (*visit)(const char *word, const char *path, void *context), void *context)
{
    char *line = strchr(text, '\n'); // the heading line is no change
    while (line) {
        char *start = line + 1;
        line = strchr(start, '\n');
        if (line)
            *line = '\0';
        char *p = start;
        const char *word = p;
        int fields = 0;
        while (*p && fields < 5) {
            char *blank = strchr(p, ' ');
            if (!blank)
                break;
            *blank = '\0';
            p = blank + 1;
            ++fields;
        }
        int stop = fields == 5 && *p && visit(word, p, context);
        if (line)
            *line = '\n';
        if (stop)
            return;
    }
}

static int count_file(const char *word, const char *, void *context)
{
    if (strcmp(word, "created") == 0 || strcmp(word, "replaced") == 0 || strcmp(word, "deleted") == 0 ||
        strcmp(word, "patched") == 0)
        ++*(int *)context;
    return 0;
}

int install_record_summary(const char *folder, struct install_record_summary *out)
{
    out->files = 0;
    out->written = -1;
    int missing = 0;
    char *text = read_manifest(folder, &out->written, &missing);
    if (!text)
        return missing ? 0 : -1;
    each_change(text, count_file, &out->files);
    free(text);
    return 1;
}

struct below_prefix {
    const char *prefix;
    int found;
};

static int names_below(const char *word, const char *path, void *context)
{
    struct below_prefix *wanted = (struct below_prefix *)context;
    if (strcmp(word, "folder") == 0 || strncmp(path, wanted->prefix, strlen(wanted->prefix)) != 0)
        return 0;
    wanted->found = 1;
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
        if (strcmp(library.name, name) == 0)
            first = library.first_entry;
    if (first < 0)
        return 0;
    // Where the library's files go for this release: its own folder.
    char saved[64];
    bounded_copy(saved, sizeof saved, version_prefix());
    use_release(release);
    struct entry_plan plan;
    int planned = plan_entry(folder, first, every_library, nullptr, &plan);
    use_release(saved);
    size_t folder_length = strlen(folder);
    if (planned != 0 || plan.kind != entry_write || strncmp(plan.target, folder, folder_length) != 0)
        return 0;
    char prefix[path_size];
    bounded_copy(prefix, sizeof prefix, plan.target + folder_length);
    char *own = strstr(prefix, name);
    // "<libraries location><name>/": the library's folder, not a file of it.
    while (own && !(own[strlen(name)] == '/' && (own == prefix || own[-1] == '/')))
        own = strstr(own + 1, name);
    if (!own)
        return 0;
    own[strlen(name) + 1] = '\0';
    int missing = 0;
    long long written;
    char *text = read_manifest(folder, &written, &missing);
    if (!text)
        return 0;
    struct below_prefix wanted = {prefix, 0};
    each_change(text, names_below, &wanted);
    free(text);
    return wanted.found;
}
