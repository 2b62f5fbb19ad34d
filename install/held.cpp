// The folder an install run writes into, held for the run: opened once,
// locked against a second run, cleared of what a killed run left. And the
// walk from it down to the level an entry goes in, one level at a time,
// never through a link.
#include "install/install_internal.h"

#include "detect/detect.h"
#include "platform/platform.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// The levels a run keeps open below its folder, found by their path below
// it ("a/b/", each ending in '/'). The table grows with the levels kept, up
// to what the process may keep open (platform_dir_keep_max); beyond that a
// walk opens the rest for the one call.
struct held_level {
    char below[path_size];
    platform_dir *dir;
};

struct install_folder {
    platform_dir *root;
    char path[path_size];
    platform_lock *lock;
    int keep_levels;
    struct held_level *levels; // in the order opened: a level after the one above it
    int count, room, most;     // kept, allocated, allowed
    int *slots;                // index into levels + 1, 0 for none; a power of two, at least twice room
    unsigned slot_count;
    struct install_folder *next;
};

// The folders held now, each by its owner (a run or a restore), so that a
// walk below one of them starts from its held descriptor; and the levels
// they keep between them, within what the process may keep open.
static struct install_folder *held_folders;
static int levels_kept;

static struct install_folder *held_folder_of(const char *base)
{
    for (struct install_folder *f = held_folders; f; f = f->next)
        if (strcmp(base, f->path) == 0) return f;
    return nullptr;
}

static unsigned level_hash(const char *below, size_t length)
{
    unsigned h = 2166136261u;
    for (size_t i = 0; i < length; ++i) h = (h ^ (unsigned char)below[i]) * 16777619u;
    return h;
}

// The kept level below[0..length) ("a/b/"), or null.
static platform_dir *find_level(const struct install_folder *f, const char *below, size_t length)
{
    if (!f->slots) return nullptr;
    for (unsigned s = level_hash(below, length) & (f->slot_count - 1);; s = (s + 1) & (f->slot_count - 1)) {
        int at = f->slots[s];
        if (at == 0) return nullptr;
        const struct held_level *level = &f->levels[at - 1];
        if (strncmp(level->below, below, length) == 0 && level->below[length] == '\0') return level->dir;
    }
}

static void slot_in(struct install_folder *f, int index)
{
    const struct held_level *level = &f->levels[index];
    unsigned s = level_hash(level->below, strlen(level->below)) & (f->slot_count - 1);
    while (f->slots[s]) s = (s + 1) & (f->slot_count - 1);
    f->slots[s] = index + 1;
}

// Room for one more level: 1, or 0 when the table may not grow (or memory
// is short), the levels kept so far staying as they are.
static int make_room(struct install_folder *f)
{
    if (f->count < f->room) return 1;
    if (f->room >= f->most) return 0;
    // First room for 512, more than the product payload's levels: one
    // allocation kept out of the way of the commits' buffers, which a small
    // table reallocated among them made come back as fresh pages.
    int room = f->room ? f->room * 2 : 512;
    if (room > f->most) room = f->most;
    unsigned slot_count = 1;
    while (slot_count < 2u * (unsigned)room) slot_count *= 2;
    struct held_level *levels = (struct held_level *)realloc(f->levels, sizeof *levels * (size_t)room);
    if (!levels) return 0;
    f->levels = levels;
    int *slots = (int *)calloc(slot_count, sizeof *slots);
    if (!slots) return 0;
    free(f->slots);
    f->slots = slots;
    f->slot_count = slot_count;
    f->room = room;
    for (int i = 0; i < f->count; ++i) slot_in(f, i);
    return 1;
}

// Keeps `dir` as the level below[0..length): 1, or 0 when there is no room
// (the caller then closes it itself).
static int keep_level(struct install_folder *f, const char *below, size_t length, platform_dir *dir)
{
    if (length >= path_size || levels_kept >= f->most || !make_room(f)) return 0;
    struct held_level *level = &f->levels[f->count];
    memcpy(level->below, below, length);
    level->below[length] = '\0';
    level->dir = dir;
    slot_in(f, f->count++);
    ++levels_kept;
    return 1;
}

// Each level of `below` ("a/b/c/", every level ending in '/'), as the
// walk's messages name it.
static void name_level(char out[path_size], const char *below, size_t end)
{
    if (end >= path_size) end = path_size - 1;
    memcpy(out, below, end);
    out[end] = '\0';
}

