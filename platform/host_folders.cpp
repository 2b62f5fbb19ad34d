// Host stand-in for the shell's folder services: the user's documents folder,
// the folder the folder page starts at when that is unknown, and the drives
// (the mount points of real file systems).
//
// The documents folder is the XDG documents directory named in
// ${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs, else $HOME/Documents,
// whichever exists as a directory first. A folder that is not there would
// open the page on an empty list with no way up, so without one (or without
// a home directory) there is none and the page starts at the fallback.
#include "platform/platform.h"
#include "platform/host_internal.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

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
    if (!buffer || size == 0) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!home || !*home) {
        host_set_error(HOST_ERROR_PATH_NOT_FOUND);
        return 0;
    }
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
    if (found == 1 && platform_path_is_directory(buffer))
        return 1;
    if (found == -1 || join(buffer, size, home, home_length, "/Documents") != 0) {
        host_set_error(HOST_ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    if (!platform_path_is_directory(buffer)) {
        host_set_error(HOST_ERROR_PATH_NOT_FOUND);
        return 0;
    }
    return 1;
}

const char *platform_fallback_folder(void)
{
    return "/";
}

// ---- Drives --------------------------------------------------------------
//
// What Windows calls the drives is, here, the root and every mount point
// that holds files a user keeps: the kernel's own views (processes, devices, control
// groups, tracing and the like) are left out, as are the system's runtime
// areas below /proc, /sys, /dev and /run (removable media below /run/media
// stay), snap packages' images and files bind-mounted in place of others.

static bool is_pseudo_file_system(const std::string &type)
{
    static const char *const pseudo[] = {
        "proc", "sysfs", "cgroup", "cgroup2", "devpts", "devtmpfs", "mqueue", "tracefs", "debugfs",
        "securityfs", "pstore", "bpf", "configfs", "fusectl", "hugetlbfs", "autofs", "binfmt_misc",
        "efivarfs", "rpc_pipefs", "nsfs", "selinuxfs", "nfsd", "fuse.portal", "fuse.gvfsd-fuse",
    };
    for (const char *p : pseudo)
        if (type == p)
            return true;
    return false;
}

static bool below(const std::string &path, const char *top)
{
    size_t n = strlen(top);
    return path.compare(0, n, top) == 0 && (path.size() == n || path[n] == '/');
}

// A mount point as the tables write it: blanks, tabs, line breaks and
// backslashes as three-digit octal escapes.
static std::string unescape_mount_point(const std::string &field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); i++) {
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '3' &&
            field[i + 2] >= '0' && field[i + 2] <= '7' && field[i + 3] >= '0' && field[i + 3] <= '7') {
            out += (char)((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

static std::vector<std::string> split_fields(const std::string &line)
{
    std::vector<std::string> fields;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\n'))
            i++;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\n')
            i++;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

int host_mount_points(const char *table, std::vector<std::string> *out)
{
    FILE *f = fopen(table, "r");
    if (!f) {
        host_set_errno_error(errno);
        return 0;
    }
    std::vector<std::string> found;
    std::string line;
    char chunk[1024];
    while (fgets(chunk, sizeof chunk, f)) {
        line += chunk;
        if (line.empty() || line.back() != '\n') {
            if (!feof(f))
                continue;
        }
        std::vector<std::string> fields = split_fields(line);
        line.clear();
        // /proc/self/mountinfo: "id parent major:minor root mount-point
        // options [optional...] - type source super-options"; /proc/mounts:
        // "source mount-point type options dump pass".
        std::string point, type;
        auto dash = std::find(fields.begin(), fields.end(), "-");
        if (dash != fields.end() && fields.size() >= 5 && dash - fields.begin() >= 6 && dash + 1 != fields.end()) {
            point = fields[4];
            type = *(dash + 1);
        } else if (fields.size() >= 3) {
            point = fields[1];
            type = fields[2];
        } else {
            continue;
        }
        point = unescape_mount_point(point);
        if (point.empty() || point[0] != '/' || is_pseudo_file_system(type))
            continue;
        if (below(point, "/proc") || below(point, "/sys") || below(point, "/dev") ||
            (below(point, "/run") && !below(point, "/run/media")))
            continue;
        if (type == "squashfs" && below(point, "/snap"))
            continue;
        if (point.size() > 1 && point.back() != '/')
            point += '/';
        if (point.size() > 259 || !platform_path_is_directory(point.c_str()))
            continue;
        found.push_back(point);
    }
    fclose(f);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    *out = found;
    return 1;
}

std::vector<std::string> host_drives(const char *const *tables, size_t count)
{
    std::vector<std::string> points;
    for (size_t i = 0; i < count; i++)
        if (host_mount_points(tables[i], &points))
            break;
    // The root holds every file there is, whether or not it is a mount point
    // of this process: in a chroot or a container it is none.
    points.push_back("/");
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

int platform_drive_list(char *buffer, unsigned size, unsigned *needed)
{
    static const char *const tables[] = {"/proc/self/mountinfo", "/proc/mounts"};
    return host_put_name_list(host_drives(tables, 2), buffer, size, needed);
}
