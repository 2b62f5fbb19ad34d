// What every layer shares: the last failure message, the bounded string
// helpers and the size of a path buffer. Nothing here depends on anything
// else of the program.
//
// Return conventions. The program's own operations return 0 on success and
// -1 on failure; a failing operation has already written error_text, and
// callers pass the -1 on without adding text. Predicates return 1 or 0,
// counts are never negative, lookups give -1 or null for absence. The one
// exception is the platform layer (platform/platform.h), which keeps the
// convention of the Windows calls it stands for: 1 (or a handle) on
// success, 0 (or null) on failure with its error code set, no error_text.
#ifndef CORVEXA_BASE_H
#define CORVEXA_BASE_H

#include <stddef.h>

// Paths are held in buffers of this size: at most 259 characters and a
// terminator, the longest path the target system's narrow file functions
// accept.
enum { path_size = 260 };

// The last failure message (at most 511 characters). Never cleared.
extern char error_text[512];
void set_error_text(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// The rest of `s` after `prefix`, or null when `s` does not begin with it.
const char *has_prefix(const char *s, const char *prefix);
// 1 when `s` ends with `suffix`.
int has_suffix(const char *s, const char *suffix);
// Appends as much of `src` as fits; `dst` stays terminated.
void bounded_append(char *dst, size_t size, const char *src);
// Copies at most size - 1 characters and terminates; returns the end of the
// copy (its terminator), so copies can be chained.
char *bounded_copy(char *dst, size_t size, const char *src);

#endif
