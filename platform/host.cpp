// Host stand-in for the Windows services the driver subsystem uses.
//
//   temporary directory  a private directory of this user (see below)
//   administrator        effective user id 0
//   the "system"         the store directory: $CORVEXA_SYSTEM_DIR, else
//                        ${XDG_DATA_HOME:-$HOME/.local/share}/corvexa-system
//     inf/               the system INF directory; the driver store puts
//                        INFs here as oemN.inf
//     devices/           one text file per device the system remembers
//   errors               Windows' numbers, and texts of our own
//
// A device file holds key=value lines (other lines are kept as they are):
//   hardware_ids=USB\VID_2341&PID_0043&REV_0001;USB\VID_2341&PID_0043
//   compatible_ids=USB\Class_02&SubClass_02&Prot_01;USB\Class_02
//   connected=1            1 plugged in now, 0 only remembered
//   config_flags=0x00000000
//   driver=oem0.inf        written when a driver update reaches the device
// IDs are separated by ';'. A missing or empty hardware_ids, compatible_ids
// or config_flags line makes that property unreadable, as on Windows.
#include "platform/platform.h"
#include "platform/host_internal.h"

#include <ctype.h>
#include <dirent.h>
#include <errno.h>
#include <signal.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

// ---- Start-up --------------------------------------------------------------

// Without TZ, glibc checks /etc/localtime again on every mktime (a stat, and a
// read when it changed); with TZ naming the same zone it reads it once. An
// explicit TZ of the user's is left as it is.
void platform_init(void)
{
    setenv("TZ", ":/etc/localtime", 0);
    tzset();
    // A write past a file-size limit, or to a closed pipe, is then a failed
    // write with its message, not the end of the process.
    signal(SIGXFSZ, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);
}

// ---- Errors ----------------------------------------------------------------

static unsigned long last_error;

void host_set_error(unsigned long code)
{
    last_error = code;
}

void host_set_errno_error(int error)
{
    switch (error) {
    case ENOENT: last_error = HOST_ERROR_FILE_NOT_FOUND; break;
    case ENOTDIR: last_error = HOST_ERROR_PATH_NOT_FOUND; break;
    case EACCES: case EPERM: case EROFS: case EISDIR: last_error = HOST_ERROR_ACCESS_DENIED; break;
    case ENOMEM: last_error = HOST_ERROR_NOT_ENOUGH_MEMORY; break;
    case EEXIST: last_error = HOST_ERROR_FILE_EXISTS; break;
    case ENOSPC: case EDQUOT: case EFBIG: last_error = HOST_ERROR_DISK_FULL; break;
    case ENAMETOOLONG: last_error = HOST_ERROR_FILENAME_EXCED_RANGE; break;
    case ELOOP: last_error = HOST_ERROR_CANT_RESOLVE_FILENAME; break;
    default: last_error = HOST_ERROR_GEN_FAILURE; break;
    }
}

int platform_window_icon_wanted(void)
{
    return 1;
}

int platform_window_give_icon(void *)
{
    // The toolkit has given the window its picture already.
    return 0;
}

void platform_drawing_show(void)
{
    // The toolkit's flush has sent the drawing to the X server.
}

// The host's names are UTF-8 already: copied, or refused whole.
static int copy_path(const char *path, char *buffer, size_t size)
{
    if (!path || !buffer || size == 0) {
        last_error = HOST_ERROR_INVALID_PARAMETER;
        return 0;
    }
    size_t n = strlen(path);
    if (n + 1 > size) {
        buffer[0] = '\0';
        last_error = HOST_ERROR_FILENAME_EXCED_RANGE;
        return 0;
    }
    memcpy(buffer, path, n + 1);
    return 1;
}

int platform_utf8_path(const char *path, char *buffer, size_t size)
{
    return copy_path(path, buffer, size);
}

int platform_narrow_path(const char *utf8, char *buffer, size_t size)
{
    return copy_path(utf8, buffer, size);
}

int platform_entry_name(const char *, const char *utf8_name, char *buffer, size_t size)
{
    // Every name the host lists opens by itself.
    return copy_path(utf8_name, buffer, size);
}

unsigned long platform_last_error(void)
{
    return last_error;
}

