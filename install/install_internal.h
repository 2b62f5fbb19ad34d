// The installation engine's own parts, shared by the files of install/ (and
// their tests): the held folder and the walk below it, the entry writer's
// helpers, routing as a plan and its carrying out, the boards.txt merge, jar
// patching, and the run's preflight and record. Not for the layers above,
// which use install.h.
//
// Operations return 0 on success and -1 on failure; a failing operation has
// already written error_text, and callers pass the -1 on without adding text.
#ifndef CORVEXA_INSTALL_INTERNAL_H
#define CORVEXA_INSTALL_INTERNAL_H

#include "base/base.h"
#include "install/install.h"
#include "install/run.h"

#include <stdio.h>

typedef struct platform_dir platform_dir;
struct platform_entry_info;
struct entry_written;

// The folder a run installs into, held from install_folder_begin to
// install_folder_end by its owner (the run, or a restore): opened once, so
// that every entry is written below the folder that was chosen whatever its
// name comes to mean; locked (the folder itself, with nothing written into
// it), so a second run into it says "Another installation is working on this
// folder."; and cleared of the temporaries a killed run left beside the
// boards.txt and the jar of `release` (none when it is "") and in the
// backup. While it is held, the
// engine's walks below that folder start from it; with `keep_levels` each
// folder level below it is opened once and kept until the end, so no
// operation walks down from the top again. Below any other base a walk
// opens the base for the one call.
struct install_folder;
int install_folder_begin(struct install_folder **held, const char *arduino_folder, const char *release,
                         int keep_levels);
// Closes what begin opened (a null `held` is nothing to close).
void install_folder_end(struct install_folder *held);
// Makes the held folder's own .corvexa/ (for the record) when it is not
// there: 1 when it is there, 0 when this user may not make it (the run then
// keeps no record), -1 with error_text otherwise (a link there, say).
int install_folder_own(struct install_folder *held);

// The levels from a base down to one folder below it, each opened relative
// to the one above, never through a link.
enum { install_dir_levels = 132 };
struct install_dir {
    platform_dir *levels[install_dir_levels];
    unsigned char owned[install_dir_levels]; // closed by install_dir_close (else kept by the held folder)
    int count;
    int missing; // the failure was a level that is not there
};
// Opens each level of `below` ("a/b/", each level ending in '/'; a last name
// without one is ignored) from `base`, creating missing levels when `create`.
// -1 with error_text (a link is named as such, below the base).
int install_dir_open(install_dir *walk, const char *base, const char *below, int create);
// As install_dir_open without making levels, stopping at the first level
// that is not there: the levels before it stay open (install_dir_last is
// the deepest that is there), and *absent counts the levels that are not.
int install_dir_open_existing(install_dir *walk, const char *base, const char *below, int *absent);
platform_dir *install_dir_last(install_dir *walk);
// How far `path` (a held folder's path, its first `base_length`
// characters, and a path below it) leads through levels the run holds, each
// still the entry of its name in the held level above (asked of the held
// handles, not by the path): the length up to and with the last such
// level's '/', `base_length` when there is none (or the base is not held
// with its levels kept, or the system's answer costs more than a look by
// the path: platform_dir_is_entry_cheap). Those levels are the folders the
// path names now. *moved (may be null) is set to 1 when the walk stopped at
// a level that is held but is no longer the entry of its name (moved away,
// or something else put there), else 0.
size_t held_levels_in_place(const char *path, size_t base_length, int *moved);
// Where held_levels_in_place would stop at a held level that is no longer
// at its name: that level and every level kept below it are let go, so the
// walks meet what is at the name now, from the level above, as a level not
// yet held. 1 with the level's path below the base ("a/b/") in `moved`; 0
// when nothing was let go (or the question is not asked there).
int held_levels_drop_moved(const char *path, size_t base_length, char moved[path_size]);
void install_dir_close(install_dir *walk);

// The walk for one file at `path` (base + a path below it): its folder's
// levels opened (made when `create`), the file's own name into `*name`
// (pointing into `path`). -1 with error_text (none for a level that is
// missing when not `create`: walk->missing says so).
int install_dir_open_for(install_dir *walk, const char *base, const char *path, int create, const char **name);

