// The record's manifest: its lines in memory, found by path through a hash
// table, read back under a strict grammar and written whole or a line at a
// time.
//
// The manifest, one change a line after a heading line:
//   <action> <original number or -> <size or -> <cksum or -> <installed cksum or -> <path>
// The originals are the files original-<number> beside it. A later line for
// a path stands for it instead of an earlier one (a run appends the line of
// each change before it makes it; the end of the run writes the whole record
// again, one line a path).
//
// Everything in the folder may have been written by its owner, the manifest
// too: it is read as outside input. A line has single blanks between its
// fields, no control character, no trailing blank, no CR; a path is relative,
// its components neither empty nor "." nor "..", with no '\' or ':' (which
// the other system reads as separators); a folder's path ends in '/', a
// file's does not. Numbers are plain digits that fit their field, an
// original number is below the number of lines, and no two lines name one
// original. The whole is at most record_manifest_limit bytes, and reading it
// is linear in its size.
#include "install/install_internal.h"

#include "detect/detect.h"
#include "platform/platform.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char manifest_name[] = "manifest.txt";
const char record_unfinished_name[] = "unfinished";
static const char manifest_heading[] = "corvexa backup 1\n";
static const char *const action_words[] = {"created", "replaced", "deleted", "patched", "folder"};
enum { action_count = 5 };

// Far more than the lines of every payload entry and folder; a manifest
// larger than this was not written by an install.
static const size_t record_manifest_limit = 4u << 20;

// ---- The record in memory ---------------------------------------------------

static unsigned path_hash(const char *path)
{
    unsigned hash = 2166136261u;
    for (const unsigned char *p = (const unsigned char *)path; *p; ++p)
        hash = (hash ^ *p) * 16777619u;
    return hash;
}

// The slot of `path`: the one holding it, or the free one it would take.
static int *find_slot(const struct install_record *record, const char *path)
{
    unsigned mask = (unsigned)record->slot_room - 1;
    for (unsigned at = path_hash(path) & mask;; at = (at + 1) & mask) {
        int *slot = &record->slots[at];
        if (*slot == 0 || strcmp(record->changes[*slot - 1].path, path) == 0)
            return slot;
    }
}

struct install_change *record_find(struct install_record *record, const char *path)
{
    if (!record->slots)
        return nullptr;
    int slot = *find_slot(record, path);
    return slot ? &record->changes[slot - 1] : nullptr;
}

int record_has(const struct install_run *run, const char *path)
{
    return record_find((struct install_record *)&run->record, path) != nullptr;
}

// Room for one more change, and a table more than twice as large as the changes.
static int make_room(struct install_record *record)
{
    if (record->count == record->room) {
        int room = record->room ? 2 * record->room : 256;
        void *grown = realloc(record->changes, sizeof *record->changes * (size_t)room);
        if (!grown) {
            set_error_text("Unable to allocate memory, %llu bytes",
                           (unsigned long long)(sizeof *record->changes * (size_t)room));
            return -1;
        }
        record->changes = (struct install_change *)grown;
        record->room = room;
    }
    if (2 * (record->count + 1) < record->slot_room)
        return 0;
    int slot_room = record->slot_room ? 2 * record->slot_room : 1024;
    int *slots = (int *)calloc((size_t)slot_room, sizeof *slots);
    if (!slots) {
        set_error_text("Unable to allocate memory, %llu bytes",
                       (unsigned long long)(sizeof *slots * (size_t)slot_room));
        return -1;
    }
    free(record->slots);
    record->slots = slots;
    record->slot_room = slot_room;
    for (int i = 0; i < record->count; ++i)
        *find_slot(record, record->changes[i].path) = i + 1;
    return 0;
}

struct install_change *record_add(struct install_record *record, const char *path, int action)
{
    if (make_room(record) != 0)
        return nullptr;
    struct install_change *change = &record->changes[record->count++];
    memset(change, 0, sizeof *change);
    bounded_copy(change->path, sizeof change->path, path);
    change->action = action;
    change->original = -1;
    *find_slot(record, change->path) = record->count;
    return change;
}

