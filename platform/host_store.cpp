// Host stand-in for the system's INF store: the store directory,
// $CORVEXA_SYSTEM_DIR, else ${XDG_DATA_HOME:-$HOME/.local/share}/corvexa-system,
// whose inf/ is the system INF directory. The driver store puts INFs there
// as oemN.inf (one copy of each content), its list names the *.inf files,
// and an INF named without a folder is opened from there. Also the threads
// the presence scan shares that list out to.
#include "platform/platform.h"
#include "platform/host_internal.h"

#include <ctype.h>
#include <dirent.h>
#include <errno.h>
#include <pthread.h>
#include <sched.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

int host_store_dir(std::string *out)
{
    const char *env = getenv("CORVEXA_SYSTEM_DIR");
    if (env && *env) {
        *out = host_strip_slashes(env);
        return 1;
    }
    const char *data = getenv("XDG_DATA_HOME");
    if (data && *data) {
        *out = host_strip_slashes(data) + "/corvexa-system";
        return 1;
    }
    const char *home = getenv("HOME");
    if (home && *home) {
        *out = host_strip_slashes(home) + "/.local/share/corvexa-system";
        return 1;
    }
    host_set_error(HOST_ERROR_PATH_NOT_FOUND);
    return 0;
}

// <store>/<sub>/<name> into `out`. 0 when the store cannot be named or the
// path does not fit.
static int host_store_path(const char *sub, const char *name, char *out, unsigned size)
{
    std::string dir;
    if (!host_store_dir(&dir))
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
    return shared_is_inf_name(name) != 0;
}

// The names in a store subdirectory that `keep` accepts, sorted so every
// scan sees the same order.
int host_list_names(const std::string &dir, bool (*keep)(const char *), std::vector<std::string> *names)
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

// Every regular *.inf file of inf/, as Windows lists its INF directory.
int platform_inf_file_list(char *buffer, unsigned size, unsigned *needed)
{
    std::string dir;
    if (!host_store_dir(&dir))
        return 0;
    std::vector<std::string> names;
    // No inf/ yet is a store that holds nothing, as on a fresh system; any
    // other failure to list it is one.
    struct stat st;
    if (lstat((dir + "/inf").c_str(), &st) != 0 && errno == ENOENT) {
        names.clear();
    } else if (!host_list_names(dir + "/inf", has_inf_suffix, &names)) {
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
int host_store_inf_copy(const char *path, std::string *stored)
{
    std::string data;
    if (!host_read_file(path, &data))
        return 0;
    // Only a Windows-4 INF goes in, as the driver store takes no other.
    platform_inf *inf = host_inf_read(path);
    if (!inf)
        return 0;
    platform_inf_close(inf);
    std::string dir;
    if (!host_store_dir(&dir))
        return 0;
    dir += "/inf";
    // The system's own directory: a link there would put the copy elsewhere.
    struct stat st;
    if (lstat(dir.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        host_set_error(HOST_ERROR_CANT_RESOLVE_FILENAME);
        return 0;
    }
    if (!host_make_dir_levels(dir, 0755))
        return 0;
    std::vector<std::string> names;
    if (!host_list_names(dir, is_oem_name, &names))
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
        if (host_create_new_file((dir + "/" + name).c_str(), data, 0644)) {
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

// 1 when the [Version] section of the INF text `data` has a CatalogFile
// line (CatalogFile= or a decorated CatalogFile.NTamd64=), outside comments:
// the package then names its signature.
static bool names_a_catalog(const std::string &data)
{
    bool in_version = false;
    size_t pos = 0;
    while (pos < data.size()) {
        size_t eol = data.find('\n', pos);
        if (eol == std::string::npos)
            eol = data.size();
        std::string line = data.substr(pos, eol - pos);
        pos = eol + 1;
        size_t semicolon = line.find(';');
        if (semicolon != std::string::npos)
            line.erase(semicolon);
        size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos)
            continue;
        line.erase(0, start);
        if (line[0] == '[') {
            size_t close = line.find(']');
            std::string name = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
            in_version = strcasecmp(name.c_str(), "Version") == 0;
            continue;
        }
        if (!in_version || strncasecmp(line.c_str(), "CatalogFile", 11) != 0)
            continue;
        size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        std::string key = line.substr(0, equals);
        key.erase(key.find_last_not_of(" \t") + 1);
        if (key.size() == 11 || key[11] == '.')
            return true;
    }
    return false;
}

int platform_inf_store(const char *path)
{
    std::string stored;
    if (!path) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        host_helper_answer(0);
        return 0;
    }
    // 64-bit Windows 8 and later stage signed packages only; an INF that
    // names no catalog has no signature to check.
    std::string data;
    if (host_system_wants_signed_drivers() && host_read_file(path, &data) && !names_a_catalog(data)) {
        host_set_error(HOST_ERROR_NO_CATALOG_FOR_OEM_INF);
        host_helper_answer(0);
        return 0;
    }
    int ok = host_store_inf_copy(path, &stored);
    host_helper_answer(ok);
    return ok;
}

platform_inf *platform_inf_open(const char *path)
{
    // A bare name is a file of the system INF directory.
    char full[4096];   // a store path plus a file name; longer ones are refused
    if (!path || !*path) {
        host_set_error(HOST_ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    if (!strchr(path, '/')) {
        if (!host_store_path("inf", path, full, sizeof full))
            return nullptr;
        path = full;
    }
    return host_inf_read(path);
}

int platform_processor_count(void)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    int n = 0;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        n = CPU_COUNT(&set);
    if (n <= 0)
        n = (int)sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? n : 1;
}

namespace {

struct together {
    void (*work)(void *);
    void *context;
};

void *run_work(void *arg)
{
    const together *t = (const together *)arg;
    t->work(t->context);
    return nullptr;
}

}  // namespace

int platform_run_together(int count, void (*work)(void *context), void *context)
{
    together t = {work, context};
    std::vector<pthread_t> threads;
    for (int i = 1; i < count && i < 64; i++) {
        pthread_t thread;
        if (pthread_create(&thread, nullptr, run_work, &t) != 0)
            break;   // fewer at work; the others take its share
        threads.push_back(thread);
    }
    work(context);
    for (pthread_t thread : threads)
        pthread_join(thread, nullptr);
    return (int)threads.size() + 1;
}
