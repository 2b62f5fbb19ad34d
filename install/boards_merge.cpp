// The boards.txt merge: drops the Mirubo family's lines left by an earlier
// installation, keeps every other line as it is, and appends the payload's
// board definitions.
//
// The result goes to a temporary file beside the target, which is renamed
// over it only once it is completely written, so a failed write never leaves
// the user's boards.txt truncated.
#include "install/install_internal.h"

#include "detect/detect.h"

#include "payload/payload.h"
#include "platform/platform.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// The most that platform_dir_create_temp adds to the name of the merged copy.
static const char temp_suffix[] = ".corvexa-XXXXXXXX";

// Copies the lines of old[0..size) that do not begin with the family prefix
// "mirubo" or its comment form "#mirubo" to out; returns the bytes copied.
static size_t copy_other_lines(const unsigned char *old, size_t size, unsigned char *out)
{
    size_t copied = 0, start = 0;
    while (start < size) {
        size_t end = start;
        while (end < size && old[end] != '\n' && old[end] != '\r') ++end;
        if (end < size) {
            if (old[end] == '\r' && end + 1 < size && old[end + 1] == '\n')
                end += 2;
            else
                end += 1;
        }
        size_t length = end - start;
        int dropped = (length >= 6 && memcmp(old + start, "mirubo", 6) == 0) ||
                      (length >= 7 && memcmp(old + start, "#mirubo", 7) == 0);
        if (!dropped) {
            memcpy(out + copied, old + start, length);
            copied += length;
        }
        start = end;
    }
    return copied;
}

// Writes bytes to a new temporary file in `level` and renames it over
// boards.txt there (the held-file replace); the temporary is gone on failure.
static int replace_file(platform_dir *level, const char *boards, const unsigned char *bytes, size_t size,
                        unsigned *cksum)
{
    // The rename would replace even a file we may not write; refuse it as
    // writing the target in place would. Asking changes nothing.
    if (!platform_dir_may_replace(level, "boards.txt")) {
        set_error_text("Unable to write \"%sboards.txt\".", boards);
        return -1;
    }
    // A new file under a name nobody can foresee: nothing planted beside the
    // target can take the merged text, and a copy left by a crash is no
    // obstacle. It keeps the owner and access rights the user's file had.
    char shown[path_size + 16];
    snprintf(shown, sizeof shown, "%sboards.txt", boards);
    int stage = 0;
    if (held_replace(level, "boards.txt", bytes, size, 1, nullptr, shown, &stage, cksum) == 0) return 0;
    switch (stage) {
    case held_stage_create: set_error_text("Unable to write \"%s\".", shown); break;
    case held_stage_write: set_error_text("Error while writing \"%s\".", shown); break;
    case held_stage_flush: set_error_text("Error after writing \"%s\".", shown); break;
    case held_stage_close: set_error_text("Error closing file \"%s\".", shown); break;
    // Something else was renamed over it: the merge did not land.
    case held_stage_landed: set_error_text("Unable to write \"%s\".", shown); break;
    default: set_error_text("Unable to replace \"%s\" with its merged copy.", shown); break;
    }
    return -1;
}

// The whole of `file` into a new allocation of *size bytes (one spare byte,
// so an empty file is no failed allocation) and room for `extra` more.
// Null with the message on failure.
static unsigned char *read_all(FILE *file, size_t extra, size_t *size, const char *boards)
{
    size_t capacity = 64 * 1024, used = 0;
    unsigned char *bytes = (unsigned char *)malloc(capacity + extra + 1);
    if (!bytes) {
        set_error_text("Unable to allocate memory, %llu bytes", (unsigned long long)(capacity + extra));
        return nullptr;
    }
    for (;;) {
        size_t got = fread(bytes + used, 1, capacity - used, file);
        used += got;
        if (used < capacity) {
            if (ferror(file)) {
                set_error_text("Error while reading \"%sboards.txt\".", boards);
                free(bytes);
                return nullptr;
            }
            break;
        }
        // A file too large to address here could be neither held nor merged.
        if (capacity > (SIZE_MAX - extra - 1) / 2) {
            set_error_text("Unable to allocate memory, %llu bytes", (unsigned long long)capacity);
            free(bytes);
            return nullptr;
        }
        unsigned char *grown = (unsigned char *)realloc(bytes, capacity * 2 + extra + 1);
        if (!grown) {
            set_error_text("Unable to allocate memory, %llu bytes", (unsigned long long)(capacity * 2 + extra));
            free(bytes);
            return nullptr;
        }
        bytes = grown;
        capacity *= 2;
    }
    *size = used;
    return bytes;
}

int merge_boards_txt(const char *arduino_folder, int index)
{
    char boards[path_size];
    if (install_location(version_prefix(), "BOARDS_SUBDIR", boards) != 0) return -1;
    return merge_boards_into(arduino_folder, boards, index, nullptr);
}

int merge_boards_into(const char *arduino_folder, const char *boards, int index, struct entry_written *written)
{
    char target[path_size];
    if (join_install_path(target, arduino_folder, boards, "boards.txt") != 0) return -1;
    // A link at boards.txt or at a folder on its way, or a FIFO there, is left alone.
    if (refuse_links(target, strlen(arduino_folder)) != 0) return -1;

    install_dir walk;
    if (install_dir_open(&walk, arduino_folder, boards, 0) != 0) {
        if (walk.missing) return write_payload_file_written(arduino_folder, boards, "boards.txt", index, written);
        return -1;
    }
    platform_dir *level = install_dir_last(&walk);
    int result = -1;
    FILE *file = nullptr;
    unsigned char *old = nullptr, *merged = nullptr;
    size_t old_size = 0, entry_size = payload_sizes[index];

    {
        // What is there, from one open of it (the held-file module's).
        char shown[path_size + 16];
        snprintf(shown, sizeof shown, "%sboards.txt", boards);
        struct platform_entry_info info;
        int opened = held_open_entry(level, "boards.txt", shown, &file, &info);
        if (opened == 0 && !file && info.kind == PLATFORM_ENTRY_NONE) {
            install_dir_close(&walk);
            return write_payload_file_written(arduino_folder, boards, "boards.txt", index, written);
        }
        if (opened == 0 && !file) {
            if (info.kind == PLATFORM_ENTRY_LINK)
                set_error_text("\"%s\" is a link; it was left alone.", shown);
            else
                set_error_text("Unable to read \"%s\".", shown);
        }
        if (!file) goto done;
    }
    // The merged copy is written beside the target first, so its name must fit too.
    if (strlen(target) + strlen(temp_suffix) >= path_size) {
        set_error_text("Path of file \"%sboards.txt\" is too long (more than %d characters).", boards,
                       path_size - 1 - (int)strlen(temp_suffix));
        fclose(file);
        goto done;
    }
    old = read_all(file, 0, &old_size, boards);
    fclose(file);
    if (!old) goto done;
    merged = (unsigned char *)malloc(old_size + entry_size + 1);
    if (!merged) {
        set_error_text("Unable to allocate memory, %llu bytes",
                       (unsigned long long)(old_size + entry_size));
        goto done;
    }
    {
        size_t kept = copy_other_lines(old, old_size, merged);
        memcpy(merged + kept, payload_data[index], entry_size);
        unsigned cksum = 0;
        result = replace_file(level, boards, merged, kept + entry_size, &cksum);
        if (result == 0 && written) {
            written->known = 1;
            written->cksum = cksum;
        }
    }
done:
    install_dir_close(&walk);
    free(merged);
    free(old);
    return result;
}
