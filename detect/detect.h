// Arduino folder recognition: which supported IDE release a folder holds, and
// where things go inside it.
//
// Nothing here writes error_text or shows a message: a folder that is not
// recognised is simply not accepted.
#ifndef CORVEXA_DETECT_H
#define CORVEXA_DETECT_H

#include <stddef.h>
#include <stdint.h>

// A release directory name of the payload ("0022") and its terminator.
enum { release_size = 64 };

// 1 when a release is recognised in `folder` (a path ending in '/', or empty);
// sets the version prefix as a side effect, or clears it when nothing passes.
int recognise_folder(const char *folder);
// The longest folder path for which some release's criteria paths, joined to
// it, stay within the path limit: a longer folder is recognised as nothing.
int recognition_folder_length_max(void);

// For a folder that recognise_folder does not accept: 1 when it is an
// Arduino IDE folder all the same (lib/pde.jar and a revisions.txt that
// begins "ARDUINO <release>"), with that release into `out`; else 0.
int ide_release_named(const char *folder, char *out, size_t size);

// The same recognition with the release into `out` ("" when nothing passes)
// and the version prefix left alone: an install run keeps its own release.
int recognise_release(const char *folder, char out[release_size]);
// Clears the version prefix, as recognising a folder that is no IDE does.
void forget_release(void);

// 1 when every criterion of the criteria entry at payload index `index` holds
// for `folder`, else 0.
int folder_meets_criteria(const char *folder, int index);

// The same evaluation over criteria text given directly (used by
// folder_meets_criteria, and by tests with criteria of their own).
int criteria_text_passes(const char *folder, const unsigned char *text, uint32_t size);

// 1 when the first prefix-length characters of `name` equal the version
// prefix; every name matches an empty prefix.
int matches_version_prefix(const char *name);
// The same test against `release` instead of the version prefix.
int release_matches(const char *release, const char *name);

// POSIX cksum in two steps: crc = cksum_update(0, ...); cksum_finish(crc, total length).
uint32_t cksum_update(uint32_t crc, const unsigned char *bytes, uint32_t count);
uint32_t cksum_finish(uint32_t crc, uint32_t length);

// Layout lookups for the recognised release. Each returns a pointer into a
// static buffer of its own that the next call overwrites.
const char *location_value(const char *key);
// The same lookup in the layout of `release` (e.g. "0022"; null or "" has none).
const char *release_location_value(const char *release, const char *key);
// The same search over a locations text given directly (tests).
const char *location_value_in(const unsigned char *text, uint32_t size, const char *key);
const char *version_prefix(void);
const char *version_path(const char *head, const char *suffix);

#endif
