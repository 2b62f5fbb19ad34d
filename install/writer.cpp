// The entry writer: writes one payload entry's bytes to a file below a base
// directory, creating the missing directories on the way, and never creating
// a directory outside the base.
#include "install/install_internal.h"

#include "detect/detect.h"
#include "payload/payload.h"
#include "platform/platform.h"

#include <stdio.h>
#include <string.h>

int dir_exists(const char *path)
{
    return platform_path_is_directory(path);
}

int make_dirs_within(const char *path, const char *base)
{
    if (dir_exists(path)) return 0;
    // The empty base is the current folder, which the paths below it are
    // relative to.
    if (!dir_exists(base[0] ? base : ".")) {
        set_error_text("Directory \"%s\" does not exist!", base);
        return -1;
    }
    size_t base_length = strlen(base);
    if (strncmp(path, base, base_length) != 0) {
        set_error_text("Trying to create directory \"%s\", but not within \"%s\"", path, base);
        return -1;
    }
    size_t length = strlen(path);
    if (length >= path_size) {
        // Creating the levels that fit would leave a cut-short path behind.
        set_error_text("Directory \"%s\" is too long to create (more than %d characters).", path,
                       path_size - 1);
        return -1;
    }
    install_dir walk;
    if (install_dir_open(&walk, base, path + base_length, 1) != 0) return -1;
    install_dir_close(&walk);
    if (!dir_exists(path)) {
        set_error_text("Could not create directory \"%s\"!", path);
        return -1;
    }
    return 0;
}

int write_payload_file(const char *base, const char *subdir, const char *rel, int index)
{
    return write_payload_file_written(base, subdir, rel, index, nullptr);
}

int write_payload_file_written(const char *base, const char *subdir, const char *rel, int index,
                               struct entry_written *written)
{
    if (index < 0 || index >= payload_count) {
        set_error_text("No payload entry %d.", index);
        return -1;
    }
    char path[path_size];
    if (join_install_path(path, base, subdir, rel) != 0) return -1;
    size_t base_length = strlen(base);
    // Named at once when planted before the run; the walk below is what
    // keeps a link made later from leading anywhere. The file itself is
    // decided by the one open of it below, which refuses a link or a special
    // file in the same words.
    if (refuse_link_levels(path, base_length) != 0) return -1;
    const char *below = path + base_length;
    const char *name = strrchr(below, '/');
    name = name ? name + 1 : below;
    install_dir walk;
    if (install_dir_open(&walk, base, below, 1) != 0) return -1;
    platform_dir *level = install_dir_last(&walk);
    char shown[path_size];
    snprintf(shown, sizeof shown, "%s%s", subdir, rel);
    // What is there, decided by one open of it. The new bytes never go into
    // the file in place: a copy elsewhere that shares it (a hard link) keeps
    // its own bytes.
    FILE *existing = nullptr;
    struct platform_entry_info info;
    int result = held_open_entry(level, name, below, &existing, &info);
    if (result == 0) {
        if (existing) fclose(existing);
        if (info.kind == PLATFORM_ENTRY_LINK) {
            set_error_text("\"%s\" is a link; it was left alone.", below);
            result = -1;
        } else if (info.kind == PLATFORM_ENTRY_SPECIAL) {
            set_error_text("\"%s\" is not a regular file or folder; it was left alone.", below);
            result = -1;
        } else if (info.kind == PLATFORM_ENTRY_DIRECTORY ||
                   (info.kind == PLATFORM_ENTRY_FILE && !platform_dir_may_replace(level, name))) {
            // A read-only file is refused as writing it in place would be.
            set_error_text("Unable to write file \"%s\".", shown);
            result = -1;
        }
    }
    int stage = 0;
    unsigned cksum = 0;
    if (result == 0)
        result = held_replace(level, name, payload_data[index], payload_sizes[index], info.kind == PLATFORM_ENTRY_FILE,
                              nullptr, shown, &stage, &cksum);
    install_dir_close(&walk);
    if (result == 0 && written) {
        written->known = 1;
        written->cksum = cksum;
    }
    return result;
}

int install_location(const char *release, const char *key, char out[path_size])
{
    const char *value = release_location_value(release, key);
    if (!value) {
        if (release && release[0])
            set_error_text("The layout of Arduino %s names no location \"%s\".", release, key);
        else
            set_error_text("No Arduino release is recognised, so location \"%s\" is unknown.", key);
        return -1;
    }
    bounded_copy(out, path_size, value);
    return 0;
}

int join_install_path(char out[path_size], const char *base, const char *subdir, const char *rel)
{
    if (strlen(base) + strlen(subdir) + strlen(rel) >= path_size) {
        set_error_text("Path of file \"%s%s\" is too long (more than %d characters).", subdir, rel,
                       path_size - 1);
        return -1;
    }
    char *end = bounded_copy(out, path_size, base);
    end = bounded_copy(end, path_size - (size_t)(end - out), subdir);
    bounded_copy(end, path_size - (size_t)(end - out), rel);
    return 0;
}

int refuse_links(const char *path, size_t base_length)
{
    return refuse_links_below(path, base_length, base_length);
}

static int refuse_in(const char *path, size_t base_length, size_t known_length, int with_end);

int refuse_links_below(const char *path, size_t base_length, size_t known_length)
{
    return refuse_in(path, base_length, known_length, 1);
}

int refuse_link_levels(const char *path, size_t base_length)
{
    return refuse_in(path, base_length, base_length, 0);
}

static int refuse_in(const char *path, size_t base_length, size_t known_length, int with_end)
{
    size_t length = strlen(path);
    if (base_length > length) return 0;
    char level[path_size];
    if (length >= sizeof level) {
        set_error_text("Path \"%s\" is too long (more than %d characters).", path + base_length,
                       path_size - 1);
        return -1;
    }
    memcpy(level, path, length + 1);
    // The levels the run holds and that are still at their names are the
    // folders found there when they were opened, no links: asked of the
    // held handles, not by the path again. A held level moved away is asked
    // about by its path, as any other level is, and so are those below it.
    int moved = 0;
    size_t in_place = held_levels_in_place(path, base_length, &moved);
    if (in_place > known_length) known_length = in_place;
    for (size_t i = base_length; i <= length; ++i) {
        int at_end = i == length;
        if (!at_end && path[i] != '/') continue;
        if (i == base_length) continue; // the base itself
        if (!at_end && i < known_length) continue; // a level the caller found a folder just now
        if (at_end && path[i - 1] == '/') break; // a directory, tested at its separator
        if (at_end && !with_end) break;
        char kept = level[i];
        level[i] = '\0';
        int link = platform_path_is_link(level);
        int special = !link && at_end && platform_path_is_special(level);
        level[i] = kept;
        if (link || special) {
            // Named below the base, its separator kept for a directory level.
            char shown[path_size];
            size_t shown_length = i - base_length + (at_end ? 0 : 1);
            memcpy(shown, path + base_length, shown_length);
            shown[shown_length] = '\0';
            if (link)
                set_error_text("\"%s\" is a link; it was left alone.", shown);
            else
                set_error_text("\"%s\" is not a regular file or folder; it was left alone.", shown);
            return -1;
        }
    }
    if (moved) {
        // A held level moved from its name within this step (a step lets go
        // of one before it begins): what the step noted of it is not what is
        // at the name now, so the step goes no further.
        const char *slash = strchr(path + in_place, '/');
        size_t end = slash ? (size_t)(slash - path) + 1 : length;
        char shown[path_size];
        memcpy(shown, path, end);
        shown[end] = '\0';
        set_error_text("Unable to open folder \"%s\".", shown);
        return -1;
    }
    return 0;
}