// The level of `below` that ends at `end` (below the folder `base`) could not
// be opened, or made when `create`: says why.
static void say_level_failed(const char *base, const char *below, size_t end, int create)
{
    char shown[path_size];
    name_level(shown, below, end);
    if (platform_last_error_is(PLATFORM_FAILURE_LINK))
        set_error_text("\"%s\" is a link; it was left alone.", shown);
    else if (create)
        set_error_text("Unable to create directory \"%s%s\".", base, shown);
    else
        set_error_text("Unable to open folder \"%s%s\".", base, shown);
}

static void walk_add(install_dir *walk, platform_dir *level, int owned)
{
    walk->owned[walk->count] = (unsigned char)owned;
    walk->levels[walk->count++] = level;
}

static int walk_levels(install_dir *walk, const char *base, const char *below, int create, int *absent);

int install_dir_open(install_dir *walk, const char *base, const char *below, int create)
{
    return walk_levels(walk, base, below, create, nullptr);
}

int install_dir_open_existing(install_dir *walk, const char *base, const char *below, int *absent)
{
    *absent = 0;
    return walk_levels(walk, base, below, 0, absent);
}

// Opens the levels of `below`; with `absent`, stops at the first level that
// is not there, keeps the levels before it open and counts the rest.
static int walk_levels(install_dir *walk, const char *base, const char *below, int create, int *absent)
{
    walk->count = 0;
    walk->missing = 0;
    struct install_folder *held = held_folder_of(base);
    size_t length = strlen(below);
    // Where the walk starts: the deepest level kept already, else the base.
    size_t start = 0;
    if (held && held->keep_levels) {
        for (size_t end = length; end > 0; --end) {
            if (below[end - 1] != '/') continue;
            platform_dir *kept = find_level(held, below, end);
            if (kept) {
                walk_add(walk, kept, 0);
                start = end;
                break;
            }
        }
    }
    if (walk->count == 0) {
        if (held) {
            walk_add(walk, held->root, 0);
        } else {
            platform_dir *root = platform_dir_open(base);
            if (!root) {
                set_error_text("Directory \"%s\" does not exist!", base);
                walk->missing = 1;
                return -1;
            }
            walk_add(walk, root, 1);
        }
    }
    while (start < length) {
        const char *slash = strchr(below + start, '/');
        if (!slash) break; // a last name without '/' is no level
        size_t end = (size_t)(slash - below);
        if (end > start) {
            char name[path_size];
            name_level(name, below + start, end - start);
            if (walk->count >= install_dir_levels) {
                set_error_text("Directory \"%s%s\" is too deep.", base, below);
                install_dir_close(walk);
                return -1;
            }
            platform_dir *level = platform_dir_open_below(walk->levels[walk->count - 1], name, create);
            if (!level && absent && (platform_last_error_is(PLATFORM_FAILURE_MISSING))) {
                for (size_t i = start; i < length; ++i) *absent += below[i] == '/';
                return 0;
            }
            if (!level) {
                walk->missing = platform_last_error_is(PLATFORM_FAILURE_MISSING);
                // A level that is not there is news only to a walk that
                // makes levels; the others decide what it means.
                if (!walk->missing || create) say_level_failed(base, below, end + 1, create);
                install_dir_close(walk);
                return -1;
            }
            int kept = held && held->keep_levels && keep_level(held, below, end + 1, level);
            walk_add(walk, level, !kept);
        }
        start = end + 1;
    }
    return 0;
}

// The held folder of `path` (its first `base_length` characters) when its
// levels are kept and the system answers whether a level is at its name
// more cheaply than a look by the path; else null.
static struct install_folder *held_asked(const char *path, size_t base_length)
{
    struct install_folder *f = nullptr;
    for (struct install_folder *at = held_folders; at && !f; at = at->next)
        if (strlen(at->path) == base_length && strncmp(path, at->path, base_length) == 0) f = at;
    if (!f || !f->keep_levels || !platform_dir_is_entry_cheap()) return nullptr;
    return f;
}

// How far below the base (up to and with a '/') the path leads through
// held levels still at their names; *moved is set when the walk stopped at
// a level that is held but no longer the entry of its name.
static size_t levels_in_place(struct install_folder *f, const char *below, int *moved)
{
    *moved = 0;
    size_t place = 0;
    platform_dir *parent = f->root;
    for (const char *slash; (slash = strchr(below + place, '/')) != nullptr;) {
        size_t end = (size_t)(slash - below);
        if (end == place) break; // an empty level: left to the checks by path
        platform_dir *level = find_level(f, below, end + 1);
        if (!level) break;
        char name[path_size];
        name_level(name, below + place, end - place);
        if (!platform_dir_is_entry(parent, name, level)) {
            *moved = 1;
            break;
        }
        parent = level;
        place = end + 1;
    }
    return place;
}