void record_drop_last(struct install_record *record)
{
    if (record->count == 0)
        return;
    // The last one added: no later change was placed past its slot.
    *find_slot(record, record->changes[record->count - 1].path) = 0;
    record->count--;
}

void record_rehash(struct install_record *record)
{
    if (!record->slots)
        return;
    memset(record->slots, 0, sizeof *record->slots * (size_t)record->slot_room);
    for (int i = 0; i < record->count; ++i)
        *find_slot(record, record->changes[i].path) = i + 1;
}

void record_free(struct install_record *record)
{
    if (record->journal)
        fclose(record->journal);
    free(record->changes);
    free(record->slots);
    memset(record, 0, sizeof *record);
}

void record_original_name(char out[32], int number)
{
    snprintf(out, 32, "original-%d", number);
}

int record_backup_open(install_dir *walk, const char *folder, int create)
{
    return install_dir_open(walk, folder, install_backup_folder, create);
}

// ---- Reading ----------------------------------------------------------------

// A number field and its blank: "-" is none (*present 0), else digits with
// no leading zero, at most `most`. The cursor moves past the blank.
static int read_field(const char **cursor, const char *end, unsigned long long most, unsigned long long *value,
                      int *present)
{
    const char *p = *cursor;
    *present = 0;
    *value = 0;
    if (p < end && *p == '-') {
        ++p;
    } else {
        if (p >= end || *p < '0' || *p > '9' || (*p == '0' && p + 1 < end && p[1] >= '0' && p[1] <= '9'))
            return -1;
        for (; p < end && *p >= '0' && *p <= '9'; ++p) {
            unsigned digit = (unsigned)(*p - '0');
            if (*value > (most - digit) / 10)
                return -1;
            *value = *value * 10 + digit;
        }
        *present = 1;
    }
    if (p >= end || *p != ' ')
        return -1;
    *cursor = p + 1;
    return 0;
}

// 1 for a path that stays below the folder: relative, no "." or ".."
// component, no empty one, nothing the other system reads as a separator or
// a drive, no control character, no blank at its end.
static int is_plain_path(const char *path, size_t length)
{
    // A leading '/' (an absolute path) is an empty first component, and a
    // blank at the end is one at the end of the last component: both are
    // refused below.
    if (length == 0 || length >= path_size)
        return 0;
    size_t start = 0;
    for (size_t i = 0; i <= length; ++i) {
        unsigned char c = i < length ? (unsigned char)path[i] : '/';
        if (c < 0x20 || c == 0x7f || c == '\\' || c == ':')
            return 0;
        if (c != '/')
            continue;
        size_t n = i - start;
        if (i == length && path[length - 1] == '/')
            break; // a folder's own '/'
        if (n == 0)
            return 0; // also a leading '/'

        if ((n == 1 && path[start] == '.') || (n == 2 && path[start] == '.' && path[start + 1] == '.'))
            return 0;
        if (n > 0 && path[i - 1] == ' ')
            return 0; // a component's trailing blank, which Windows drops; the path's too
        start = i + 1;
    }
    return 1;
}

// Parses one line [line, end) (its '\n' not included) into `record`. 0, or
// -1 with `why` set.
static int parse_line(const char *line, const char *end, struct install_record *record, const char **why)
{
    const char *space = (const char *)memchr(line, ' ', (size_t)(end - line));
    int action = -1;
    if (space)
        for (int a = 0; a < action_count; ++a)
            if ((size_t)(space - line) == strlen(action_words[a]) &&
                memcmp(line, action_words[a], (size_t)(space - line)) == 0)
                action = a;
    if (action < 0) {
        *why = "an unknown change";
        return -1;
    }
    const char *cursor = space + 1;
    unsigned long long original, size, cksum, installed;
    int has_original, has_size, has_cksum, has_installed;
    if (read_field(&cursor, end, 0x7fffffffu, &original, &has_original) != 0 ||
        read_field(&cursor, end, 0x7fffffffffffffffull, &size, &has_size) != 0 ||
        read_field(&cursor, end, 0xffffffffu, &cksum, &has_cksum) != 0 ||
        read_field(&cursor, end, 0xffffffffu, &installed, &has_installed) != 0) {
        *why = "a number that is malformed or too large";
        return -1;
    }
    size_t length = (size_t)(end - cursor);
    if (!is_plain_path(cursor, length)) {
        *why = "a path that is not a plain path below the folder";
        return -1;
    }
    int is_folder = cursor[length - 1] == '/';
    int wants_original = action == action_replaced || action == action_deleted || action == action_patched;
    if (has_original != has_size || has_original != has_cksum || has_original != wants_original ||
        is_folder != (action == action_folder) ||
        (has_installed && (action == action_folder || action == action_deleted))) {
        *why = "fields that do not fit its change";
        return -1;
    }
    char path[path_size];
    memcpy(path, cursor, length);
    path[length] = '\0';
    struct install_change *change = record_find(record, path);
    if (!change && !(change = record_add(record, path, action)))
        return -2;
    change->action = action;
    change->original = has_original ? (int)original : -1;
    change->original_size = size;
    change->original_cksum = (unsigned)cksum;
    change->installed_known = has_installed;
    change->installed_cksum = (unsigned)installed;
    return 0;
}

