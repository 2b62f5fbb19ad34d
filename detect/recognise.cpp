// Release recognition: evaluates each release's directory_criteria.txt
// against a candidate folder and records the first release that passes as
// the version prefix.
//
// Criteria lines are "dir:", "file:", "zipfile:" and "zipcksum:" followed by
// their argument, verbatim up to the line feed; every other line is ignored.
// A failing criterion ends the release's evaluation with 0 after closing what
// it opened. Nothing here reports anything: an unrecognised folder is simply
// not accepted.
#include "detect/detect.h"

#include "base/base.h"

#include "payload/payload.h"
#include "platform/platform.h"

#include <stdio.h>
#include <string.h>
#include <zip.h>

// The release directory name, e.g. "0022"; at most 63 characters.
static char prefix_text[release_size];
static int prefix_length;

static const char criteria_marker[] = "/WINDOWS/directory_criteria.txt";

// Path of one criterion: the folder (at most 731 characters kept) plus the
// argument, at most 770 characters in all. The same buffer takes the member
// bytes of a "zipcksum:" check in chunks of its size.
enum { criterion_buffer_size = 772, folder_part_max = 731, criterion_path_max = 770 };

enum criterion_kind { not_a_criterion, dir_criterion, file_criterion, zipfile_criterion, zipcksum_criterion };

// The directive a line begins with, in exactly this letter case, and its
// length in *skip.
static criterion_kind line_directive(const unsigned char *line, size_t length, size_t *skip)
{
    static const struct {
        const char *text;
        criterion_kind kind;
    } directives[] = {
        {"dir:", dir_criterion},
        {"file:", file_criterion},
        {"zipfile:", zipfile_criterion},
        {"zipcksum:", zipcksum_criterion},
    };
    for (const auto &d : directives) {
        size_t n = strlen(d.text);
        if (length >= n && memcmp(line, d.text, n) == 0) {
            *skip = n;
            return d.kind;
        }
    }
    return not_a_criterion;
}

// An unsigned 32-bit decimal number at *p; 0 when there is none (no digit,
// or more than 32 bits).
static int read_number(const char *p, uint32_t *value)
{
    uint64_t v = 0;
    if (*p < '0' || *p > '9')
        return 0;
    while (*p >= '0' && *p <= '9') {
        v = v * 10 + (uint64_t)(*p - '0');
        if (v > 0xFFFFFFFFu)
            return 0;
        p++;
    }
    *value = (uint32_t)v;
    return 1;
}

// The next space after `p`, then past the run of spaces that starts there;
// null when there is no space.
static char *after_spaces(char *p)
{
    p = strchr(p, ' ');
    if (!p)
        return nullptr;
    while (*p == ' ')
        p++;
    return p;
}

static void close_archive(zip_t *za)
{
    // Opened read-only and never changed, so closing writes nothing; should
    // it fail all the same, the handle is still released.
    if (zip_close(za) != 0)
        zip_discard(za);
}

// The archive is read from the one file opened and checked here (a regular
// file; the open never waits on a FIFO), so no name swapped in afterwards can
// make the library wait or read something else.
static zip_t *open_archive(const char *path)
{
    FILE *file = platform_file_open_following(path);
    if (!file)
        return nullptr;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_filep_create(file, 0, -1, &error);
    if (!source) {
        fclose(file);
        zip_error_fini(&error);
        return nullptr;
    }
    // From here the source owns the file.
    zip_t *za = zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &error);
    if (!za)
        zip_source_free(source);
    zip_error_fini(&error);
    return za;
}

static int archive_opens(const char *path)
{
    zip_t *za = open_archive(path);
    if (!za)
        return 0;
    close_archive(za);
    return 1;
}

