// The install run: one object that every front end drives (the window's
// timer chain, the command line, benchmarks, tests). Its caller owns it.
//
//   install_run run;
//   if (install_run_begin(&run, folder, chosen, context) != 0) -> error_text, install_run_advice()
//   while ((r = install_run_step(&run)) == 1) ...   (or install_run_all)
//   install_run_end(&run);
//
// Begin recognises the folder itself, so the run routes every entry by the
// release of the folder it writes into, whatever was recognised last
// elsewhere. It then checks every path the run will write, replace, delete
// or patch before the first change (the preflight); the first problem fails
// the run at once with the message the entry itself would have given. Every
// change is recorded, with the original bytes kept in the folder's own
// backup (<folder>/.corvexa/backup/), so install_restore can undo the run.
//
// Results: 0 / -1 with error_text, as everywhere in the engine.
#ifndef CORVEXA_INSTALL_RUN_H
#define CORVEXA_INSTALL_RUN_H

#include "base/base.h"

#include <stdio.h>

// Whether the add-on library `name` is chosen (1) or not (0); `context` is
// the caller's, passed through unchanged.
typedef int (*library_predicate)(const char *name, void *context);

// The longest library directory name that is listed and installed.
enum { library_name_max = 255 };

// One add-on library of the payload.
struct payload_library {
    char name[library_name_max + 1];
    int first_entry;  // the payload index of its first file
    int picture;      // "libraries/<name>.png", or -1
    int description;  // "libraries/<name>.txt", or -1
};
// The add-on libraries of the payload, each once, in the order their first
// files come in the payload: the `n`-th of them (from 0) into `*out`: 1, or 0 when there is none.
int payload_library(int n, struct payload_library *out);

// What the run did to one path below the folder, as the backup's manifest
// names it.
enum install_action {
    action_created,   // the file was not there before the first install
    action_replaced,  // written over or renamed over
    action_deleted,   // removed (a retired core file)
    action_patched,   // the jar, rewritten by its member changes
    action_folder     // a folder the run made
};

struct install_change {
    char path[path_size];  // below the folder; a folder ends in '/'
    int action;            // install_action
    int original;          // number of the kept original in the backup, or -1
    unsigned long long original_size;
    unsigned original_cksum;
    int installed_known;   // 0 until the file as installed is checksummed
    unsigned installed_cksum;
    int touched;           // noted by this run (not kept in the manifest)
    int done;              // this run's change to it was made (not kept)
};

// The record of every change to the folder, across installs: the first
// install's originals are kept when a second one runs over the same folder.
struct install_record {
    struct install_change *changes;  // owned by the run; released by end
    int count, room;
    int next_original;                // number for the next kept original
    int *slots;                       // changes by path: index + 1, 0 free
    int slot_room;                    // a power of two, more than twice count
    FILE *journal;                    // the manifest, open for appending
};

// What routing does with an entry.
enum entry_kind { entry_skip, entry_write, entry_merge, entry_patch, entry_retire };

// What a step did: its entry, what was done to it, and where.
struct install_step_done {
    int entry;               // the payload index, or -1 before the first step
    int kind;                // entry_kind
    char target[path_size];  // below the folder (the jar's path for entry_patch); "" when skipped
    const char *member;      // the jar member of entry_patch (a payload name's rest), else ""
};

struct entry_plan;
struct install_folder;

struct install_run {
    char folder[path_size];  // ends in '/'
    char release[64];        // recognised by begin, e.g. "0022"
    library_predicate chosen;  // asked by begin only: every entry is planned then
    void *chosen_context;
    int next_entry;          // the entry the next step handles, 0..payload_count
    int failed_entry;        // the entry that failed, or -1
    int av_hint;             // the failing entry was a tool or a jar class
    int began;               // begin succeeded and end has not run
    struct install_step_done done;  // what the last step that succeeded did

    int no_record;           // .corvexa/ cannot be made here: no undo record is kept
    int record_started;      // the folder holds a record of this run (or an earlier one)
    int room_known;          // the preflight could read the drive's free space:
    unsigned long long room_needed, room_free;  // what the run adds at most, and what is free
    int failure_kind;        // install_failure of the last failure
    char failure_path[path_size];  // the file it names below the folder, or ""
    struct install_record record;
    // The run's own: the folder it holds (and its lock), and the plan of
    // every entry, made by begin and released by end.
    struct install_folder *held;
    struct entry_plan *plans;
};