unsigned platform_error_text(unsigned long code, char *buffer, unsigned size)
{
    static const struct {
        unsigned long code;
        const char *text;
    } texts[] = {
        {HOST_ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
        {HOST_ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
        {HOST_ERROR_ACCESS_DENIED, "Access is denied."},
        {HOST_ERROR_NOT_ENOUGH_MEMORY, "Not enough memory resources are available to process this command."},
        {HOST_ERROR_INVALID_DATA, "The data is invalid."},
        {HOST_ERROR_GEN_FAILURE, "A device attached to the system is not functioning."},
        {HOST_ERROR_LOCK_VIOLATION, "The process cannot access the file because another process has locked a portion of the file."},
        {HOST_ERROR_FILE_EXISTS, "The file exists."},
        {HOST_ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
        {HOST_ERROR_DISK_FULL, "There is not enough space on the disk."},
        {HOST_ERROR_INSUFFICIENT_BUFFER, "The data area passed to a system call is too small."},
        {HOST_ERROR_FILENAME_EXCED_RANGE, "The filename or extension is too long."},
        {HOST_ERROR_DIRECTORY, "The directory name is invalid."},
        {HOST_ERROR_CANT_RESOLVE_FILENAME, "The name of the file cannot be resolved by the system."},
        {HOST_ERROR_EXPECTED_SECTION_NAME, "The INF has a line before its first section."},
        {HOST_ERROR_WRONG_INF_STYLE, "The style of the INF is invalid for this operation."},
        {HOST_ERROR_SECTION_NOT_FOUND, "The INF has no section of that name."},
        {HOST_ERROR_LINE_NOT_FOUND, "The INF section has no such line."},
        {HOST_ERROR_NO_SUCH_DEVINST, "The device instance does not exist."},
    };
    if (!buffer || size == 0)
        return 0;
    buffer[0] = '\0';
    for (const auto &t : texts) {
        if (t.code != code)
            continue;
        size_t n = strlen(t.text);
        if (n + 1 > size)
            return 0;
        memcpy(buffer, t.text, n + 1);
        return (unsigned)n;
    }
    return 0;
}

// ---- Files -----------------------------------------------------------------

// INF and device files are small; anything larger is not one of them.
static const off_t max_file_size = 16 * 1024 * 1024;

int host_put_name_list(const std::vector<std::string> &names, char *buffer, unsigned size, unsigned *needed)
{
    size_t total = 1;
    for (const std::string &n : names)
        total += n.size() + 1;
    if (needed)
        *needed = (unsigned)total;
    if (!buffer) {
        if (size != 0) {
            host_set_error(HOST_ERROR_INVALID_PARAMETER);
            return 0;
        }
        return 1;
    }
    if (total > size) {
        host_set_error(HOST_ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    char *p = buffer;
    for (const std::string &n : names) {
        memcpy(p, n.c_str(), n.size() + 1);
        p += n.size() + 1;
    }
    *p = '\0';
    return 1;
}

int host_read_file(const char *path, std::string *out)
{
    // Not blocking in the open: a FIFO put in a file's place is refused
    // below rather than waited on. Reads of a regular file never block.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        host_set_errno_error(errno);
        return 0;
    }
    struct stat st;
    int ok = 0;
    if (fstat(fd, &st) != 0) {
        host_set_errno_error(errno);
    } else if (!S_ISREG(st.st_mode)) {
        host_set_error(HOST_ERROR_ACCESS_DENIED);
    } else if (st.st_size > max_file_size) {
        host_set_error(HOST_ERROR_INVALID_DATA);
    } else {
        out->assign((size_t)st.st_size, '\0');
        size_t done = 0;
        ok = 1;
        while (done < out->size()) {
            ssize_t n = read(fd, &(*out)[done], out->size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                host_set_errno_error(errno);
                ok = 0;
                break;
            }
            if (n == 0)
                break;
            done += (size_t)n;
        }
        out->resize(done);
    }
    close(fd);
    return ok;
}

int platform_link_remove(const char *path)
{
    struct stat st;
    if (lstat(path, &st) != 0 || !S_ISLNK(st.st_mode))
        return 1;
    if (unlink(path) != 0) {
        host_set_errno_error(errno);
        return 0;
    }
    return 1;
}

// Creates `data` as a new file at `path`; never follows or replaces an
// existing name. 0 with EEXIST in errno when the name is taken.
static int create_new_file(const char *path, const std::string &data, mode_t mode)
{
    int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return 0;
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            int saved = errno ? errno : ENOSPC;
            close(fd);
            unlink(path);
            errno = saved;
            return 0;
        }
        done += (size_t)n;
    }
    if (close(fd) != 0) {
        int saved = errno;
        unlink(path);
        errno = saved;
        return 0;
    }
    return 1;
}

// Creates every missing level of `dir`.
static int make_dir_levels(const std::string &dir, mode_t mode)
{
    for (size_t i = 1; i <= dir.size(); i++) {
        if (i < dir.size() && dir[i] != '/')
            continue;
        std::string level = dir.substr(0, i);
        if (mkdir(level.c_str(), mode) != 0 && errno != EEXIST) {
            host_set_errno_error(errno);
            return 0;
        }
    }
    struct stat st;
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        host_set_error(HOST_ERROR_PATH_NOT_FOUND);
        return 0;
    }
    return 1;
}

static std::string strip_slashes(std::string s)
{
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

// ---- Temporary directory -----------------------------------------------------

// The directory is ours alone: created 0700, and refused when it is a link,
// not a directory, not owned by us, or open to others. Nobody else can then
// put a name (such as a link) into it.
unsigned platform_temp_path(char *buffer, unsigned size)
{
    std::string dir;
    const char *env = getenv("CORVEXA_TEMP_DIR");
    const char *runtime = getenv("XDG_RUNTIME_DIR");
    const char *tmp = getenv("TMPDIR");
    if (env && *env) {
        dir = strip_slashes(env);
    } else if (runtime && *runtime) {
        dir = strip_slashes(runtime) + "/corvexa";
    } else {
        dir = strip_slashes(tmp && *tmp ? tmp : "/tmp");
        if (dir != "/")
            dir += "/";
        dir += "corvexa-" + std::to_string((unsigned long)geteuid());
    }
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        host_set_errno_error(errno);
        return 0;
    }
    struct stat st;
    if (lstat(dir.c_str(), &st) != 0) {
        host_set_errno_error(errno);
        return 0;
    }
    if (S_ISLNK(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
        host_set_error(HOST_ERROR_ACCESS_DENIED);
        return 0;
    }
    if (!S_ISDIR(st.st_mode)) {
        host_set_error(HOST_ERROR_DIRECTORY);
        return 0;
    }
    if (dir != "/")
        dir += "/";
    if (!buffer || dir.size() + 1 > size) {
        host_set_error(HOST_ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    memcpy(buffer, dir.c_str(), dir.size() + 1);
    return (unsigned)dir.size();
}

const char *platform_temp_fallback(void)
{
    // Without our private directory there is no place that is safe to
    // write; the INF copies are then left out.
    return nullptr;
}

// ---- Rights ----------------------------------------------------------------

int platform_user_is_admin(void)
{
    return geteuid() == 0;
}

// ---- The store ---------------------------------------------------------------

static int store_dir(std::string *out)
{
    const char *env = getenv("CORVEXA_SYSTEM_DIR");
    if (env && *env) {
        *out = strip_slashes(env);
        return 1;
    }
    const char *data = getenv("XDG_DATA_HOME");
    if (data && *data) {
        *out = strip_slashes(data) + "/corvexa-system";
        return 1;
    }
    const char *home = getenv("HOME");
    if (home && *home) {
        *out = strip_slashes(home) + "/.local/share/corvexa-system";
        return 1;
    }
    host_set_error(HOST_ERROR_PATH_NOT_FOUND);
    return 0;
}

int host_store_path(const char *sub, const char *name, char *out, unsigned size)
{
    std::string dir;
    if (!store_dir(&dir))
        return 0;
    std::string path = dir + "/" + sub + "/" + name;
    if (path.size() + 1 > size) {
        host_set_error(HOST_ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    memcpy(out, path.c_str(), path.size() + 1);
    return 1;
}

static bool has_inf_suffix(const char *name)
{
    size_t n = strlen(name);
    return n > 4 && strcasecmp(name + n - 4, ".inf") == 0;
}

// The names in a store subdirectory that `keep` accepts, sorted so every
// scan sees the same order.
static int list_names(const std::string &dir, bool (*keep)(const char *), std::vector<std::string> *names)
{
    DIR *d = opendir(dir.c_str());
    if (!d) {
        host_set_errno_error(errno);
        return 0;
    }
    while (struct dirent *e = readdir(d)) {
        if (e->d_name[0] == '.' || !keep(e->d_name))
            continue;
        struct stat st;
        if (fstatat(dirfd(d), e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
            continue;
        names->push_back(e->d_name);
    }
    closedir(d);
    std::sort(names->begin(), names->end());
    return 1;
}

// Every regular *.inf file of inf/. The styles are not sorted out here: a
// file that is not of Windows-4 style fails to open when it is read, and so
// matches nothing, which is all a caller of the system's list can tell.
int platform_inf_file_list(char *buffer, unsigned size, unsigned *needed)
{
    std::string dir;
    if (!store_dir(&dir))
        return 0;
    std::vector<std::string> names;
    // No inf/ yet is a store that holds nothing, as on a fresh system; any
    // other failure to list it is one.
    struct stat st;
    if (lstat((dir + "/inf").c_str(), &st) != 0 && errno == ENOENT) {
        names.clear();
    } else if (!list_names(dir + "/inf", has_inf_suffix, &names)) {
        return 0;
    }
    return host_put_name_list(names, buffer, size, needed);
}

// The number N of a name "oemN.inf", or -1.
static long oem_number(const char *name)
{
    if (strncasecmp(name, "oem", 3) != 0 || !isdigit((unsigned char)name[3]))
        return -1;
    char *end = nullptr;
    long n = strtol(name + 3, &end, 10);
    if (strcasecmp(end, ".inf") != 0 || n < 0 || n > 99999)
        return -1;
    return n;
}

static bool is_oem_name(const char *name)
{
    return oem_number(name) >= 0;
}

// Copies the INF at `path` into inf/ as oemN.inf, or finds the copy already
// there; its name into `*stored`.
static int store_inf(const char *path, std::string *stored)
{
    std::string data;
    if (!host_read_file(path, &data))
        return 0;
    if (!host_inf_is_win4(path))
        return 0;
    std::string dir;
    if (!store_dir(&dir))
        return 0;
    dir += "/inf";
    // The system's own directory: a link there would put the copy elsewhere.
    struct stat st;
    if (lstat(dir.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        host_set_error(HOST_ERROR_CANT_RESOLVE_FILENAME);
        return 0;
    }
    if (!make_dir_levels(dir, 0755))
        return 0;
    std::vector<std::string> names;
    if (!list_names(dir, is_oem_name, &names))
        return 0;
    std::vector<long> used;
    for (const std::string &n : names) {
        used.push_back(oem_number(n.c_str()));
        std::string other;
        if (host_read_file((dir + "/" + n).c_str(), &other) && other == data) {
            *stored = n;
            return 1;
        }
    }
    for (long n = 0; n <= 99999; n++) {
        if (std::find(used.begin(), used.end(), n) != used.end())
            continue;
        std::string name = "oem" + std::to_string(n) + ".inf";
        if (create_new_file((dir + "/" + name).c_str(), data, 0644)) {
            *stored = name;
            return 1;
        }
        if (errno != EEXIST) {
            host_set_errno_error(errno);
            return 0;
        }
    }
    host_set_error(HOST_ERROR_FILE_EXISTS);
    return 0;
}

int platform_inf_store(const char *path)
{
    std::string stored;
    if (!path) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    return store_inf(path, &stored);
}

// ---- Devices ---------------------------------------------------------------

namespace {

struct device_record {
    std::string file;                  // name in devices/
    std::vector<std::string> lines;    // the file, line by line
};

}  // namespace

struct platform_device_set {
    std::string dir;
    std::vector<device_record> devices;
};

static bool any_name(const char *)
{
    return true;
}

static void split_lines(const std::string &text, std::vector<std::string> *lines)
{
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string::npos)
            eol = text.size();
        std::string line = text.substr(pos, eol - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines->push_back(line);
        pos = eol + 1;
    }
}

// The value of `key` in a record; false when the line is missing.
static bool record_value(const device_record &r, const char *key, std::string *value)
{
    size_t n = strlen(key);
    for (const std::string &line : r.lines) {
        if (line.size() > n && line.compare(0, n, key) == 0 && line[n] == '=') {
            *value = line.substr(n + 1);
            return true;
        }
    }
    return false;
}

// Sets `key` in a record and writes the file back whole: a new file beside
// it, then renamed over it, so a reader never sees half a record.
static int record_write(platform_device_set *set, device_record *r, const char *key, const std::string &value)
{
    size_t n = strlen(key);
    bool found = false;
    for (std::string &line : r->lines) {
        if (line.size() > n && line.compare(0, n, key) == 0 && line[n] == '=') {
            line = std::string(key) + "=" + value;
            found = true;
            break;
        }
    }
    if (!found)
        r->lines.push_back(std::string(key) + "=" + value);
    std::string text;
    for (const std::string &line : r->lines)
        text += line + "\n";
    std::string target = set->dir + "/" + r->file;
    std::string temp = set->dir + "/." + r->file + "." + std::to_string((long)getpid()) + ".new";
    unlink(temp.c_str());
    if (!create_new_file(temp.c_str(), text, 0644)) {
        host_set_errno_error(errno);
        return 0;
    }
    if (rename(temp.c_str(), target.c_str()) != 0) {
        host_set_errno_error(errno);
        unlink(temp.c_str());
        return 0;
    }
    return 1;
}

static bool multi_sz_has(const std::vector<std::string> &ids, const char *id)
{
    for (const std::string &s : ids)
        if (strcasecmp(s.c_str(), id) == 0)
            return true;
    return false;
}

static void split_ids(const std::string &value, std::vector<std::string> *ids)
{
    size_t pos = 0;
    while (pos <= value.size()) {
        size_t end = value.find(';', pos);
        if (end == std::string::npos)
            end = value.size();
        if (end > pos)
            ids->push_back(value.substr(pos, end - pos));
        pos = end + 1;
    }
}

platform_device_set *platform_device_set_open(void)
{
    std::string dir;
    if (!store_dir(&dir))
        return nullptr;
    platform_device_set *set = new platform_device_set;
    set->dir = dir + "/devices";
    std::vector<std::string> names;
    // A store without devices/ is a system that remembers no device.
    if (list_names(set->dir, any_name, &names)) {
        for (const std::string &name : names) {
            std::string text;
            if (!host_read_file((set->dir + "/" + name).c_str(), &text))
                continue;
            device_record r;
            r.file = name;
            split_lines(text, &r.lines);
            set->devices.push_back(r);
        }
    }
    return set;
}

static device_record *device_of(platform_device_set *set, platform_device *device)
{
    if (!set || !device) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    unsigned long long index = device->opaque[0];
    if (index >= set->devices.size()) {
        host_set_error(HOST_ERROR_NO_SUCH_DEVINST);
        return nullptr;
    }
    return &set->devices[(size_t)index];
}

int platform_device_at(platform_device_set *set, unsigned index, platform_device *device)
{
    if (!set || !device) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (index >= set->devices.size()) {
        host_set_error(259);   // ERROR_NO_MORE_ITEMS
        return 0;
    }
    memset(device, 0, sizeof *device);
    device->opaque[0] = index;
    return 1;
}

int platform_device_property_read(platform_device_set *set, platform_device *device, int property,
                             void *buffer, unsigned size, unsigned *type, unsigned *length)
{
    device_record *r = device_of(set, device);
    if (!r)
        return 0;
    std::string value;
    std::string bytes;
    unsigned kind = 0;
    if (property == PLATFORM_PROPERTY_HARDWARE_IDS || property == PLATFORM_PROPERTY_COMPATIBLE_IDS) {
        const char *key = property == PLATFORM_PROPERTY_HARDWARE_IDS ? "hardware_ids" : "compatible_ids";
        std::vector<std::string> ids;
        if (record_value(*r, key, &value))
            split_ids(value, &ids);
        if (ids.empty()) {
            host_set_error(HOST_ERROR_INVALID_DATA);
            return 0;
        }
        for (const std::string &id : ids) {
            bytes += id;
            bytes.push_back('\0');
        }
        bytes.push_back('\0');
        kind = PLATFORM_TYPE_MULTI_SZ;
    } else if (property == PLATFORM_PROPERTY_CONFIG_FLAGS) {
        if (!record_value(*r, "config_flags", &value) || value.empty()) {
            host_set_error(HOST_ERROR_INVALID_DATA);
            return 0;
        }
        char *end = nullptr;
        unsigned long flags = strtoul(value.c_str(), &end, 0);
        if (*end != '\0' || flags > 0xFFFFFFFFul) {
            host_set_error(HOST_ERROR_INVALID_DATA);
            return 0;
        }
        uint32_t v = (uint32_t)flags;
        bytes.assign((const char *)&v, sizeof v);
        kind = PLATFORM_TYPE_DWORD;
    } else {
        host_set_error(HOST_ERROR_INVALID_DATA);
        return 0;
    }
    if (type)
        *type = kind;
    if (length)
        *length = (unsigned)bytes.size();
    if (!buffer || bytes.size() > size) {
        host_set_error(HOST_ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    memcpy(buffer, bytes.data(), bytes.size());
    return 1;
}

int platform_device_property_write(platform_device_set *set, platform_device *device, int property,
                                 const void *data, unsigned size)
{
    device_record *r = device_of(set, device);
    if (!r)
        return 0;
    if (property != PLATFORM_PROPERTY_CONFIG_FLAGS || !data || size != 4) {
        host_set_error(HOST_ERROR_INVALID_DATA);
        return 0;
    }
    uint32_t v;
    memcpy(&v, data, sizeof v);
    char text[11];   // "0x" + 8 hex digits + terminator
    snprintf(text, sizeof text, "0x%08X", (unsigned)v);
    return record_write(set, r, "config_flags", text);
}

int platform_device_status(platform_device_set *set, platform_device *device, unsigned *status)
{
    device_record *r = device_of(set, device);
    if (!r)
        return 0;
    if (!status) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string value;
    *status = record_value(*r, "connected", &value) && value == "1" ? PLATFORM_DEVICE_PRESENT : PLATFORM_DEVICE_ABSENT;
    return 1;
}

void platform_device_set_close(platform_device_set *set)
{
    delete set;
}

int platform_driver_update(void *window, const char *id, const char *inf_path)
{
    (void)window;   // the host shows no dialogs of its own
    if (!id || !*id || !inf_path) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    platform_device_set *set = platform_device_set_open();
    if (!set)
        return 0;
    std::vector<size_t> matches;
    for (size_t i = 0; i < set->devices.size(); i++) {
        const device_record &r = set->devices[i];
        std::string value;
        if (!record_value(r, "connected", &value) || value != "1")
            continue;
        std::vector<std::string> ids;
        if (record_value(r, "hardware_ids", &value))
            split_ids(value, &ids);
        if (record_value(r, "compatible_ids", &value))
            split_ids(value, &ids);
        if (multi_sz_has(ids, id))
            matches.push_back(i);
    }
    int ok = 0;
    std::string stored;
    if (matches.empty()) {
        host_set_error(HOST_ERROR_NO_SUCH_DEVINST);
    } else if (store_inf(inf_path, &stored)) {
        ok = 1;
        for (size_t i : matches)
            if (!record_write(set, &set->devices[i], "driver", stored))
                ok = 0;
    }
    platform_device_set_close(set);
    return ok;
}

// ---- The command line and the console ---------------------------------------

const char *platform_command_line(void)
{
    return nullptr;
}

int platform_console_attach(void)
{
    // A program started here always has its parent's descriptors, unless
    // the parent closed them.
    return fcntl(1, F_GETFD) != -1 ? 1 : 0;
}

void platform_message_show(const char *title, const char *text)
{
    (void)title;
    fputs(text, stderr);
    size_t n = strlen(text);
    if (n == 0 || text[n - 1] != '\n')
        fputc('\n', stderr);
    fflush(stderr);
}

void platform_user_path_separators(char *path)
{
    (void)path;
}

const char *platform_text_line_end(void)
{
    return "\n";
}

unsigned long long platform_milliseconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (unsigned long long)now.tv_sec * 1000u + (unsigned long long)now.tv_nsec / 1000000u;
}