// "zipcksum:" check. `buffer` holds the folder (its first `folder_length`
// characters) followed by the argument: jar path, checksum 1, size 1,
// checksum 2, size 2, member name, separated by runs of spaces. The jar
// path's end is searched only after the folder part, so the folder may hold
// spaces. The buffer is cut up in place and then reused for member bytes.
static int zip_member_matches(char *buffer, size_t folder_length)
{
    uint32_t sum1, size1, sum2, size2;
    char *space = strchr(buffer + folder_length, ' ');
    if (!space)
        return 0;
    char *p = space;
    while (*p == ' ')
        p++;
    if (!read_number(p, &sum1) || !(p = after_spaces(p)))
        return 0;
    if (!read_number(p, &size1) || !(p = after_spaces(p)))
        return 0;
    if (!read_number(p, &sum2) || !(p = after_spaces(p)))
        return 0;
    if (!read_number(p, &size2) || !(p = after_spaces(p)))
        return 0;
    const char *member = p;
    *space = '\0';

    int result = 0;
    zip_file_t *zf = nullptr;
    zip_t *za = open_archive(buffer);
    if (!za)
        return 0;

    zip_int64_t index = zip_name_locate(za, member, 0);
    zip_stat_t st;
    if (index < 0)
        goto done;
    if (zip_stat_index(za, (zip_uint64_t)index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        goto done;
    if (st.size != size1 && st.size != size2)
        goto done;
    zf = zip_fopen_index(za, (zip_uint64_t)index, 0);
    if (!zf)
        goto done;
    {
        // The member name lives in the buffer; it is not needed from here on.
        unsigned char *chunk = (unsigned char *)buffer;
        uint32_t crc = 0;
        zip_uint64_t remaining = st.size;
        while (remaining > 0) {
            zip_uint64_t want = remaining < (zip_uint64_t)criterion_buffer_size ? remaining : (zip_uint64_t)criterion_buffer_size;
            zip_int64_t got = zip_fread(zf, chunk, want);
            if (got < 0)
                goto done;
            if (got == 0)
                break;
            crc = cksum_update(crc, chunk, (uint32_t)got);
            remaining -= (zip_uint64_t)got;
        }
        uint32_t sum = cksum_finish(crc, (uint32_t)st.size);
        result = sum == sum1 || sum == sum2;
    }

done:
    if (zf)
        zip_fclose(zf);
    close_archive(za);
    return result;
}

int criteria_text_passes(const char *folder, const unsigned char *text, uint32_t size)
{
    if (size == 0)
        return 1;
    char buffer[criterion_buffer_size];
    size_t folder_length = folder ? strlen(folder) : 0;
    if (folder_length > folder_part_max)
        folder_length = folder_part_max;

    const unsigned char *p = text;
    const unsigned char *end = text + size;
    while (p < end) {
        const unsigned char *eol = (const unsigned char *)memchr(p, '\n', (size_t)(end - p));
        if (!eol)
            eol = end;
        size_t length = (size_t)(eol - p);
        size_t skip = 0;
        criterion_kind kind = line_directive(p, length, &skip);
        if (kind != not_a_criterion) {
            size_t argument_length = length - skip;
            if (argument_length > criterion_path_max - folder_length)
                argument_length = criterion_path_max - folder_length;
            if (folder_length)
                memcpy(buffer, folder, folder_length);
            memcpy(buffer + folder_length, p + skip, argument_length);
            buffer[folder_length + argument_length] = '\0';

            int ok = 0;
            switch (kind) {
            case dir_criterion: ok = platform_path_opens_as_directory(buffer); break;
            case file_criterion: ok = platform_path_opens_as_file(buffer); break;
            case zipfile_criterion: ok = archive_opens(buffer); break;
            case zipcksum_criterion: ok = zip_member_matches(buffer, folder_length); break;
            case not_a_criterion: break;
            }
            if (!ok)
                return 0;
        }
        if (eol == end)
            break;
        p = eol + 1;
    }
    return 1;
}

int folder_meets_criteria(const char *folder, int index)
{
    if (index < 0 || index >= payload_count)
        return 0;
    return criteria_text_passes(folder, payload_data[index], payload_sizes[index]);
}

int recognise_release(const char *folder, char out[release_size])
{
    out[0] = '\0';
    for (int i = 0; i < payload_count; i++) {
        const char *name = payload_names[i];
        const char *marker = strstr(name, criteria_marker);
        if (!marker || !folder_meets_criteria(folder, i))
            continue;
        size_t n = (size_t)(marker - name);
        if (n > release_size - 1)
            n = release_size - 1;
        memcpy(out, name, n);
        out[n] = '\0';
        return 1;
    }
    return 0;
}

// The longest path a criteria entry names below the folder (for a zipcksum
// line its archive's path): what recognition joins to the folder.
static size_t longest_criterion_path(int index)
{
    size_t longest = 0;
    const unsigned char *p = payload_data[index], *end = p + payload_sizes[index];
    while (p < end) {
        const unsigned char *eol = (const unsigned char *)memchr(p, '\n', (size_t)(end - p));
        if (!eol) eol = end;
        size_t skip = 0;
        criterion_kind kind = line_directive(p, (size_t)(eol - p), &skip);
        if (kind != not_a_criterion) {
            size_t n = (size_t)(eol - p) - skip;
            if (kind == zipcksum_criterion) {
                const unsigned char *blank = (const unsigned char *)memchr(p + skip, ' ', n);
                if (blank) n = (size_t)(blank - (p + skip));
            }
            if (n > longest) longest = n;
        }
        p = eol + 1;
    }
    return longest;
}

int recognition_folder_length_max(void)
{
    int most = 0;
    for (int i = 0; i < payload_count; i++) {
        if (!strstr(payload_names[i], criteria_marker)) continue;
        size_t longest = longest_criterion_path(i);
        int fits = longest >= (size_t)path_size - 1 ? 0 : path_size - 1 - (int)longest;
        if (fits > most) most = fits;
    }
    return most;
}

int recognise_folder(const char *folder)
{
    int recognised = recognise_release(folder, prefix_text);
    prefix_length = (int)strlen(prefix_text);
    return recognised;
}

void forget_release(void)
{
    prefix_text[0] = '\0';
    prefix_length = 0;
}

int release_matches(const char *release, const char *name)
{
    if (!release) release = "";
    size_t length = strlen(release);
    if (!name)
        return length == 0;
    return strncmp(name, release, length) == 0;
}

int matches_version_prefix(const char *name)
{
    if (!name)
        return prefix_length == 0;
    return strncmp(name, prefix_text, (size_t)prefix_length) == 0;
}

const char *version_prefix(void)
{
    return prefix_text;
}