// The numbers of the originals: each below the number of lines, none named
// twice by the lines that stand. 0, or -1.
static int check_originals(struct install_record *record, int lines)
{
    unsigned char *named = (unsigned char *)calloc((size_t)lines + 1, 1);
    if (!named) {
        set_error_text("Unable to allocate memory, %llu bytes", (unsigned long long)lines + 1);
        return -2;
    }
    int result = 0;
    for (int i = 0; i < record->count && result == 0; ++i) {
        int number = record->changes[i].original;
        if (number < 0)
            continue;
        if (number >= lines || named[number])
            result = -1;
        else
            named[number] = 1;
        if (number >= record->next_original)
            record->next_original = number + 1;
    }
    free(named);
    return result;
}

static void say_damaged(int line, const char *why)
{
    char where[96];
    if (line > 0)
        snprintf(where, sizeof where, "line %d: %s", line, why);
    else
        snprintf(where, sizeof where, "%s", why);
    set_error_text("The record of an earlier installation, \"%s%s\", is damaged (%s). Nothing was "
                   "changed. To go on, move the folder \"%s\" aside: an install then starts a new record, and "
                   "that record's restore goes back only to the folder as it is now.",
                   install_backup_folder, manifest_name, where, install_backup_folder);
}

int record_load(const char *folder, struct install_record *record)
{
    // No record can lie beyond the path limit: the run that would have
    // written it stopped before its first change.
    if (strlen(folder) + strlen(install_backup_folder) + strlen(manifest_name) >= path_size)
        return 0;
    install_dir walk;
    if (record_backup_open(&walk, folder, 0) != 0)
        return walk.missing ? 0 : -1;
    char shown[path_size];
    snprintf(shown, sizeof shown, "%s%s", install_backup_folder, manifest_name);
    FILE *file = nullptr;
    struct platform_entry_info info;
    int opened = held_open_entry(install_dir_last(&walk), manifest_name, shown, &file, &info);
    install_dir_close(&walk);
    if (opened != 0)
        return -1;
    if (!file) {
        if (info.kind == PLATFORM_ENTRY_NONE)
            return 0;
        set_error_text("\"%s\" is not a regular file; it was left alone.", shown);
        return -1;
    }
    if (info.size > record_manifest_limit) {
        fclose(file);
        say_damaged(0, "it is larger than any record an install writes");
        return -1;
    }
    unsigned char *bytes = nullptr;
    size_t size = 0;
    int read = held_read_all(file, record_manifest_limit, info.size, shown, &bytes, &size, nullptr);
    fclose(file);
    if (read != 0)
        return -1;
    const char *text = (const char *)bytes, *end = text + size;
    size_t heading = sizeof manifest_heading - 1;
    if (size < heading || memcmp(text, manifest_heading, heading) != 0) {
        free(bytes);
        say_damaged(1, "not the heading of a record");
        return -1;
    }
    int lines = 0, result = 1;
    const char *why = "";
    for (const char *line = text + heading; line < end && result == 1;) {
        const char *stop = (const char *)memchr(line, '\n', (size_t)(end - line));
        ++lines;
        if (!stop) {
            why = "no end of line";
            result = -1;
            break;
        }
        int parsed = parse_line(line, stop, record, &why);
        if (parsed == -2)
            result = -2;
        else if (parsed != 0)
            result = -1;
        line = stop + 1;
    }
    free(bytes);
    if (result == 1) {
        int checked = check_originals(record, lines);
        if (checked == -2)
            result = -2;
        else if (checked != 0) {
            why = "an original numbered beyond the record, or named twice";
            result = -1;
        }
    }
    if (result == -1)
        say_damaged(lines + 1, why);
    if (result != 1) {
        record_free(record);
        return -1;
    }
    return 1;
}

