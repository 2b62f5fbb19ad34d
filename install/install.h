// Installation engine: the entry writer, routing of each payload entry, the
// boards.txt merge, jar patching, and the failure advice of the install run.
// No widgets: the install page (ui/) drives the run and shows the results.
//
// Operations return 0 on success and -1 on failure; a failing operation has
// already written error_text, and callers pass the -1 on without adding text.
#ifndef CORVEXA_INSTALL_H
#define CORVEXA_INSTALL_H

#include "base/base.h"

// Writer.
int dir_exists(const char *path);
int make_dirs_within(const char *path, const char *base);
int write_payload_file(const char *base, const char *subdir, const char *rel, int index);
int write_examples_file(const char *base, const char *rel, int index);
int write_library_file(const char *base, const char *rel, int index);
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
// Installs payload entry `index` into `arduino_folder`; add-on library files
// only where `chosen` says so (none when it is null).
int install_entry(const char *arduino_folder, int index, library_choice chosen);

// boards.txt merge and jar patching, called by install_entry.
int merge_boards_txt(const char *arduino_folder, int index);
int patch_jar_member(const char *arduino_folder, const char *member, int index);

// Failure advice: error_text followed by the paragraphs on its usual causes,
// composed into advice_text.
extern char advice_text[1024];
const char *failure_advice(void);

// Clears av_hint and advice_text, as at the start of the process.
void reset_install_state(void);

#endif
