// The release an Arduino IDE folder says it is, for a folder that no
// criteria of the payload recognise: its revisions.txt begins with
// "ARDUINO <release>", and an IDE folder has its lib/pde.jar.
#include "detect/detect.h"

#include "platform/platform.h"

#include <stdio.h>
#include <string.h>

int ide_release_named(const char *folder, char *out, size_t size)
{
    if (size == 0)
        return 0;
    out[0] = '\0';
    char path[1024];
    if (snprintf(path, sizeof path, "%slib/pde.jar", folder) >= (int)sizeof path || !platform_path_opens_as_file(path))
        return 0;
    if (snprintf(path, sizeof path, "%srevisions.txt", folder) >= (int)sizeof path)
        return 0;
    FILE *file = platform_file_open_following(path);
    if (!file)
        return 0;
    char line[128];
    int found = 0;
    if (fgets(line, sizeof line, file) && strncmp(line, "ARDUINO ", 8) == 0) {
        // The release: the letters and digits after the word, up to a blank.
        size_t n = 0;
        const char *p = line + 8;
        while (p[n] && n < 32 &&
               ((p[n] >= '0' && p[n] <= '9') || (p[n] >= 'a' && p[n] <= 'z') || (p[n] >= 'A' && p[n] <= 'Z') ||
                p[n] == '.' || p[n] == '-'))
            ++n;
        if (n > 0 && n < size) {
            memcpy(out, p, n);
            out[n] = '\0';
            found = 1;
        }
    }
    fclose(file);
    return found;
}
