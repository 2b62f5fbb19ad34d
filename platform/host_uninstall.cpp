// Host stand-in for the per-user list of installed programs: each entry is
// the text file uninstall/<key> in the system store directory, one
// "Name=value" a line, written under a temporary name and renamed over the
// old one, so a reader sees one whole entry or the other.
#include "platform/platform.h"
#include "platform/host_internal.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

// A key is one plain name: no separator, no "." or "..", nothing a path reads.
static bool plain_key(const char *key)
{
    if (!key || !*key || strlen(key) > 200 || strcmp(key, ".") == 0 || strcmp(key, "..") == 0)
        return false;
    for (const char *c = key; *c; ++c)
        if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '-' ||
              *c == '_' || *c == '.'))
            return false;
    return true;
}

static int entry_path(const char *key, std::string *out)
{
    if (!plain_key(key)) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string dir;
    if (!host_store_dir(&dir))
        return 0;
    *out = dir + "/uninstall/" + key;
    return 1;
}

// A value is one line: a line break inside would make a second value.
static bool one_line(const char *value)
{
    return value && !strchr(value, '\n') && !strchr(value, '\r');
}

int platform_uninstall_entry_write(const char *key, const char *display_name, const char *version,
                                   const char *publisher, const char *location, const char *command)
{
    std::string path;
    if (!entry_path(key, &path))
        return 0;
    const char *names[] = {"DisplayName", "DisplayVersion", "Publisher", "InstallLocation", "UninstallString"};
    const char *values[] = {display_name, version, publisher, location, command};
    std::string text;
    for (int i = 0; i < 5; ++i) {
        if (!one_line(values[i])) {
            host_set_error(HOST_ERROR_INVALID_DATA);
            return 0;
        }
        text += std::string(names[i]) + "=" + values[i] + "\n";
    }
    text += "NoModify=1\nNoRepair=1\n";
    std::string dir = path.substr(0, path.rfind('/'));
    if (!host_make_dir_levels(dir, 0755))
        return 0;
    std::string temp = path + ".new";
    unlink(temp.c_str());
    if (!host_create_new_file(temp.c_str(), text, 0644)) {
        host_set_errno_error(errno);
        return 0;
    }
    if (rename(temp.c_str(), path.c_str()) != 0) {
        host_set_errno_error(errno);
        unlink(temp.c_str());
        return 0;
    }
    return 1;
}

int platform_uninstall_entry_remove(const char *key)
{
    std::string path;
    if (!entry_path(key, &path))
        return 0;
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        host_set_errno_error(errno);
        return 0;
    }
    return 1;
}

int platform_uninstall_entry_read(const char *key, const char *name, char *buffer, size_t size)
{
    std::string path, text;
    if (!entry_path(key, &path) || !host_read_file(path.c_str(), &text))
        return 0;
    std::string wanted = std::string(name) + "=";
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (text.compare(start, wanted.size(), wanted) == 0) {
            std::string value = text.substr(start + wanted.size(), end - start - wanted.size());
            if (value.size() + 1 > size) {
                host_set_error(HOST_ERROR_INSUFFICIENT_BUFFER);
                return 0;
            }
            memcpy(buffer, value.c_str(), value.size() + 1);
            return 1;
        }
        start = end + 1;
    }
    host_set_error(HOST_ERROR_FILE_NOT_FOUND);
    return 0;
}