// One open of `name` in the held `level` decides what is there (see
// platform_dir_open_entry): 0 with `*file` open for a regular file, or null
// and info->kind for anything else; -1 with error_text naming `shown` when
// it cannot be opened. A file with other names (hard links) that belongs to
// someone other than the folder's owner is refused (-1): changing or copying
// it would reach that user's other copy.
int held_open_entry(platform_dir *level, const char *name, const char *shown, FILE **file,
                    struct platform_entry_info *info);

// The whole of the open `file` into a new allocation (*bytes, *size; one
// spare byte), at most `limit` bytes; its cksum into *cksum when not null.
// `expected` is the size its open found (0 when not known): room for it is
// made at once. `file` stays open. -1 with error_text naming `shown`.
int held_read_all(FILE *file, size_t limit, unsigned long long expected, const char *shown, unsigned char **bytes,
                  size_t *size, unsigned *cksum);
// The cksum and size of the rest of the open `file`; 0, or -1.
int held_stream_cksum(FILE *file, unsigned *cksum, unsigned long long *size);

// Where held_replace stopped.
enum held_stage {
    held_stage_create = 1,  // the temporary could not be made
    held_stage_write,       // writing its bytes
    held_stage_flush,       // flushing them
    held_stage_close,       // closing it
    held_stage_rename,      // renaming it over the target
    held_stage_landed,      // something else than the file written landed at the target
};
// Writes `size` bytes to a new temporary of ours beside `name` in the held
// `level`, gives it access rights and renames it over `name`; then checks
// that `name` is the file written (a rename that did not land, or a name
// swapped since, is a failure). The access: that of the open file `like`
// when not null, else that of the file `name` replaced when `keep_access`,
// else a new file's of the folder. The bytes' cksum into *cksum when not
// null. -1 with error_text naming `shown` and *stage set; the temporary is
// gone.
int held_replace(platform_dir *level, const char *name, const unsigned char *bytes, size_t size, int keep_access,
                 FILE *like, const char *shown, int *stage, unsigned *cksum);

// The regular file `path` below `base` opened for reading through its held
// folder; null when it is not there or not a regular file.
FILE *held_open_for_reading(const char *base, const char *path);
struct platform_file_id;
// Renames `temp` over `name` in `level` (of a held walk) and then checks
// that the rename landed: that `name` is now the file we wrote (`wrote`,
// taken from its stream before it was closed, and released here), not
// something put at the temporary's name meanwhile. 1; 0 when the rename failed (the temporary
// is still there); -1 when another file landed at `name`.
int held_rename_landed(platform_dir *level, const char *temp, const char *name, struct platform_file_id *wrote);

// Writer (write_payload_file is in install.h).
int dir_exists(const char *path);
int make_dirs_within(const char *path, const char *base);
// write_payload_file, telling `written` (may be null) the cksum of the bytes written.
int write_payload_file_written(const char *base, const char *subdir, const char *rel, int index,
                               struct entry_written *written);
// The location of `key` in the layout of `release`, copied into `out`.
// When there is none, writes error_text and returns -1, so no entry is
// written to an unintended place.
int install_location(const char *release, const char *key, char out[path_size]);
// base + subdir + rel into `out`; -1 with a message naming subdir + rel when
// the whole would not fit, so nothing is made at a cut-short path.
int join_install_path(char out[path_size], const char *base, const char *subdir, const char *rel);
// Nothing is written through a link: -1 with a message naming the path below
// the base when a directory level of `path` after its first `base_length`
// characters, or `path` itself, is a symbolic link (a reparse point on
// Windows), or when `path` is a FIFO, socket or device. The base itself may
// be reached through links. 0 when the path may be written.
int refuse_links(const char *path, size_t base_length);
// As refuse_links, but the levels within the first `known_length` characters
// (up to a '/') are taken as folders the caller has just found not to be links.
int refuse_links_below(const char *path, size_t base_length, size_t known_length);
// As refuse_links for the directory levels only: `path` itself is left to
// the caller's own open of it, which must refuse a link or a special file there.
int refuse_link_levels(const char *path, size_t base_length);

// What an entry's change wrote: the cksum of the bytes of the file it made
// or replaced, taken from the bytes themselves (not read back).
struct entry_written {
    int wanted;       // set by the caller: 0 when the cksum is not needed (a jar patched again next)
    int known;
    unsigned cksum;
};

