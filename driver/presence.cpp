// Administrator check, extraction of the payload's INF files, and the test
// whether the system already holds each of them.
#include "driver/driver.h"
#include "install/install.h"
#include "payload/payload.h"
#include "platform/platform.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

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

// 1 when some INF file of `list` has exactly the version text of `path`.
static int present_in_list(const char *path, const char *list)
{
    static char wanted[VERSION_TEXT_SIZE];
    static char other[VERSION_TEXT_SIZE];
    int wanted_length = read_version_text(path, wanted, sizeof wanted);
    if (wanted_length == 0)
        return 0;
    for (const char *name = list; *name; name += strlen(name) + 1) {
        int length = read_version_text(name, other, sizeof other);
        if (length == wanted_length && memcmp(wanted, other, (size_t)length) == 0)
            return 1;
    }
    return 0;
}

int inf_is_present(const char *path)
{
    char *list = system_inf_list();
    if (!list)
        return 0;
    int found = present_in_list(path, list);
    free(list);
    return found;
}

// Rewrites every entry's flag against `list` (null: none can be found).
static int count_missing_in(const char *list)
{
    int missing = 0;
    for (int i = 0; i < inf_list.count; i++) {
        if (list && present_in_list(inf_list.entries[i].path, list)) {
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
    char *list = system_inf_list();
    int missing = count_missing_in(list);
    free(list);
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
    char *list = system_inf_list();
    if (!list) {
        set_error_with_system_text("The list of the system's INF files cannot be read.");
        *list_unread = 1;
    }
    *missing = count_missing_in(list);
    free(list);
    return 0;
}
