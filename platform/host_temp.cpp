// Host stand-in for the temporary directory the driver INF is copied to
// before it is installed: a private directory of this user,
// $CORVEXA_TEMP_DIR, else $XDG_RUNTIME_DIR/corvexa, else
// ${TMPDIR:-/tmp}/corvexa-<uid>, and the removal of a link found at the
// copy's name.
#include "platform/platform.h"
#include "platform/host_internal.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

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
        dir = host_strip_slashes(env);
    } else if (runtime && *runtime) {
        dir = host_strip_slashes(runtime) + "/corvexa";
    } else {
        dir = host_strip_slashes(tmp && *tmp ? tmp : "/tmp");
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

