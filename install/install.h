// Installation engine: the entry writer and string helpers, routing of each
// payload entry, the boards.txt merge, jar patching, and the install run.
//
// Operations return 0 on success and -1 on failure; a failing operation has
// already written error_text, and callers pass the -1 on without adding text.
#ifndef CORVEXA_INSTALL_H
#define CORVEXA_INSTALL_H

#include <stddef.h>

class Fl_Widget;

// The last failure message (at most 511 characters). Never cleared.
extern char error_text[512];
void set_error_text(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Writer.
int dir_exists(const char *path);
int make_dirs_within(const char *path, const char *base);
int write_payload_file(const char *base, const char *subdir, const char *rel, int index);
int write_examples_file(const char *base, const char *rel, int index);
int write_library_file(const char *base, const char *rel, int index);
// Paths below a base: at most 259 characters and a terminator, the longest
// path the target system's narrow file functions accept.
enum { install_path_size = 260 };
// location_value of `key` for the recognised release, copied into `out`.
// When there is none, writes error_text and returns -1, so no entry is
// written to an unintended place.
int install_location(const char *key, char out[install_path_size]);
// base + subdir + rel into `out`; -1 with a message naming subdir + rel when
// the whole would not fit, so nothing is made at a cut-short path.
int join_install_path(char out[install_path_size], const char *base, const char *subdir, const char *rel);

// String helpers.
const char *has_prefix(const char *s, const char *prefix);
int has_suffix(const char *s, const char *suffix);
void bounded_append(char *dst, size_t size, const char *src);
char *bounded_copy(char *dst, size_t size, const char *src);

// Routing: 1 while a tool executable or a jar class file is being handled.
extern int av_hint;
int install_entry(const char *arduino_folder, int index);

// boards.txt merge and jar patching, called by install_entry.
int merge_boards_txt(const char *arduino_folder, int index);
int patch_jar_member(const char *arduino_folder, const char *member, int index);

// Install run: a chain of one-shot timers started by the Install button.
extern int current_entry;
extern char advice_text[1024];
void install_start(Fl_Widget *w, void *data);
void install_step(void *data);
void install_finish(void *data);
void install_failed(void *data);
const char *failure_advice(void);

#endif
