// Lookup by name and the supported-releases text over the payload table.
#include "payload/payload.h"

#include <string.h>

int find_payload_entry(const char *name)
{
    if (!name) return -1;
    for (int i = 0; i < payload_count; ++i)
        if (strcmp(payload_names[i], name) == 0) return i;
    return -1;
}

int releases_text_from_names(const char *const *names, int count, char out[256])
{
    static const char marker[] = "/WINDOWS/directory_criteria.txt";
    int length = 0;
    out[0] = '\0';
    for (int i = 0; i < count; ++i) {
        const char *hit = strstr(names[i], marker);
        if (!hit) continue;
        if (length > 0) {
            // Past 252 characters a separator and a name would no longer fit.
            if (length > 252) break;
            out[length++] = ',';
            out[length++] = ' ';
        }
        for (const char *c = names[i]; c < hit && length < 255; ++c) out[length++] = *c;
        out[length] = '\0';
    }
    return length;
}

const char *supported_versions_text(void)
{
    static char text[256]; // at most 255 characters of release names and ", "
    static int computed = 0;
    if (!computed) {
        releases_text_from_names(payload_names, payload_count, text);
        computed = 1;
    }
    return text;
}
