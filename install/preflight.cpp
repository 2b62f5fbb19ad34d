// The run's preflight: before the first change, every target of the run is
// checked for what would fail its entry on the way (a link at the file or at
// a folder level, a special file, a read-only file, a file where a folder
// must be made or a folder where a file must go, a path beyond the path
// limit) and the volume for room for the files, the backup of the originals
// and the jar's rewrite. The first problem fails the run with the message
// that the entry itself would have given, and the entry's anti-virus hint.
//
// The entries keep their own checks: a file can change between the two.
#include "install/install.h"

#include "payload/payload.h"
#include "platform/platform.h"

#include <stdio.h>
#include <string.h>

#include <zip.h>

// A file takes whole blocks; counting each one up to this keeps the estimate
// on the safe side for the usual block sizes.
static const unsigned long long block_size = 4096;

static unsigned long long in_blocks(unsigned long long bytes)
{
    return (bytes + block_size - 1) / block_size * block_size;
}

// The directory levels a write of plan->rel below plan->subdir makes, each
// tested as the writer does: a level that exists and is no directory cannot
// be made.
static int check_levels(const char *folder, const struct entry_plan *plan)
{
    size_t base_length = strlen(folder);
    size_t length = strlen(plan->target);
    char level[path_size];
    for (size_t i = base_length; i < length; ++i) {
        if (plan->target[i] != '/') continue;
        memcpy(level, plan->target, i + 1);
        level[i + 1] = '\0';
        if (dir_exists(level)) continue;
        level[i] = '\0';
        int in_the_way = platform_path_opens_as_file(level) || platform_path_is_special(level) ||
                         platform_path_is_link(level);
        level[i] = '/';
        if (in_the_way) {
            set_error_text("Unable to create directory \"%s\".", level);
            return -1;
        }
        return 0; // nothing below a missing level exists yet
    }
    return 0;
}

// A plain write: the links and special files, the levels, and the target
// itself (a folder, or a read-only file, cannot be written).
static int check_write(const char *folder, const struct entry_plan *plan, unsigned long long *kept)
{
    if (refuse_links(plan->target, strlen(folder)) != 0) return -1;
    if (check_levels(folder, plan) != 0) return -1;
    unsigned long long size = 0;
    if (dir_exists(plan->target) ||
        (platform_file_size(plan->target, &size) && !platform_file_may_replace(plan->target))) {
        set_error_text("Unable to write file \"%s%s\".", plan->subdir, plan->rel);
        return -1;
    }
    *kept = size;
    return 0;
}

static int check_merge(const char *folder, const struct entry_plan *plan, unsigned long long *kept)
{
    if (refuse_links(plan->target, strlen(folder)) != 0) return -1;
    unsigned long long size = 0;
    if (!platform_file_size(plan->target, &size)) return check_write(folder, plan, kept);
    // The merged copy is written beside the target first, so its name must fit too.
    static const char temp_suffix[] = PLATFORM_TEMP_SUFFIX_SHAPE;
    if (strlen(plan->target) + strlen(temp_suffix) >= path_size) {
        set_error_text("Path of file \"%sboards.txt\" is too long (more than %d characters).", plan->subdir,
                       path_size - 1 - (int)strlen(temp_suffix));
        return -1;
    }
    if (!platform_file_may_replace(plan->target)) {
        set_error_text("Unable to write \"%sboards.txt\".", plan->subdir);
        return -1;
    }
    *kept = size;
    return 0;
}

// The jar: it must open as an archive and be one we may replace; the message
// names the first member the run would change, as its commit would.
static int check_jar(const char *folder, const struct entry_plan *plan, unsigned long long *kept)
{
    if (refuse_links(plan->target, strlen(folder)) != 0) return -1;
    // Read from the file opened here, a regular one: a FIFO swapped in
    // for the jar can make nothing wait.
    zip_t *archive = open_jar_for_reading(folder, plan->target);
    if (!archive || !platform_file_size(plan->target, kept)) {
        if (archive) zip_discard(archive);
        set_error_text("Unable to open file \"%s\".", plan->subdir);
        return -1;
    }
    const char *action = zip_name_locate(archive, plan->member, 0) >= 0 ? "replacing" : "adding";
    zip_discard(archive);
    if (!platform_file_may_replace(plan->target)) {
        set_error_text("Unable to write changes to \"%s\", %s object \"%s\".", plan->subdir, action,
                       plan->member);
        return -1;
    }
    return 0;
}