// What an entry will do, decided before it is done: routing is plan_entry,
// then carry_out_entry. A run plans every entry once, at its begin; its
// preflight, record and steps look at the plans.
struct entry_plan {
    int kind;                // entry_kind (run.h)
    char subdir[path_size];  // the location (for the jar: the jar's own path)
    const char *rel;         // below subdir: a payload name's rest or a fixed text
    char target[path_size];  // folder + subdir + rel
    const char *member;      // the jar member of entry_patch
    int hint;                // a tool executable or a jar class: the anti-virus advice applies
    int planned;             // plan_entry succeeded (0 in a run's plans: it failed)
};
// Plans entry `index` by the layout of `release`: 0 (kind entry_skip for an
// entry that is skipped), or -1 with error_text for a path too long or a
// location that is missing, with the message the entry would give; the
// plan's hint is set either way, as routing sets av_hint.
int plan_entry(const char *arduino_folder, const char *release, int index, library_predicate chosen,
               void *context, struct entry_plan *plan);
// `written` (may be null) learns what the change wrote.
int carry_out_entry(const char *arduino_folder, int index, const struct entry_plan *plan,
                    struct entry_written *written);
// The run's plan of entry `index` (0..payload_count-1), planned by its begin.
const struct entry_plan *install_run_plan(const struct install_run *run, int index);

// The run's preflight, record and backup (preflight.cpp, record.cpp).
int preflight_run(struct install_run *run);
int record_open(struct install_run *run);
int record_entry(struct install_run *run, int index);
// The checksums of the files as installed, into the backup's manifest.
int record_finish(struct install_run *run);
void record_close(struct install_run *run);
// 1 when the record already holds `path` (below the folder).
int record_has(const struct install_run *run, const char *path);

// The record's manifest (record_format.cpp): the change of `path` in
// constant time, or null; a new change (null with error_text when no memory).
struct install_change *record_find(struct install_record *record, const char *path);
struct install_change *record_add(struct install_record *record, const char *path, int action);
void record_free(struct install_record *record);
// Forgets the change added last; finds the changes again after the array changed.
void record_drop_last(struct install_record *record);
void record_rehash(struct install_record *record);
// Loads the manifest of `folder`: 1 when there is one, 0 when there is none,
// -1 with error_text when it cannot be read or is damaged (nothing changed).
int record_load(const char *folder, struct install_record *record);
// Writes the whole record as the manifest (a temporary renamed over it),
// its kept originals first numbered 0, 1, 2 ... in order. 0 or -1.
int record_save(const char *folder, struct install_record *record);
// Appends the line of `change` to the manifest, making it (and the backup
// folder) when there is none yet. 0 or -1.
int record_append(const char *folder, struct install_record *record, const struct install_change *change);
// The file in the backup folder that says a run is under way (or was killed).
extern const char record_unfinished_name[];
// The backup's kept original `number`: its name in the backup folder.
void record_original_name(char out[32], int number);
// The held backup folder of `folder` (made when `create`): 0, or -1 with error_text.
int record_backup_open(install_dir *walk, const char *folder, int create);
// Copies the open regular file `from` (left open) to `name` in the held
// `level` through a temporary renamed over it, with the access of `from`;
// the cksum and size of what was copied into *cksum, *size. 0 or -1.
int record_copy(FILE *from, platform_dir *level, const char *name, const char *from_shown, const char *shown,
                unsigned *cksum, unsigned long long *size);

// boards.txt merge and jar patching by the layout recognised last, as
// install_entry calls them; the run's plans name the location themselves
// (`boards`: the boards.txt folder; `jar`: the jar's path below the folder),
// and `written` (may be null) learns the cksum of what they wrote.
int merge_boards_txt(const char *arduino_folder, int index);
int patch_jar_member(const char *arduino_folder, const char *member, int index);
int merge_boards_into(const char *arduino_folder, const char *boards, int index, struct entry_written *written);
int patch_jar_member_of(const char *arduino_folder, const char *jar, const char *member, int index,
                        struct entry_written *written);
// The archive `path` (below `folder`) opened read-only from the regular file
// opened through its held folder; null when it cannot be. zip_discard it.
struct zip;
struct zip *open_jar_for_reading(const char *folder, const char *path);

// The failure advice with the anti-virus paragraph when `hint` is set.
const char *failure_advice_for(int hint);

#endif