size_t held_levels_in_place(const char *path, size_t base_length, int *moved)
{
    int stale = 0;
    struct install_folder *f = held_asked(path, base_length);
    size_t place = f ? levels_in_place(f, path + base_length, &stale) : 0;
    if (moved) *moved = stale;
    return base_length + place;
}

int held_levels_drop_moved(const char *path, size_t base_length, char moved[path_size])
{
    moved[0] = '\0';
    struct install_folder *f = held_asked(path, base_length);
    if (!f) return 0;
    const char *below = path + base_length;
    int stale = 0;
    size_t place = levels_in_place(f, below, &stale);
    if (!stale) return 0;
    // The moved level is the one after `place`; it and every level kept
    // below it go, innermost first, and the rest keep their order.
    const char *slash = strchr(below + place, '/');
    size_t length = (size_t)(slash - below) + 1;
    name_level(moved, below, length);
    for (int i = f->count - 1; i >= 0; --i)
        if (strncmp(f->levels[i].below, moved, length) == 0) platform_dir_close(f->levels[i].dir);
    int left = 0;
    for (int i = 0; i < f->count; ++i)
        if (strncmp(f->levels[i].below, moved, length) != 0) f->levels[left++] = f->levels[i];
    levels_kept -= f->count - left;
    f->count = left;
    memset(f->slots, 0, sizeof *f->slots * f->slot_count);
    for (int i = 0; i < f->count; ++i) slot_in(f, i);
    return 1;
}

platform_dir *install_dir_last(install_dir *walk)
{
    return walk->levels[walk->count - 1];
}

void install_dir_close(install_dir *walk)
{
    // Innermost first: on Windows each level holds the one below it in place.
    for (int i = walk->count - 1; i >= 0; --i)
        if (walk->owned[i]) platform_dir_close(walk->levels[i]);
    walk->count = 0;
}

int install_dir_open_for(install_dir *walk, const char *base, const char *path, int create, const char **name)
{
    size_t base_length = strlen(base);
    if (strncmp(path, base, base_length) != 0) {
        set_error_text("Trying to write \"%s\", but not within \"%s\"", path, base);
        walk->count = 0;
        walk->missing = 0;
        return -1;
    }
    const char *below = path + base_length;
    const char *slash = strrchr(below, '/');
    *name = slash ? slash + 1 : below;
    return install_dir_open(walk, base, below, create);
}

FILE *held_open_for_reading(const char *base, const char *path)
{
    install_dir walk;
    const char *name;
    char saved[sizeof error_text];
    bounded_copy(saved, sizeof saved, error_text);
    if (install_dir_open_for(&walk, base, path, 0, &name) != 0) {
        bounded_copy(error_text, sizeof error_text, saved);
        return nullptr;
    }
    FILE *file = platform_dir_open_for_reading(install_dir_last(&walk), name);
    install_dir_close(&walk);
    return file;
}

int held_rename_landed(platform_dir *level, const char *temp, const char *name, struct platform_file_id *wrote)
{
    int result = -1;
    if (!platform_dir_replace(level, temp, name)) {
        result = 0;
    } else {
        // The folder's owner may have put a link (or a file of theirs) at
        // the temporary's name before the rename: that is what landed then.
        // The written file's number is still held, so nothing new has it.
        struct platform_file_id landed;
        if (platform_dir_entry_id(level, name, &landed) && landed.volume == wrote->volume &&
            landed.index == wrote->index)
            result = 1;
    }
    platform_file_id_release(wrote);
    return result;
}

// Removes the temporaries a killed run may have left beside the file
// `file` of location `key` (a folder such as "hardware/mirubo/", or, when
// `file` is null, a file such as "lib/pde.jar"); quietly, as they are no
// obstacle.
static void clear_leftovers(const char *base, const char *release, const char *key, const char *file)
{
    char location[path_size];
    if (install_location(release, key, location) != 0) return;
    char below[path_size];
    const char *name = file;
    if (!name) {
        const char *slash = strrchr(location, '/');
        name = slash ? slash + 1 : location;
        name_level(below, location, (size_t)(name - location));
    } else {
        bounded_copy(below, sizeof below, location);
    }
    install_dir walk;
    if (install_dir_open(&walk, base, below, 0) != 0) return;
    platform_dir_remove_leftovers(install_dir_last(&walk), name);
    install_dir_close(&walk);
}