// Recognises `folder` (ending in '/', or empty for the current folder),
// takes the library choice (null `chosen`: no add-on library), reads the
// folder's earlier record if there is one, and checks every target before
// anything is written. Where this user may not make the folder's
// .corvexa/, the run goes on without a record (no_record). 0, or -1 with
// error_text (nothing was changed; failed_entry names the entry whose
// problem it is, or is -1 for the folder's own); end releases what begin
// took, whether it succeeded or not.
int install_run_begin(struct install_run *run, const char *folder, library_predicate chosen,
                      void *context);
// The longest folder path (ending in '/') whose every path of a run under
// `release` with the libraries `chosen` says fits the path limit; with
// `release` null, the longest that some release allows without libraries
// and that recognition can still tell.
int install_folder_length_max(const char *release, library_predicate chosen, void *context);
// 0 when `folder` is no longer than that; otherwise -1 with error_text "The
// folder's path is too long for this installation (N characters; at most
// M)." Begin asks it first for any release and again for the folder's own;
// the folder page and the command line ask it before recognising a folder.
int install_folder_fits(const char *folder, const char *release, library_predicate chosen, void *context);

// Handles entry run->next_entry: 1 when it was done and more remain, 0 when
// it was the last (or none remain), -1 when it failed (error_text; the
// entry stays next_entry and failed_entry names it). run->done says what a
// step that succeeded did.
int install_run_step(struct install_run *run);
// Every remaining entry: 0 when all are done, -1 at the first failure.
int install_run_all(struct install_run *run);
// Releases what begin took: the folder and its lock, the plans, the record.
// What the run did stays readable (release, failed_entry, av_hint, advice).
// The run object may then be begun again.
void install_run_end(struct install_run *run);
// The advice for the run's last failure: error_text and the paragraphs on
// its usual causes (failure_advice's text, with the run's own hint).
const char *install_run_advice(const struct install_run *run);

// What kind of problem failed the run, for advice that fits it.
enum install_failure {
    failure_other,      // anything else: rights, links, room
    failure_locked,     // another installation holds the folder
    failure_in_use,     // another program holds a file the run replaces
    failure_read_only   // a file the run replaces is read-only
};
// The advice as install_run_advice gives it, with `retry` ("try again",
// "press Retry") naming what the user does after a problem they can mend.
const char *install_run_advice_for(const struct install_run *run, const char *retry);

// What the folder's record says, as far as a user is told of it.
struct install_record_summary {
    int files;          // files the record names (created, replaced, deleted, patched)
    long long written;  // when the record was last written, seconds since 1970 UTC; -1 unknown
};
// 1 with `*out` filled when `folder` (ending in '/') holds a record of an
// installation, 0 when it holds none; -1 with error_text when it cannot be
// read. The record is read through the held folders, never through a link.
int install_record_summary(const char *folder, struct install_record_summary *out);
// 1 when the folder's record names a file the installs made or changed in
// the add-on library `name`, installed for `release` (a release of
// recognise_folder); else 0.
int install_library_recorded(const char *folder, const char *release, const char *name);

// The wizard's log of a run, .corvexa/install.log beside the record, opened
// for writing (truncated) through the folder's own .corvexa/ when it is
// there; null otherwise.
FILE *install_log_open(const char *folder);
// When `folder` holds no record any more: removes the wizard's log beside
// where it was (and .corvexa/ when that leaves it empty).
void install_log_forget(const char *folder);

// Folder of the backup below the IDE folder.
#define install_backup_folder ".corvexa/backup/"

// What a restore did.
struct install_restore_report {
    int restored;          // originals put back (replaced, patched, deleted)
    int removed;           // files the installs created, removed
    int folders_removed;   // empty folders the installs made, removed
    int kept;              // files changed after the install, left as they are
    int folders_kept;      // folders the installs made that are still there, named too
    char kept_names[1024]; // those files' paths, one a line (cut when long)
    char text[2048];       // all of it in words, for the user
};

// Puts `folder` (ending in '/') back as it was before its first install:
// every original back, created files and the then empty folders the
// installs made removed. A file changed since the install is kept as it is
// and named, its original left in the backup. 0 with the report filled; -1
// with error_text (a restore that stopped can be run again).
int install_restore(const char *folder, struct install_restore_report *report);

#endif