// ---- Writing ----------------------------------------------------------------

// The line of `c` into `out` (path_size + 128 bytes); its length.
static size_t format_line(char *out, size_t room, const struct install_change *c)
{
    char original[16] = "-", size[24] = "-", cksum[16] = "-", installed[16] = "-";
    if (c->original >= 0) {
        snprintf(original, sizeof original, "%d", c->original);
        snprintf(size, sizeof size, "%llu", c->original_size);
        snprintf(cksum, sizeof cksum, "%u", c->original_cksum);
    }
    if (c->installed_known)
        snprintf(installed, sizeof installed, "%u", c->installed_cksum);
    int n =
        snprintf(out, room, "%s %s %s %s %s %s\n", action_words[c->action], original, size, cksum, installed, c->path);
    return n < 0 ? 0 : (size_t)n >= room ? room - 1 : (size_t)n;
}

int record_copy(FILE *from, platform_dir *level, const char *name, const char *from_shown, const char *shown,
                unsigned *cksum, unsigned long long *size)
{
    unsigned char *bytes = nullptr;
    size_t length = 0;
    // Held whole once, so what is kept is what was checksummed.
    if (held_read_all(from, (size_t)1 << 30, 0, from_shown, &bytes, &length, cksum) != 0)
        return -1;
    *size = length;
    int stage = 0;
    // The copy takes the owner and access of `from`: nobody reads it who
    // could not read that.
    int result = held_replace(level, name, bytes, length, 0, from, shown, &stage, nullptr);
    free(bytes);
    return result;
}

// Gives every kept original a number below the record's count, as the
// grammar asks: an original numbered beyond it is copied to a number no
// standing line names (so a manifest still on disk stays true), and its old
// number goes into `moved` (malloc'd, *moved_count of them) to be removed
// once the new manifest is written.
static int compact_originals(const char *folder, struct install_record *record, int **moved, int *moved_count)
{
    *moved = nullptr;
    *moved_count = 0;
    int count = record->count;
    unsigned char *taken = (unsigned char *)calloc((size_t)count + 1, 1);
    int *out = (int *)malloc(sizeof *out * ((size_t)count + 1));
    if (!taken || !out) {
        free(taken);
        free(out);
        set_error_text("Unable to allocate memory, %llu bytes", (unsigned long long)count * 5);
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        int n = record->changes[i].original;
        if (n >= 0 && n < count)
            taken[n] = 1;
    }
    install_dir walk;
    int result = 0, opened = 0, free_number = 0, next = 0;
    for (int i = 0; i < count && result == 0; ++i) {
        struct install_change *c = &record->changes[i];
        if (c->original >= next)
            next = c->original + 1;
        if (c->original < count)
            continue;
        while (taken[free_number])
            ++free_number;
        if (!opened && record_backup_open(&walk, folder, 0) != 0) {
            result = -1;
            break;
        }
        opened = 1;
        platform_dir *level = install_dir_last(&walk);
        char from[32], to[32], shown[path_size], from_shown[path_size];
        record_original_name(from, c->original);
        record_original_name(to, free_number);
        snprintf(from_shown, sizeof from_shown, "%s%s", install_backup_folder, from);
        snprintf(shown, sizeof shown, "%s%s", install_backup_folder, to);
        FILE *file = nullptr;
        struct platform_entry_info info;
        if (held_open_entry(level, from, from_shown, &file, &info) != 0 || !file) {
            if (!file && info.kind != PLATFORM_ENTRY_NONE)
                set_error_text("The kept original \"%s\" is missing.", from_shown);
            result = -1;
            break;
        }
        unsigned cksum = 0;
        unsigned long long size = 0;
        result = record_copy(file, level, to, from_shown, shown, &cksum, &size);
        fclose(file);
        if (result == 0 && (size != c->original_size || cksum != c->original_cksum)) {
            platform_dir_remove(level, to);
            set_error_text("The kept original \"%s\" is damaged.", from_shown);
            result = -1;
        }
        if (result != 0)
            break;
        out[(*moved_count)++] = c->original;
        c->original = free_number;
        taken[free_number] = 1;
    }
    if (opened)
        install_dir_close(&walk);
    free(taken);
    if (result != 0) {
        free(out);
        *moved_count = 0;
        return -1;
    }
    next = 0;
    for (int i = 0; i < count; ++i)
        if (record->changes[i].original >= next)
            next = record->changes[i].original + 1;
    record->next_original = next;
    *moved = out;
    return 0;
}

