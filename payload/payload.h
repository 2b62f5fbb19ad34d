// Payload: the table of files compiled into the executable.
//
// The table itself (payload_names, payload_sizes, payload_data, payload_count)
// is generated at build time from a manifest and a directory of files; see
// payload/embed_payload.cpp. Everything else here reads it and never changes it.
#ifndef CORVEXA_PAYLOAD_H
#define CORVEXA_PAYLOAD_H

#include <stddef.h>
#include <stdint.h>

extern const char *const payload_names[];
extern const uint32_t payload_sizes[];
extern const unsigned char *const payload_data[];
// Fixed for one build: 521 for the product payload, fewer for a test fixture.
extern const int payload_count;

// Index of the entry whose name equals `name` exactly, or -1.
int find_payload_entry(const char *name);

// "0018, 0021, 0022": the releases of every criteria entry, in payload order.
// Computed once; the text lives in a static buffer for the whole run.
const char *supported_versions_text(void);

// The releases text over any list of names, written into `out` (which must
// hold 256 bytes); returns its length. supported_versions_text() is this over
// the payload's names.
int releases_text_from_names(const char *const *names, int count, char out[256]);

#endif
