// Jar patching: writes one class file into the IDE's jar, replacing the
// member of that name or adding it, and commits the jar at once.
//
// The jar is read whole from the file opened in its held lib/ folder (a
// regular file, never a FIFO), changed in memory, and written to a new
// temporary file of ours beside it, which takes the jar's owner and access
// rights and is then renamed over it in the same folder. The archive library
// is given bytes, never a name to open or a temporary of its own to make.
#include "install/install_internal.h"

#include "detect/detect.h"

#include "payload/payload.h"
#include "platform/platform.h"

#include <stdlib.h>
#include <string.h>

#include <zip.h>

// The whole of the regular file `name` in `level` into *bytes (malloc'd) and
// *size, from one open of it (the held-file read); 0, or -1 when it cannot
// be opened or read.
static int read_jar(platform_dir *level, const char *name, unsigned char **bytes, size_t *size)
{
    FILE *file = nullptr;
    struct platform_entry_info info;
    if (held_open_entry(level, name, name, &file, &info) != 0 || !file) return -1;
    int result = held_read_all(file, (size_t)1 << 30, info.size, name, bytes, size, nullptr);
    fclose(file);
    return result;
}

// What `source` now holds (the committed archive) into a new allocation; 0 or -1.
static int source_bytes(zip_source_t *source, unsigned char **bytes, size_t *size)
{
    // Its size, when the source tells it, leaves one copy to make; in powers
    // of two, so the next commit's slightly larger jar takes the same
    // allocation again.
    size_t capacity = 1 << 20, used = 0;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(source, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && st.size < ((zip_uint64_t)1 << 31))
        while (capacity <= st.size) capacity *= 2;
    if (zip_source_open(source) != 0) return -1;
    unsigned char *data = (unsigned char *)malloc(capacity);
    int result = data ? 0 : -1;
    while (result == 0) {
        if (used == capacity) {
            unsigned char *grown = (unsigned char *)realloc(data, capacity * 2);
            if (!grown) {
                result = -1;
                break;
            }
            data = grown;
            capacity *= 2;
        }
        zip_int64_t got = zip_source_read(source, data + used, capacity - used);
        if (got < 0) result = -1;
        if (got <= 0) break;
        used += (size_t)got;
    }
    zip_source_close(source);
    if (result != 0) {
        free(data);
        return -1;
    }
    *bytes = data;
    *size = used;
    return 0;
}

// Writes the committed archive to a temporary file in `level` and renames it
// over `name` (the held-file replace); the new jar keeps the owner and access
// rights of the old one.
static int replace_jar(platform_dir *level, const char *name, zip_source_t *source, const char *shown,
                       unsigned *cksum)
{
    unsigned char *bytes = nullptr;
    size_t size = 0;
    if (source_bytes(source, &bytes, &size) != 0) return -1;
    int stage = 0;
    int result = held_replace(level, name, bytes, size, 1, nullptr, shown, &stage, cksum);
    free(bytes);
    return result;
}

zip_t *open_jar_for_reading(const char *folder, const char *path)
{
    FILE *file = held_open_for_reading(folder, path);
    if (!file) return nullptr;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_filep_create(file, 0, -1, &error);
    zip_t *archive = nullptr;
    if (!source)
        fclose(file);
    else if (!(archive = zip_open_from_source(source, ZIP_RDONLY, &error)))
        zip_source_free(source); // and the file with it
    zip_error_fini(&error);
    return archive;
}

int patch_jar_member(const char *arduino_folder, const char *member, int index)
{
    char jar[path_size];
    if (install_location(version_prefix(), "ARDUINO_JAR_FILE", jar) != 0) return -1;
    return patch_jar_member_of(arduino_folder, jar, member, index, nullptr);
}

int patch_jar_member_of(const char *arduino_folder, const char *jar, const char *member, int index,
                        struct entry_written *written)
{
    char path[path_size];
    if (join_install_path(path, arduino_folder, jar, "") != 0) return -1;
    // The commit renames a new archive over the jar: a link there (or at
    // lib/) would have an outside file read into the folder, or written.
    if (refuse_links(path, strlen(arduino_folder)) != 0) return -1;

    const char *slash = strrchr(jar, '/');
    const char *name = slash ? slash + 1 : jar;
    char below[path_size];
    bounded_copy(below, (size_t)(name - jar) + 1, jar);
    install_dir walk;
    if (install_dir_open(&walk, arduino_folder, below, 0) != 0) {
        set_error_text("Unable to open file \"%s\".", jar);
        return -1;
    }
    platform_dir *level = install_dir_last(&walk);

    int result = -1;
    const char *action = "adding";
    unsigned char *bytes = nullptr;
    size_t size = 0;
    zip_source_t *jar_source = nullptr, *source = nullptr;
    zip_t *archive = nullptr;
    zip_error_t error;
    zip_error_init(&error);
    zip_int64_t found;
    if (read_jar(level, name, &bytes, &size) == 0 && (jar_source = zip_source_buffer_create(bytes, size, 1, &error)))
        bytes = nullptr; // the source's now, freed with it
    if (!jar_source || !(archive = zip_open_from_source(jar_source, 0, &error))) {
        if (platform_dir_entry(level, name) == PLATFORM_ENTRY_LINK)
            set_error_text("\"%s\" is a link; it was left alone.", jar);
        else
            set_error_text("Unable to open file \"%s\".", jar);
        goto done;
    }
    // The archive took the source; one more reference keeps what the commit
    // writes into it readable afterwards.
    zip_source_keep(jar_source);
    // The source reads the payload bytes in place; libzip must not free them.
    source = zip_source_buffer(archive, payload_data[index], payload_sizes[index], 0);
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
    // The archive now owns the source. The commit renames a new file over
    // the jar, which would replace even a read-only jar, so a jar we may not
    // write is refused here.
    if (!platform_dir_may_replace(level, name) || zip_close(archive) != 0) {
        set_error_text("Unable to write changes to \"%s\", %s object \"%s\".", jar, action, member);
        goto done;
    }
    archive = nullptr;
    {
        // The whole jar's cksum only where the record keeps it: after the
        // run's last member, not after each.
        unsigned cksum = 0;
        if (replace_jar(level, name, jar_source, jar, written && written->wanted ? &cksum : nullptr) != 0) {
            set_error_text("Unable to write changes to \"%s\", %s object \"%s\".", jar, action, member);
            goto done;
        }
        if (written && written->wanted) {
            written->known = 1;
            written->cksum = cksum;
        }
    }
    result = 0;
done:
    // Nothing to keep after a failure: the jar stays as the last commit left it.
    if (archive) zip_discard(archive);
    // Ours, whether the archive never took it or gave back its own hold.
    if (jar_source) zip_source_free(jar_source);
    free(bytes);
    zip_error_fini(&error);
    install_dir_close(&walk);
    return result;
}
