// Administrator check, extraction of the payload's INF files, and the test
// whether the system already holds each of them.
#include "driver/driver.h"
#include "install/install.h"
#include "payload/payload.h"
#include "platform/platform.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>

inf_list_t inf_list;

void reset_inf_list(void)
{
    for (int i = 0; i < inf_list.count; i++) {
        free(inf_list.entries[i].path);
        inf_list.entries[i].path = nullptr;
        inf_list.entries[i].installed = 0;
    }
    inf_list.count = 0;
}

// A version text: what the setup services return for one section is at most
// this long, and both sides of a comparison use the same room.
#define VERSION_TEXT_SIZE 8192

int is_admin(void)
{
    return platform_user_is_admin();
}

// `what` followed by the system's text for its last error.
static void set_error_with_system_text(const char *what)
{
    char system_text[800];   // the room FormatMessageA is given
    platform_error_text(platform_last_error(), system_text, sizeof system_text);
    set_error_text("%s %s", what, system_text);
}

int extract_infs(void)
{
    if (inf_list.count > 0)
        return inf_list.count;

    char temp_dir[1024];   // the room GetTempPathA is given
    if (platform_temp_path(temp_dir, sizeof temp_dir) == 0) {
        const char *fallback = platform_temp_fallback();
        if (!fallback) {
            set_error_with_system_text("There is no private temporary directory to extract the "
                                       "driver's INF file into.");
            return inf_list.count;
        }
        bounded_copy(temp_dir, sizeof temp_dir, fallback);
    }

    for (int i = 0; i < payload_count; i++) {
        const char *name = payload_names[i];
        if (!has_suffix(name, ".inf"))
            continue;
        size_t size = strlen(temp_dir) + strlen(name) + 1;
        // A link left at the copy's name would send the copy elsewhere. A
        // name too long for this room is too long for the writer as well,
        // which refuses it with its own message.
        char copy[sizeof temp_dir + 260];   // the directory and a name of a path's length
        if (size <= sizeof copy) {
            size_t dir_length = strlen(temp_dir);
            memcpy(copy, temp_dir, dir_length);
            memcpy(copy + dir_length, name, size - dir_length);
            if (!platform_link_remove(copy)) {
                set_error_text("\"%s\" is a link that could not be removed; it was left alone.", copy);
                continue;
            }
        }
        if (write_payload_file(temp_dir, "", name, i) != 0) {
            // The writer names the file only; say where it was to go.
            char reason[sizeof error_text];
            bounded_copy(reason, sizeof reason, error_text);
            set_error_text("The driver's INF file could not be extracted into \"%s\". %s", temp_dir,
                           reason);
            continue;
        }
        char *path = (char *)malloc(size);
        if (!path)
            continue;   // the copy stays written, but is not listed
        snprintf(path, size, "%s%s", temp_dir, name);
        inf_list.entries[inf_list.count].path = path;
        inf_list.entries[inf_list.count].installed = 0;
        inf_list.count++;
        if (inf_list.count == INF_LIST_MAX)
            break;
    }
    return inf_list.count;
}

int read_version_text(const char *file, char *buffer, int size)
{
    int length = 0;
    if (!buffer || size <= 0)
        return 0;
    buffer[0] = '\0';
    platform_inf *inf = platform_inf_open(file);
    if (!inf)
        return 0;
    platform_inf_line line;
    if (platform_inf_first_line(inf, "Version", &line)) {
        do {
            // A line that does not fit in the room left is left out.
            if (platform_inf_line_text(&line, buffer + length, (unsigned)(size - length)))
                length += (int)strlen(buffer + length);
            else
                buffer[length] = '\0';
        } while (platform_inf_next_line(&line));
    }
    platform_inf_close(inf);
    return length;
}

// The system's INF list, fetched once: names each terminated, ended by an
// empty name; malloc'd, for the caller to free. Null when it cannot be had,
// with the platform's error kept. Most systems' lists fit the first room,
// so the directory is listed once; a longer one is fetched again with the
// room it needs and some to spare, in case it grows meanwhile.
static char *system_inf_list(void)
{
    unsigned room = 64 * 1024;   // about 5,000 names of a usual length
    for (int attempt = 0; attempt < 4; attempt++) {
        char *list = (char *)malloc(room);
        if (!list)
            return nullptr;
        unsigned needed = 0;
        if (platform_inf_file_list(list, room, &needed))
            return list;
        free(list);
        if (needed <= room)
            return nullptr;   // a failure other than the room
        room = needed + needed / 8 + 4096;
    }
    return nullptr;
}

// The presence scan opens every file of the system's list through the
// setup services, and that opening is most of the check's time (under Wine
// several times the reading of the file). It runs side by side on separate
// files, so the list is shared out to a few threads while the caller waits
// for them as it would for one. More gain little (under Wine the system's
// own file calls are then the limit) and would take the machine from the
// user.
#define SCAN_THREADS_MOST 4

int inf_scan_threads(void)
{
    int n = platform_processor_count();
    return n < SCAN_THREADS_MOST ? n : SCAN_THREADS_MOST;
}