static int check_retire(const char *folder, const struct entry_plan *plan, unsigned long long *kept)
{
    if (refuse_links(plan->target, strlen(folder)) != 0) return -1;
    if (!dir_exists(plan->target)) platform_file_size(plan->target, kept);
    return 0;
}

// The message of an entry that the volume has no room for, in its own words,
// and the numbers.
static void set_no_room(const struct entry_plan *plan, unsigned long long needed, unsigned long long free_bytes)
{
    char entry_message[sizeof error_text];
    switch (plan->kind) {
    case entry_merge:
        snprintf(entry_message, sizeof entry_message, "Error while writing \"%sboards.txt\".", plan->subdir);
        break;
    case entry_patch:
        snprintf(entry_message, sizeof entry_message, "Unable to write changes to \"%s\", %s object \"%s\".",
                 plan->subdir, "adding", plan->member);
        break;
    default:
        snprintf(entry_message, sizeof entry_message, "Error while writing to file \"%s%s\".", plan->subdir,
                 plan->rel);
        break;
    }
    set_error_text("%s The folder's drive has %llu bytes free; the installation needs %llu.", entry_message,
                   free_bytes, needed);
}

int preflight_run(struct install_run *run)
{
    const char *folder = run->folder;
    size_t folder_length = strlen(folder);
    unsigned long long free_bytes = 0;
    int know_room = platform_free_space(folder, &free_bytes);
    // The manifest and its copy while it is rewritten.
    unsigned long long needed = 2 * in_blocks(64 * 1024);
    int jar_checked = 0;
    for (int index = 0; index < payload_count; ++index) {
        struct entry_plan plan;
        if (plan_entry(folder, index, run->chosen, run->chosen_context, &plan) != 0) {
            run->av_hint = av_hint;
            run->failed_entry = index;
            return -1;
        }
        unsigned long long kept = 0, adds = 0;
        int result = 0;
        switch (plan.kind) {
        case entry_write:
            result = check_write(folder, &plan, &kept);
            adds = in_blocks(payload_sizes[index]);
            break;
        case entry_merge:
            result = check_merge(folder, &plan, &kept);
            // The merged copy beside the original, before the rename.
            adds = in_blocks(kept + payload_sizes[index]);
            break;
        case entry_patch:
            if (!jar_checked) {
                result = check_jar(folder, &plan, &kept);
                // The rewrite beside the jar, before its rename.
                adds = in_blocks(kept);
                jar_checked = 1;
            }
            adds += in_blocks(payload_sizes[index]);
            break;
        case entry_retire:
            result = check_retire(folder, &plan, &kept);
            break;
        default:
            continue;
        }
        if (result != 0) {
            run->av_hint = av_hint;
            run->failed_entry = index;
            return -1;
        }
        // The original is kept once, unless an earlier install kept it already.
        if (kept && !record_has(run, plan.target + folder_length)) needed += in_blocks(kept);
        needed += adds;
        if (know_room && needed > free_bytes) {
            set_no_room(&plan, needed, free_bytes);
            run->av_hint = av_hint;
            run->failed_entry = index;
            return -1;
        }
    }
    av_hint = 0;
    // The backup's own folder takes the same rules as the run's targets;
    // an entry's own problem is named first.
    {
        struct entry_plan backup;
        memset(&backup, 0, sizeof backup);
        bounded_copy(backup.subdir, sizeof backup.subdir, install_backup_folder);
        backup.rel = "manifest.txt";
        if (join_install_path(backup.target, folder, backup.subdir, backup.rel) != 0) return -1;
        if (refuse_links(backup.target, folder_length) != 0) return -1;
        if (check_levels(folder, &backup) != 0) return -1;
    }

    return 0;
}
