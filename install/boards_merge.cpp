// The boards.txt merge: drops the Mirubo family's lines left by an earlier
// installation, keeps every other line as it is, and appends the payload's
// board definitions.
//
// The result goes to a temporary file beside the target, which is renamed
// over it only once it is completely written, so a failed write never leaves
// the user's boards.txt truncated.
#include "install/install.h"

#include "payload/payload.h"
#include "platform/platform.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// The most that platform_create_temp_beside adds to the name of the merged copy.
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

// Writes bytes to a new temporary file beside target and renames it over
// target; removes the temporary file on failure.
static int replace_file(const char *target, const char *boards, const unsigned char *bytes,
                        size_t size)
{
    // The rename would replace even a file we may not write; refuse it as
    // writing the target in place would. Asking changes nothing.
    if (!platform_may_replace(target)) {
        set_error_text("Unable to write \"%sboards.txt\".", boards);
        return -1;
    }
    // A new file under a name nobody can foresee: nothing planted beside the
    // target can take the merged text, and a copy left by a crash is no
    // obstacle.
    char temp[path_size];
    FILE *file = platform_create_temp_beside(target, temp, sizeof temp);
    if (!file) {
        set_error_text("Unable to write \"%sboards.txt\".", boards);
        return -1;
    }
    int result = -1;
    if (fwrite(bytes, 1, size, file) != size) {
        set_error_text("Error while writing \"%sboards.txt\".", boards);
        fclose(file);
    } else if (fflush(file) != 0) {
        set_error_text("Error after writing \"%sboards.txt\".", boards);
        fclose(file);
    } else if (fclose(file) != 0) {
        set_error_text("Error closing file \"%sboards.txt\".", boards);
    } else {
        // The merged file keeps the access rights the user's file had; a
        // copy that cannot take them still replaces it.
        platform_copy_access(target, temp);
        if (!platform_replace_file(temp, target))
            set_error_text("Unable to replace \"%sboards.txt\" with its merged copy.", boards);
        else
            result = 0;
    }
    if (result != 0) platform_remove_file(temp);
    return result;
}

int merge_boards_txt(const char *arduino_folder, int index)
{
    char boards[path_size];
    if (install_location("BOARDS_SUBDIR", boards) != 0) return -1;
    char target[path_size];
    if (join_install_path(target, arduino_folder, boards, "boards.txt") != 0) return -1;
    // A link at boards.txt or at a folder on its way, or a FIFO there, is left alone.
    if (refuse_links(target, strlen(arduino_folder)) != 0) return -1;

    unsigned long long reported = 0;
    if (!platform_file_size(target, &reported))
        return write_payload_file(arduino_folder, boards, "boards.txt", index);

    // The merged copy is written beside the target first, so its name must fit too.
    if (strlen(target) + strlen(temp_suffix) >= path_size) {
        set_error_text("Path of file \"%sboards.txt\" is too long (more than %d characters).", boards,
                       path_size - 1 - (int)strlen(temp_suffix));
        return -1;
    }

    size_t entry_size = payload_sizes[index];
    // A file too large to address here could be neither held nor merged.
    if (reported > (unsigned long long)(SIZE_MAX - entry_size - 1)) {
        set_error_text("Unable to allocate memory, %llu bytes", (unsigned long long)reported);
        return -1;
    }
    size_t old_size = (size_t)reported;
    unsigned char *old = nullptr, *merged = nullptr;
    FILE *file = nullptr;
    int result = -1;

    // malloc(0) may give null; one spare byte keeps an empty file from
    // looking like a failed allocation.
    old = (unsigned char *)malloc(old_size + 1);
    if (!old) {
        set_error_text("Unable to allocate memory, %llu bytes", (unsigned long long)old_size);
        goto done;
    }
    merged = (unsigned char *)malloc(old_size + entry_size + 1);
    if (!merged) {
        set_error_text("Unable to allocate memory, %llu bytes",
                       (unsigned long long)(old_size + entry_size));
        goto done;
    }
    file = platform_open_for_reading(target);
    if (!file) {
        set_error_text("Unable to read \"%sboards.txt\".", boards);
        goto done;
    }
    if (fread(old, 1, old_size, file) != old_size) {
        set_error_text("Error while reading \"%sboards.txt\".", boards);
        goto done;
    }
    fclose(file);
    file = nullptr;
    {
        size_t kept = copy_other_lines(old, old_size, merged);
        memcpy(merged + kept, payload_data[index], entry_size);
        result = replace_file(target, boards, merged, kept + entry_size);
    }
done:
    if (file) fclose(file);
    free(merged);
    free(old);
    return result;
}