namespace {

struct scan {
    const char *const *names;
    int count;
    const char *wanted;
    int wanted_length;
    std::atomic<int> next;    // the next name to read; each is read once
    std::atomic<int> found;   // a match ends the scan for every thread
};

// One thread's share: the next unread name, until the list ends or a match
// is found.
void scan_share(void *context)
{
    scan *s = (scan *)context;
    char other[VERSION_TEXT_SIZE];
    while (!s->found.load()) {
        int i = s->next.fetch_add(1);
        if (i >= s->count)
            return;
        int length = read_version_text(s->names[i], other, sizeof other);
        if (length == s->wanted_length && memcmp(s->wanted, other, (size_t)length) == 0)
            s->found.store(1);
    }
}

// "oem", digits, ".inf", in any letter case: the name Windows gives an INF
// it installed.
bool is_generated_name(const char *name)
{
    if (tolower((unsigned char)name[0]) != 'o' || tolower((unsigned char)name[1]) != 'e' ||
        tolower((unsigned char)name[2]) != 'm' || !isdigit((unsigned char)name[3]))
        return false;
    const char *end = name + 3;
    while (isdigit((unsigned char)*end))
        end++;
    static const char suffix[] = ".inf";
    for (int i = 0; i < 5; i++)
        if (tolower((unsigned char)end[i]) != suffix[i])
            return false;
    return true;
}

// The system's INF list and its names in the order of the scan.
struct system_infs {
    char *list;
    const char **names;
    int count;
};

// The list fetched once, its names in scan order: an INF Windows installed
// from this program lies under a generated name, so those come first and a
// driver that is there is found soonest. The order changes which file is
// found first, never whether one is. 0 when it cannot be had.
int system_infs_fetch(system_infs *out)
{
    out->names = nullptr;
    out->count = 0;
    out->list = system_inf_list();
    if (!out->list)
        return 0;
    int n = 0;
    for (const char *name = out->list; *name; name += strlen(name) + 1)
        n++;
    out->names = (const char **)malloc(sizeof *out->names * (size_t)(n > 0 ? n : 1));
    if (!out->names) {
        free(out->list);
        out->list = nullptr;
        return 0;
    }
    for (int generated = 1; generated >= 0; generated--)
        for (const char *name = out->list; *name; name += strlen(name) + 1)
            if (is_generated_name(name) == (generated == 1))
                out->names[out->count++] = name;
    return 1;
}

void system_infs_free(system_infs *infs)
{
    free(infs->names);
    free(infs->list);
    infs->names = nullptr;
    infs->list = nullptr;
    infs->count = 0;
}

}  // namespace

int inf_present_in(const char *path, const char *const *names, int count, int threads)
{
    char wanted[VERSION_TEXT_SIZE];
    int wanted_length = read_version_text(path, wanted, sizeof wanted);
    if (wanted_length == 0 || count <= 0)
        return 0;
    scan s;
    s.names = names;
    s.count = count;
    s.wanted = wanted;
    s.wanted_length = wanted_length;
    s.next.store(0);
    s.found.store(0);
    if (threads > count)
        threads = count;
    if (threads > 1)
        platform_run_together(threads, scan_share, &s);
    else
        scan_share(&s);
    return s.found.load();
}

int inf_is_present(const char *path)
{
    system_infs infs;
    if (!system_infs_fetch(&infs))
        return 0;
    int found = inf_present_in(path, infs.names, infs.count, inf_scan_threads());
    system_infs_free(&infs);
    return found;
}

// Rewrites every entry's flag against `infs` (null: none can be found).
static int count_missing_in(const system_infs *infs)
{
    int missing = 0;
    int threads = inf_scan_threads();
    for (int i = 0; i < inf_list.count; i++) {
        if (infs && inf_present_in(inf_list.entries[i].path, infs->names, infs->count, threads)) {
            inf_list.entries[i].installed = 1;
        } else {
            inf_list.entries[i].installed = 0;
            missing++;
        }
    }
    return missing;
}

int count_missing_infs(void)
{
    if (inf_list.count == 0)
        return 0;
    system_infs infs;
    int had = system_infs_fetch(&infs);
    int missing = count_missing_in(had ? &infs : nullptr);
    if (had)
        system_infs_free(&infs);
    return missing;
}

int check_driver_infs(int *missing, int *list_unread)
{
    *missing = 0;
    *list_unread = 0;
    int wanted = 0;
    for (int i = 0; i < payload_count && wanted < INF_LIST_MAX; i++)
        if (has_suffix(payload_names[i], ".inf"))
            wanted++;
    if (extract_infs() < wanted)
        return -1;   // extract_infs said why
    if (inf_list.count == 0)
        return 0;
    // One list for both: whether it can be read, and every entry's test.
    system_infs infs;
    int had = system_infs_fetch(&infs);
    if (!had) {
        set_error_with_system_text("The list of the system's INF files cannot be read.");
        *list_unread = 1;
    }
    *missing = count_missing_in(had ? &infs : nullptr);
    if (had)
        system_infs_free(&infs);
    return 0;
}
