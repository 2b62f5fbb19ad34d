// Jar patching: writes one class file into the IDE's jar, replacing the
// member of that name or adding it, and commits the jar at once.
#include "install/install.h"

#include "payload/payload.h"
#include "platform/platform.h"

#include <string.h>

#include <zip.h>

int patch_jar_member(const char *arduino_folder, const char *member, int index)
{
    char jar[path_size];
    if (install_location("ARDUINO_JAR_FILE", jar) != 0) return -1;
    char path[path_size];
    if (join_install_path(path, arduino_folder, jar, "") != 0) return -1;
    // The commit renames a new archive over the jar: a link there (or at
    // lib/) would have an outside file read into the folder, or written.
    if (refuse_links(path, strlen(arduino_folder)) != 0) return -1;

    // libzip takes names in its own encoding (UTF-8 on Windows).
    char zip_name[platform_utf8_path_size];
    int open_error = 0;
    zip_t *archive = platform_utf8_path(path, zip_name, sizeof zip_name) ? zip_open(zip_name, 0, &open_error)
                                                                             : nullptr;
    if (!archive) {
        set_error_text("Unable to open file \"%s\".", jar);
        return -1;
    }
    int result = -1;
    const char *action = "adding";
    zip_int64_t found;
    // The source reads the payload bytes in place; libzip must not free them.
    zip_source_t *source = zip_source_buffer(archive, payload_data[index], payload_sizes[index], 0);
    if (!source) {
        set_error_text("Error decompression allocating buffer.");
        goto done;
    }
    found = zip_name_locate(archive, member, 0);
    if (found >= 0) action = "replacing";
    if (found >= 0 ? zip_replace(archive, (zip_uint64_t)found, source) != 0
                   : zip_add(archive, member, source) < 0) {
        set_error_text("Unable to write to \"%s\", %s object \"%s\".", jar, action, member);
        zip_source_free(source); // still ours: no change took it
        goto done;
    }
    // The archive now owns the source; closing commits the change. The
    // commit writes a new file and renames it over the jar, which would
    // replace even a read-only jar, so a jar we may not write is refused here.
    if (!platform_may_replace(path) || zip_close(archive) != 0) {
        set_error_text("Unable to write changes to \"%s\", %s object \"%s\".", jar, action, member);
        goto done;
    }
    archive = nullptr;
    result = 0;
done:
    // Nothing to keep after a failure: the jar stays as the last commit left it.
    if (archive) zip_discard(archive);
    return result;
}
