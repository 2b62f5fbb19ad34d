// The add-on libraries of the payload: the directories below "libraries/"
// that hold files, in the order their first files come, with the picture and
// description the library page shows.
#include "install/run.h"

#include "payload/payload.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// The library name of entry `index` into `out`: 1, or 0 when the entry is no
// library file (a picture or description directly in "libraries/", or a
// name that is empty or longer than library_name_max).
static int library_of_entry(int index, char out[library_name_max + 1])
{
    const char *rest = has_prefix(payload_names[index], "libraries/");
    if (!rest) return 0;
    const char *slash = strchr(rest, '/');
    if (!slash) return 0;
    size_t length = (size_t)(slash - rest);
    if (length == 0 || length > library_name_max) return 0;
    memcpy(out, rest, length);
    out[length] = '\0';
    return 1;
}

// The first entry of each library, found once: the payload never changes.
// At most one library per entry, so payload_count slots always suffice.
static struct {
    int built;
    int count;
    int *first_entries;
} table;

static void build_table(void)
{
    if (table.built) return;
    table.built = 1;
    table.first_entries = (int *)malloc(sizeof(int) * (size_t)(payload_count > 0 ? payload_count : 1));
    if (!table.first_entries) return; // then no library is listed
    char name[library_name_max + 1], other[library_name_max + 1];
    for (int i = 0; i < payload_count; ++i) {
        if (!library_of_entry(i, name)) continue;
        int seen = 0;
        for (int k = 0; k < table.count && !seen; ++k)
            seen = library_of_entry(table.first_entries[k], other) && strcmp(other, name) == 0;
        if (!seen) table.first_entries[table.count++] = i;
    }
}

int payload_library(int n, struct payload_library *out)
{
    build_table();
    if (n < 0 || n >= table.count) return 0;
    int first = table.first_entries[n];
    library_of_entry(first, out->name);
    out->first_entry = first;
    // A name of 255 characters and the fixed text fit with room to spare.
    char entry[library_name_max + 32];
    snprintf(entry, sizeof entry, "libraries/%s.png", out->name);
    out->picture = find_payload_entry(entry);
    snprintf(entry, sizeof entry, "libraries/%s.txt", out->name);
    out->description = find_payload_entry(entry);
    return 1;
}
