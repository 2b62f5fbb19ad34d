// What both implementations of the platform interface share, written once
// and tested once for both: the checks of a held level's names, the shape
// of the temporary names and which files are leftovers, INF file names,
// which failures the layers above act on (platform_error_is), words for the
// codes the system has no text for (platform_error_words), and the system's
// texts made fit to show. Not part of the interface itself.
//
// Both systems give failures Windows' own numbers (the host's are listed in
// host_internal.h), so these rules can name the codes once.
#ifndef CORVEXA_PLATFORM_SHARED_H
#define CORVEXA_PLATFORM_SHARED_H

#include <stddef.h>

#include "platform/platform.h"

// ---- Defined by each system ------------------------------------------------

// Makes `code` the last error of this thread (SetLastError on Windows).
void shared_set_error(unsigned long code);

// The characters a level's name may not hold: the system's separators and,
// on Windows, what its directory listing would take as a pattern or a drive.
extern const char shared_refused_in_name[];

// The letters the random part of a temporary name is made of, and how many
// it has (at most 8): what platform_dir_create_temp makes, and all that
// platform_dir_remove_leftovers takes for its own.
extern const char shared_temp_letters[];
extern const size_t shared_temp_random_length;

// ---- Defined in shared.cpp -------------------------------------------------

// 1 when `name` names one level: not empty, not "." or "..", none of
// shared_refused_in_name. Else 0, with ERROR_INVALID_PARAMETER set.
int shared_plain_name(const char *name);

// 1 for a held level and a plain name in it. Else 0, with the error set.
int shared_level_and_name(const platform_dir *dir, const char *name);

// `name` + PLATFORM_TEMP_MARK + one of shared_temp_letters for each of the
// shared_temp_random_length bytes of `random` into `out` of `size` bytes.
// 1, or 0 with ERROR_FILENAME_EXCED_RANGE when it does not fit.
int shared_temp_name(char *out, size_t size, const char *name, const unsigned char *random);

// 1 when the file `entry` is a temporary left by a run that was ended: for
// the file `name`, `name` + PLATFORM_TEMP_MARK + a random part as
// shared_temp_name makes it; with `name` null, any name followed by the
// last PLATFORM_TEMP_MARK in it and such a random part.
int shared_is_leftover(const char *entry, const char *name);

// 1 when `name` ends in ".inf" in any letter case (and is more than that).
int shared_is_inf_name(const char *name);

// Makes a system message fit to show in place: every CR removed (a CR LF
// becomes LF) and the line ends and blanks at its end cut. The new length.
size_t tidy_system_text(char *text);

#endif