// Why the folder could not be locked, in words, into error_text.
static void say_lock_failed(const char *arduino_folder)
{
    unsigned long code = platform_last_error();
    char why[256];
    if (platform_error_is(code, PLATFORM_FAILURE_LOCK_HELD)) {
        set_error_text("Another installation is working on this folder.");
        return;
    }
    if (platform_error_is(code, PLATFORM_FAILURE_WRONG_KIND))
        bounded_copy(why, sizeof why, "a folder stands at the name of its lock file");
    else if (platform_error_is(code, PLATFORM_FAILURE_LINK))
        bounded_copy(why, sizeof why, "a link stands at the name of its lock file");
    else if (!platform_error_text(code, why, sizeof why))
        snprintf(why, sizeof why, "error %lu", code);
    set_error_text("Unable to lock the folder \"%s\" against a second installation: %s.", arduino_folder, why);
}

int install_folder_begin(struct install_folder **held, const char *arduino_folder, const char *release,
                         int keep_levels)
{
    *held = nullptr;
    char saved[sizeof error_text];
    bounded_copy(saved, sizeof saved, error_text);
    if (strlen(arduino_folder) >= path_size) {
        set_error_text("Path of folder \"%s\" is too long.", arduino_folder);
        return -1;
    }
    struct install_folder *f = (struct install_folder *)calloc(1, sizeof *f);
    if (!f) {
        set_error_text("Unable to allocate memory, %llu bytes", (unsigned long long)sizeof *f);
        return -1;
    }
    // The levels are kept as they are first opened (a table that cannot
    // grow only means more opens).
    if (keep_levels) f->most = platform_dir_keep_max();
    platform_dir *root = platform_dir_open(arduino_folder);
    if (!root) {
        set_error_text("Directory \"%s\" does not exist!", arduino_folder);
        free(f);
        return -1;
    }
    // The folder itself is locked, so a second run is kept out even where
    // nothing may be written into the folder, and a restore of a folder
    // with no record leaves no trace in it.
    platform_lock *lock = platform_dir_lock_folder(root);
    if (!lock) {
        int locked = platform_last_error_is(PLATFORM_FAILURE_LOCK_HELD);
        say_lock_failed(arduino_folder);
        if (locked) set_failure(failure_locked, "");
        platform_dir_close(root);
        free(f);
        return -1;
    }
    f->root = root;
    bounded_copy(f->path, sizeof f->path, arduino_folder);
    f->lock = lock;
    f->keep_levels = keep_levels;
    f->next = held_folders;
    held_folders = f;
    *held = f;
    clear_leftovers(arduino_folder, release, "BOARDS_SUBDIR", "boards.txt");
    clear_leftovers(arduino_folder, release, "ARDUINO_JAR_FILE", nullptr);
    // The run's own record: the manifest's and the kept originals' temporaries.
    install_dir walk;
    if (install_dir_open(&walk, arduino_folder, ".corvexa/backup/", 0) == 0) {
        platform_dir_remove_leftovers(install_dir_last(&walk), nullptr);
        install_dir_close(&walk);
    }
    // Nothing of the clearing is news to the user.
    bounded_copy(error_text, sizeof error_text, saved);
    return 0;
}

int install_folder_own(struct install_folder *held)
{
    platform_dir *own = platform_dir_open_below(held->root, ".corvexa", 1);
    if (own) {
        platform_dir_close(own);
        // Ours, and nothing for the user to open (Windows: hidden).
        platform_dir_hide(held->root, ".corvexa");
        return 1;
    }
    // Refused (rights, a write-protected medium): this user may not make it.
    if (platform_last_error_is(PLATFORM_FAILURE_ACCESS_DENIED)) return 0;
    say_level_failed(held->path, ".corvexa/", 9, 1);
    return -1;
}

void install_folder_end(struct install_folder *held)
{
    if (!held) return;
    for (struct install_folder **at = &held_folders; *at; at = &(*at)->next)
        if (*at == held) {
            *at = held->next;
            break;
        }
    // Innermost first, as a walk closes its levels.
    for (int i = held->count - 1; i >= 0; --i) platform_dir_close(held->levels[i].dir);
    levels_kept -= held->count;
    platform_dir_unlock(held->lock);
    // A run that changed nothing leaves nothing: an empty backup folder and
    // an empty .corvexa/ go (a record that could not be started included).
    platform_dir *own = platform_dir_open_below(held->root, ".corvexa", 0);
    if (own) {
        platform_dir_remove_empty_folder(own, "backup");
        platform_dir_close(own);
    }
    platform_dir_remove_empty_folder(held->root, ".corvexa");
    platform_dir_close(held->root);
    free(held->levels);
    free(held->slots);
    free(held);
}

