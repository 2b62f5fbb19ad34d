// Layout locations: where things go inside the recognised release's folder,
// looked up in that release's locations.txt, plus the name helper built on
// the version prefix.
//
// The lookup searches the raw bytes for the key; only the key's first
// occurrence counts, and it must be followed by whitespace and a value in
// double quotes.
#include "detect/detect.h"

#include "payload/payload.h"

#include <stdio.h>
#include <string.h>

static const char locations_suffix[] = "/WINDOWS/locations.txt";

// A value of at most 255 characters and its terminator.
static char value_buffer[256];
// A release-specific entry name: at most 4095 characters and its terminator.
static char path_buffer[4096];

static int is_space(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

const char *location_value_in(const unsigned char *text, uint32_t size, const char *key)
{
    if (!text || !key || !*key)
        return nullptr;
    size_t key_length = strlen(key);
    if (size <= key_length)
        return nullptr;
    // At least one byte must follow the key inside the text.
    size_t last_start = size - key_length;
    size_t at = 0;
    while (at < last_start && memcmp(text + at, key, key_length) != 0)
        at++;
    if (at == last_start)
        return nullptr;

    size_t p = at + key_length;
    while (p < size && is_space(text[p]))
        p++;
    if (p >= size || text[p] != '"')
        return nullptr;
    p++;
    size_t n = 0;
    while (p + n < size && text[p + n] != '"' && n < sizeof value_buffer - 1)
        n++;
    memcpy(value_buffer, text + p, n);
    value_buffer[n] = '\0';
    return value_buffer;
}

// The payload entry of the release's locations.txt, or -1. The payload does
// not change, so the entry found last is remembered: a run looks up a
// location for every entry it plans, and a search of the whole payload each
// time would make planning grow as the square of the payload.
static int locations_entry(const char *prefix, size_t prefix_length)
{
    static char remembered[64];
    static int remembered_entry = -1;
    static int remembering = 0;
    if (remembering && strcmp(remembered, prefix) == 0)
        return remembered_entry;
    int found = -1;
    for (int i = 0; i < payload_count && found < 0; i++) {
        const char *name = payload_names[i];
        if (strncmp(name, prefix, prefix_length) == 0 && strcmp(name + prefix_length, locations_suffix) == 0)
            found = i;
    }
    remembering = prefix_length < sizeof remembered;
    if (remembering) {
        memcpy(remembered, prefix, prefix_length + 1);
        remembered_entry = found;
    }
    return found;
}

const char *release_location_value(const char *release, const char *key)
{
    const char *prefix = release ? release : "";
    size_t prefix_length = strlen(prefix);
    if (prefix_length == 0 || !key || !*key)
        return nullptr;
    int entry = locations_entry(prefix, prefix_length);
    return entry < 0 ? nullptr : location_value_in(payload_data[entry], payload_sizes[entry], key);
}

const char *location_value(const char *key)
{
    return release_location_value(version_prefix(), key);
}

const char *version_path(const char *head, const char *suffix)
{
    snprintf(path_buffer, sizeof path_buffer, "%s%s", head ? head : "", suffix ? suffix : "");
    return path_buffer;
}