int record_save(const char *folder, struct install_record *record)
{
    int *moved = nullptr, moved_count = 0;
    if (compact_originals(folder, record, &moved, &moved_count) != 0)
        return -1;
    // A line: the words, the numbers of at most 20 digits, the path, blanks.
    size_t room = sizeof manifest_heading + (size_t)record->count * (path_size + 128);
    char *text = (char *)malloc(room);
    if (!text) {
        set_error_text("Unable to allocate memory, %llu bytes", (unsigned long long)room);
        free(moved);
        return -1;
    }
    size_t used = (size_t)snprintf(text, room, "%s", manifest_heading);
    for (int i = 0; i < record->count; ++i)
        used += format_line(text + used, room - used, &record->changes[i]);
    char shown[path_size];
    snprintf(shown, sizeof shown, "%s%s", install_backup_folder, manifest_name);
    install_dir walk;
    int result = record_backup_open(&walk, folder, 1);
    if (result == 0) {
        // The run appends no more to the file it replaces.
        if (record->journal)
            fclose(record->journal);
        record->journal = nullptr;
        int stage = 0;
        result = held_replace(install_dir_last(&walk), manifest_name, (const unsigned char *)text, used, 0, nullptr,
                              shown, &stage, nullptr);
        // The old copies of renumbered originals are named by no line now.
        for (int i = 0; result == 0 && i < moved_count; ++i) {
            char name[32];
            record_original_name(name, moved[i]);
            platform_dir_remove(install_dir_last(&walk), name);
        }
        install_dir_close(&walk);
    }
    free(moved);
    free(text);
    return result;
}

int record_append(const char *folder, struct install_record *record, const struct install_change *change)
{
    char shown[path_size];
    snprintf(shown, sizeof shown, "%s%s", install_backup_folder, manifest_name);
    if (!record->journal) {
        install_dir walk;
        if (record_backup_open(&walk, folder, 1) != 0)
            return -1;
        // Marks the record as that of a run under way until its end: a run
        // killed before it leaves this, and the next one knows to clear our
        // temporaries beside the files recorded.
        FILE *mark = platform_dir_open_for_appending(install_dir_last(&walk), record_unfinished_name);
        if (mark)
            fclose(mark);
        record->journal = platform_dir_open_for_appending(install_dir_last(&walk), manifest_name);
        install_dir_close(&walk);
        if (!record->journal) {
            if (platform_last_error_is(PLATFORM_FAILURE_LINK))
                set_error_text("\"%s\" is a link; it was left alone.", shown);
            else
                set_error_text("Unable to write file \"%s\".", shown);
            return -1;
        }
        // A new manifest begins with its heading.
        struct platform_entry_info info;
        if (platform_file_identity(record->journal, &info) && info.size == 0 &&
            (fputs(manifest_heading, record->journal) < 0 || fflush(record->journal) != 0)) {
            set_error_text("Error while writing to file \"%s\".", shown);
            return -1;
        }
    }
    char line[path_size + 128];
    size_t length = format_line(line, sizeof line, change);
    // One write a line, flushed before the change it announces.
    if (fwrite(line, 1, length, record->journal) != length || fflush(record->journal) != 0) {
        set_error_text("Error while writing to file \"%s\".", shown);
        return -1;
    }
    return 0;
}