int held_open_entry(platform_dir *level, const char *name, const char *shown, FILE **file,
                    struct platform_entry_info *info)
{
    if (!platform_dir_open_entry(level, name, file, info)) {
        if (platform_last_error_is(PLATFORM_FAILURE_LINK))
            set_error_text("\"%s\" is a link; it was left alone.", shown);
        else
            set_error_text("Unable to read \"%s\".", shown);
        return -1;
    }
    if (*file && info->links > 1 && !info->owner_is_folders) {
        fclose(*file);
        *file = nullptr;
        set_error_text("\"%s\" has other names (hard links) and belongs to another user than the folder's "
                       "owner; it was left alone.",
                       shown);
        return -1;
    }
    return 0;
}

int held_read_all(FILE *file, size_t limit, unsigned long long expected, const char *shown, unsigned char **bytes,
                  size_t *size, unsigned *cksum)
{
    // Room for the whole file at once when its size is known (one read, no
    // copies while growing); it may still grow while read. In powers of two:
    // a jar read again a little larger after each commit then takes the same
    // allocation again, not new pages from the system every time.
    size_t capacity = 64 * 1024, used = 0;
    while (capacity <= expected && capacity < limit) capacity = capacity * 2 > limit ? limit : capacity * 2;
    unsigned char *data = (unsigned char *)malloc(capacity + 1);
    int failed = !data;
    while (!failed) {
        used += fread(data + used, 1, capacity - used, file);
        if (used < capacity) {
            failed = ferror(file);
            break;
        }
        if (capacity >= limit) {
            set_error_text("\"%s\" is larger than %llu bytes; it was left alone.", shown, (unsigned long long)limit);
            free(data);
            return -1;
        }
        size_t room = capacity * 2 > limit ? limit : capacity * 2;
        unsigned char *grown = (unsigned char *)realloc(data, room + 1);
        if (!grown) {
            failed = 1;
            break;
        }
        data = grown;
        capacity = room;
    }
    if (failed) {
        free(data);
        set_error_text("Error while reading \"%s\".", shown);
        return -1;
    }
    if (cksum) *cksum = cksum_finish(cksum_update(0, data, (uint32_t)used), (uint32_t)used);
    *bytes = data;
    *size = used;
    return 0;
}

int held_replace(platform_dir *level, const char *name, const unsigned char *bytes, size_t size, int keep_access,
                 FILE *like, const char *shown, int *stage, unsigned *cksum)
{
    char temp[path_size];
    FILE *file = platform_dir_create_temp(level, name, temp, sizeof temp);
    if (!file) {
        *stage = held_stage_create;
        set_error_text("Unable to write file \"%s\".", shown);
        return -1;
    }
    int result = 0, known = 0;
    struct platform_file_id wrote;
    if (size && fwrite(bytes, 1, size, file) != size) {
        *stage = held_stage_write;
        set_error_text("Error while writing to file \"%s\".", shown);
        result = -1;
    } else if (fflush(file) != 0 || !(known = platform_file_id_of(file, &wrote))) {
        *stage = held_stage_flush;
        set_error_text("Error after writing to file \"%s\".", shown);
        result = -1;
    } else if (like) {
        platform_dir_take_access_of(level, temp, file, like);
    } else {
        // A file of its own otherwise: the folder's owner, a new file's mode.
        platform_dir_take_access(level, keep_access ? name : nullptr, temp, file);
    }
    if (fclose(file) != 0 && result == 0) {
        *stage = held_stage_close;
        set_error_text("Error closing file \"%s\".", shown);
        result = -1;
    }
    if (result != 0) {
        if (known) platform_file_id_release(&wrote);
        platform_dir_remove(level, temp);
        return -1;
    }
    // The name must then lead to the file written (the identity stays taken
    // until checked, so no other file can have it meanwhile).
    int landed = held_rename_landed(level, temp, name, &wrote);
    if (landed != 1) {
        *stage = landed == 0 ? held_stage_rename : held_stage_landed;
        set_error_text("Unable to replace \"%s\".", shown);
        // Still ours only when the rename did not happen.
        if (landed == 0) platform_dir_remove(level, temp);
        return -1;
    }
    if (cksum) *cksum = cksum_finish(cksum_update(0, bytes, (uint32_t)size), (uint32_t)size);
    return 0;
}

// The cksum and size of the rest of the open `file`; 0, or -1.
int held_stream_cksum(FILE *file, unsigned *cksum, unsigned long long *size)
{
    unsigned char buffer[65536];
    uint32_t crc = 0;
    unsigned long long total = 0;
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) {
        crc = cksum_update(crc, buffer, (uint32_t)n);
        total += n;
    }
    if (ferror(file))
        return -1;
    *cksum = cksum_finish(crc, (uint32_t)total);
    *size = total;
    return 0;
}
