// The installation engine's interface: what the front ends (ui/, cli/) and
// the driver work may use. The install run (run.h) is the way in; the rest
// are the Parts' own names over it. Everything else of the engine is its
// own (install_internal.h), not included above install/.
//
// Operations return 0 on success and -1 on failure; a failing operation has
// already written error_text, and callers pass the -1 on without adding text.
#ifndef CORVEXA_INSTALL_H
#define CORVEXA_INSTALL_H

#include "base/base.h"
#include "install/run.h"

// Writes payload entry `index` to base + subdir + rel, making the missing
// folders below `base` and writing nothing through a link.
int write_payload_file(const char *base, const char *subdir, const char *rel, int index);

// 1 while a tool executable or a jar class file is being handled by
// install_entry; the failure advice reads it. A run keeps its own.
extern int av_hint;
// Whether the user chose the add-on library of this name (1) or not (0).
typedef int (*library_choice)(const char *name);
// Installs payload entry `index` into `arduino_folder` by the release that
// recognition recorded last; add-on library files only where `chosen` says
// so (none when it is null). An install run routes by its own release.
int install_entry(const char *arduino_folder, int index, library_choice chosen);

// What the preflight of `run` checked, in one line for the log.
const char *preflight_summary(const struct install_run *run);

// Failure advice: error_text followed by the paragraphs on its usual causes,
// composed into advice_text (with the anti-virus one when av_hint is set).
extern char advice_text[1024];
const char *failure_advice(void);

// The kind of the last failure (install_failure) and the file it names
// below the folder (or ""), set where the failure is found.
extern int failure_kind;
extern char failure_path[path_size];
void set_failure(int kind, const char *path);

// Clears av_hint, the failure's kind and advice_text, as at the start of the process.
void reset_install_state(void);

#endif
