// Host stand-in for the shell's folder services: the user's documents folder
// and the folder the folder page starts at when that is unknown.
//
// The documents folder is the XDG documents directory named in
// ${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs, else $HOME/Documents,
// whichever exists as a directory first. A folder that is not there would
// open the page on an empty list with no way up, so without one (or without
// a home directory) there is none and the page starts at the fallback.
#include "platform/platform.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Joins `head` and `tail` into `buffer`; -1 when the result does not fit.
static int join(char *buffer, size_t size, const char *head, size_t head_length, const char *tail)
{
    size_t tail_length = strlen(tail);
    if (head_length + tail_length + 1 > size)
        return -1;
    memcpy(buffer, head, head_length);
    memcpy(buffer + head_length, tail, tail_length + 1);
    return 0;
}

// The value of one XDG_DOCUMENTS_DIR line, read as xdg-user-dirs writes it:
// optional blanks, the name, '=', a double-quoted "$HOME/..." or absolute
// path, with backslash escapes. 1 and the path in `out` on success.
static int parse_documents_line(const char *line, const char *home, size_t home_length, char *out, size_t size)
{
    static const char name[] = "XDG_DOCUMENTS_DIR";
    const char *p = line;
    while (*p == ' ' || *p == '\t')
        p++;
    if (strncmp(p, name, sizeof name - 1) != 0)
        return 0;
    p += sizeof name - 1;
    while (*p == ' ' || *p == '\t')
        p++;
    if (*p++ != '=')
        return 0;
    while (*p == ' ' || *p == '\t')
        p++;
    if (*p++ != '"')
        return 0;

    size_t n = 0;
    if (strncmp(p, "$HOME", 5) == 0 && (p[5] == '/' || p[5] == '"')) {
        if (home_length + 1 > size)
            return 0;
        memcpy(out, home, home_length);
        n = home_length;
        p += 5;
    } else if (*p != '/') {
        return 0;
    }
    while (*p && *p != '"' && *p != '\n') {
        if (*p == '\\' && p[1])
            p++;
        if (n + 1 >= size)
            return 0;
        out[n++] = *p++;
    }
    if (*p != '"')
        return 0;
    if (n == 0) {
        // "$HOME" with a home of "/".
        out[n++] = '/';
    }
    out[n] = '\0';
    return 1;
}

int platform_documents_folder(char *buffer, size_t size)
{
    const char *home = getenv("HOME");
    if (!home || !*home || !buffer || size == 0)
        return 0;
    // "$HOME/Documents" with a home of "/" or "/home/me/" has one '/' only.
    size_t home_length = strlen(home);
    while (home_length > 0 && home[home_length - 1] == '/')
        home_length--;

    // The configuration file's path: $XDG_CONFIG_HOME when it is an absolute
    // path, else $HOME/.config. PATH_MAX-sized, as any path on this system.
    char config[4096];
    const char *config_home = getenv("XDG_CONFIG_HOME");
    int have_config;
    if (config_home && config_home[0] == '/')
        have_config = join(config, sizeof config, config_home, strlen(config_home), "/user-dirs.dirs") == 0;
    else
        have_config = join(config, sizeof config, home, home_length, "/.config/user-dirs.dirs") == 0;

    int found = 0;
    FILE *f = have_config ? fopen(config, "r") : nullptr;
    if (f) {
        // One line of the file; longer lines cannot hold a usable path anyway.
        char line[4096];
        char candidate[4096];
        while (fgets(line, sizeof line, f)) {
            // The last definition wins, as for the shell that reads this file.
            if (parse_documents_line(line, home, home_length, candidate, sizeof candidate)) {
                if (strlen(candidate) + 1 <= size) {
                    memcpy(buffer, candidate, strlen(candidate) + 1);
                    found = 1;
                } else {
                    found = -1;
                }
            }
        }
        fclose(f);
    }
    if (found == 1 && platform_is_directory(buffer))
        return 1;
    if (found == -1)
        return 0;
    if (join(buffer, size, home, home_length, "/Documents") != 0 || !platform_is_directory(buffer))
        return 0;
    return 1;
}

const char *platform_fallback_folder(void)
{
    return "/";
}
