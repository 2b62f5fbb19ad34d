// Installation engine: the entry writer, routing of each payload entry, the
// boards.txt merge, jar patching, and the failure advice of the install run.
// No widgets: the install page (ui/) drives the run and shows the results.
//
// Operations return 0 on success and -1 on failure; a failing operation has
// already written error_text, and callers pass the -1 on without adding text.
#ifndef CORVEXA_INSTALL_H
#define CORVEXA_INSTALL_H

#include "base/base.h"

#include <stdio.h>
#include "install/run.h"

typedef struct platform_dir platform_dir;

// The folder a run installs into, held from here to install_folder_end:
// opened once, so that every entry is written below the folder that was
// chosen whatever its name comes to mean; locked (the folder itself, with
// nothing written into it), so a second run into it says "Another
// installation is working on this folder."; and cleared of the temporaries
// a killed run left. The engine works below it while it is held, and below
// a base it opens for the one call otherwise.
int install_folder_begin(const char *arduino_folder);
void install_folder_end(void);
// Makes the held folder's own .corvexa/ (for the record) when it is not
// there: 1 when it is there, 0 when this user may not make it (the run then
// keeps no record), -1 with error_text otherwise (a link there, say).
int install_folder_own(void);

// The levels from a base down to one folder below it, each opened relative
// to the one above, never through a link.
enum { install_dir_levels = 132 };
struct install_dir {
    platform_dir *levels[install_dir_levels];
    int count;
    int owns_root;
    int missing; // the failure was a level that is not there
};
// Opens each level of `below` ("a/b/", each level ending in '/'; a last name
// without one is ignored) from `base`, creating missing levels when `create`.
// -1 with error_text (a link is named as such, below the base).
int install_dir_open(install_dir *walk, const char *base, const char *below, int create);
platform_dir *install_dir_last(install_dir *walk);
void install_dir_close(install_dir *walk);

// The regular file `path` below `base` opened for reading through its held
// folder; null when it is not there or not a regular file.
FILE *held_open_for_reading(const char *base, const char *path);
// Deletes the file `path` below `base` in its held folder: 1, or 0.
int held_remove_file(const char *base, const char *path);

// A file written under a temporary name beside its place, in its held
// folder, then renamed over it.
struct held_temp {
    install_dir walk;
    const char *name;       // the file's own name
    char temp[path_size];   // the temporary's name in the same folder
    FILE *file;             // open for writing after held_temp_create
};
// 0, or -1 (error_text names `shown`).
int held_temp_create(struct held_temp *t, const char *base, const char *path, int create_levels, const char *shown);
// Closes the file, gives it the owner and access rights of the file it
// replaces when `keep_access` (else those of a new file of its folder), and
// renames it over that file; the temporary
// is removed on failure. 0, or -1 (error_text names `shown`).
int held_temp_commit(struct held_temp *t, int keep_access, const char *shown);
// Gives up: closes and removes the temporary.
void held_temp_discard(struct held_temp *t);

struct platform_file_id;
// Renames `temp` over `name` in `level` (of a held walk) and then checks
// that the rename landed: that `name` is now the file we wrote (`wrote`,
// taken from its stream before it was closed, and released here), not
// something put at the temporary's name meanwhile. 1; 0 when the rename failed (the temporary
// is still there); -1 when another file landed at `name`.
int held_rename_landed(platform_dir *level, const char *temp, const char *name, struct platform_file_id *wrote);

// Writer.
int dir_exists(const char *path);
int make_dirs_within(const char *path, const char *base);
int write_payload_file(const char *base, const char *subdir, const char *rel, int index);
// location_value of `key` for the recognised release, copied into `out`.
// When there is none, writes error_text and returns -1, so no entry is
// written to an unintended place.
int install_location(const char *key, char out[path_size]);
// base + subdir + rel into `out`; -1 with a message naming subdir + rel when
// the whole would not fit, so nothing is made at a cut-short path.
int join_install_path(char out[path_size], const char *base, const char *subdir, const char *rel);
// Nothing is written through a link: -1 with a message naming the path below
// the base when a directory level of `path` after its first `base_length`
// characters, or `path` itself, is a symbolic link (a reparse point on
// Windows), or when `path` is a FIFO, socket or device. The base itself may
// be reached through links. 0 when the path may be written.
int refuse_links(const char *path, size_t base_length);

// Routing: 1 while a tool executable or a jar class file is being handled.
extern int av_hint;
// Whether the user chose the add-on library of this name (1) or not (0).
typedef int (*library_choice)(const char *name);
// Installs payload entry `index` into `arduino_folder` by the release that
// recognition recorded last; add-on library files only where `chosen` says
// so (none when it is null). An install run routes by its own release.
int install_entry(const char *arduino_folder, int index, library_choice chosen);

// What an entry will do, decided before it is done: routing is plan_entry,
// then carry_out_entry. The run's preflight and record look at the plan.
enum entry_kind { entry_skip, entry_write, entry_merge, entry_patch, entry_retire };
struct entry_plan {
    int kind;                // entry_kind
    char subdir[path_size];  // the location (for the jar: the jar's own path)
    const char *rel;         // below subdir: a payload name's rest or a fixed text
    char target[path_size];  // folder + subdir + rel
    const char *member;      // the jar member of entry_patch
};
// Plans entry `index`: 0 (kind entry_skip for an entry that is skipped), or
// -1 with error_text for a path too long or a location that is missing,
// with the message the entry would give. Sets av_hint as routing does.
int plan_entry(const char *arduino_folder, int index, library_predicate chosen, void *context,
               struct entry_plan *plan);
int carry_out_entry(const char *arduino_folder, int index, const struct entry_plan *plan);

// The run's preflight, record and backup (preflight.cpp, record.cpp).
int preflight_run(struct install_run *run);
// What the preflight of `run` checked, in one line for the log.
const char *preflight_summary(const struct install_run *run);
int record_open(struct install_run *run);
int record_entry(struct install_run *run, int index);
// The checksums of the files as installed, into the backup's manifest.
int record_finish(struct install_run *run);
void record_close(struct install_run *run);
// 1 when the record already holds `path` (below the folder).
int record_has(const struct install_run *run, const char *path);

// boards.txt merge and jar patching, called by install_entry.
int merge_boards_txt(const char *arduino_folder, int index);
int patch_jar_member(const char *arduino_folder, const char *member, int index);
// The archive `path` (below `folder`) opened read-only from the regular file
// opened through its held folder; null when it cannot be. zip_discard it.
struct zip;
struct zip *open_jar_for_reading(const char *folder, const char *path);

// Failure advice: error_text followed by the paragraphs on its usual causes,
// composed into advice_text.
extern char advice_text[1024];
const char *failure_advice(void);

// Clears av_hint and advice_text, as at the start of the process.
void reset_install_state(void);

#endif
