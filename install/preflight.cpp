// The run's preflight: before the first change, every target of the run is
// checked for what would fail its entry on the way (a link at the file or at
// a folder level, a special file, a read-only file, a file where a folder
// must be made or a folder where a file must go, a path beyond the path
// limit) and the volume for room for the files, the backup of the originals
// and the jar's rewrite. The first problem fails the run with the message
// that the entry itself would have given, and the entry's anti-virus hint.
//
// The entries keep their own checks: a file can change between the two.
#include "install/install_internal.h"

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

// The levels of the target checked last that were found to be folders and
// no links: the target's path up to `length`. The payload's targets share
// most of their levels with the one before, so each level is looked at once
// in the pass rather than once for every file below it. (The steps check
// every level again as they open it.)
// And `missing`: the length of the target's path up to the first level that
// is not there (and that this user may make), 0 for none; nothing below it
// can be there either.
// And `added`: the folder this user was last found allowed to add a file to
// in the pass ("" for none); the payload's files come folder by folder, so
// each folder is asked once rather than once for every file in it.
struct known_folders {
    const char *path;
    size_t length;
    size_t missing;
    char added[path_size];
};

// Whether this user may add a file to `parent`, asked once a folder in the pass.
static int may_add_to(struct known_folders *known, const char *parent)
{
    if (known->added[0] && strcmp(known->added, parent) == 0) return 1;
    if (!platform_path_may_add(parent)) return 0;
    bounded_copy(known->added, sizeof known->added, parent);
    return 1;
}

// How much of `target`, up to a '/', are levels known to be folders.
static size_t known_part(const struct known_folders *known, const char *target, size_t base_length)
{
    size_t shared = base_length;
    for (size_t i = base_length; i < known->length && target[i] == known->path[i]; ++i)
        if (target[i] == '/') shared = i + 1;
    return shared;
}

// The directory levels a write of plan->rel below plan->subdir makes, each
// tested as the writer does: a level that exists and is no directory cannot
// be made. Those before `from` are known folders; `*folders` gets how much
// of the target, up to a '/', exists as folders, and `*missing` how much up
// to the first level that is not there (0 when all are).
static int check_levels(const char *folder, const struct entry_plan *plan, size_t from, size_t *folders,
                        size_t *missing)
{
    size_t base_length = strlen(folder);
    size_t length = strlen(plan->target);
    char level[path_size];
    if (from < base_length) from = base_length;
    *folders = from;
    *missing = 0;
    for (size_t i = from; i < length; ++i) {
        if (plan->target[i] != '/') continue;
        memcpy(level, plan->target, i + 1);
        level[i + 1] = '\0';
        if (dir_exists(level)) {
            *folders = i + 1;
            continue;
        }
        level[i] = '\0';
        int in_the_way = platform_path_opens_as_file(level) || platform_path_is_special(level) ||
                         platform_path_is_link(level);
        level[i] = '/';
        // The nearest existing level above must let this user make it.
        char parent[path_size];
        size_t up = i;
        while (up > base_length && plan->target[up - 1] != '/') --up;
        memcpy(parent, plan->target, up);
        parent[up] = '\0';
        if (in_the_way || !platform_path_may_add(parent)) {
            set_error_text("Unable to create directory \"%s\".", level);
            return -1;
        }
        *missing = i + 1;
        return 0; // nothing below a missing level exists yet
    }
    return 0;
}

// A file the run replaces, held open by another program (the IDE holds its
// jar while it runs): the replace would fail half-way through the run, so
// the run fails here, before the first write. `shown` names it below the
// folder.
static int check_not_in_use(const char *target, const char *shown)
{
    if (!platform_file_in_use(target)) return 0;
    set_error_text("Close the Arduino IDE (it holds \"%s\"), then try again.", shown);
    set_failure(failure_in_use, shown);
    return -1;
}

// A file that cannot be replaced because it is read-only is named as such.
static void note_read_only(const char *target, const char *shown)
{
    if (platform_path_is_read_only(target)) set_failure(failure_read_only, shown);
}

static int may_add_beside(const char *target);

// A plain write: the links and special files, the levels, and the target
// itself (a folder, or a read-only file, cannot be written). A file that is
// there is replaced by a new copy made beside it, so its folder must take
// one too.
static int check_write(const char *folder, const struct entry_plan *plan, unsigned long long *kept,
                       struct known_folders *known)
{
    size_t base_length = strlen(folder);
    // Below a level found missing (and makeable) for the target before,
    // nothing is there: no link, no file in the way, nothing to keep.
    if (known->missing && strncmp(plan->target, known->path, known->missing) == 0) {
        *kept = 0;
        return 0;
    }
    size_t shared = known_part(known, plan->target, base_length);
    if (refuse_links_below(plan->target, base_length, shared) != 0) return -1;
    size_t folders = base_length, missing = 0;
    if (check_levels(folder, plan, shared, &folders, &missing) != 0) return -1;
    // No links on the way, and these levels folders: known for the next target.
    known->path = plan->target;
    known->length = folders;
    known->missing = missing;
    unsigned long long size = 0;
    int exists = platform_file_size(plan->target, &size);
    char shown[2 * path_size];
    snprintf(shown, sizeof shown, "%s%s", plan->subdir, plan->rel);
    if (exists && check_not_in_use(plan->target, shown) != 0) return -1;
    // A new file in a folder that is there: the folder must take it.
    char parent[path_size];
    bounded_copy(parent, sizeof parent, plan->target);
    char *slash = strrchr(parent, '/');
    if (slash) slash[1] = '\0'; else parent[0] = '\0';
    // The levels up to `folders` were just found to be folders.
    int parent_is_folder = parent[0] == '\0' || strlen(parent) <= folders || dir_exists(parent);
    if (dir_exists(plan->target) ||
        (exists && (!platform_file_may_replace(plan->target) || !may_add_to(known, parent))) ||
        (!exists && parent_is_folder && !may_add_to(known, parent))) {
        set_error_text("Unable to write file \"%s%s\".", plan->subdir, plan->rel);
        if (exists) note_read_only(plan->target, shown);
        return -1;
    }
    *kept = size;
    return 0;
}

// The folder a file is replaced in (by a rename over it) must let this
// user add the new copy.
static int may_add_beside(const char *target)
{
    char parent[path_size];
    bounded_copy(parent, sizeof parent, target);
    char *slash = strrchr(parent, '/');
    if (slash)
        slash[1] = '\0';
    else
        parent[0] = '\0';
    return platform_path_may_add(parent);
}

static int check_merge(const char *folder, const struct entry_plan *plan, unsigned long long *kept,
                       struct known_folders *known)
{
    if (refuse_links(plan->target, strlen(folder)) != 0) return -1;
    unsigned long long size = 0;
    if (!platform_file_size(plan->target, &size)) return check_write(folder, plan, kept, known);
    // The merged copy is written beside the target first, so its name must fit too.
    static const char temp_suffix[] = PLATFORM_TEMP_SUFFIX_SHAPE;
    if (strlen(plan->target) + strlen(temp_suffix) >= path_size) {
        set_error_text("Path of file \"%sboards.txt\" is too long (more than %d characters).", plan->subdir,
                       path_size - 1 - (int)strlen(temp_suffix));
        return -1;
    }
    char shown[path_size + 16];
    snprintf(shown, sizeof shown, "%sboards.txt", plan->subdir);
    if (check_not_in_use(plan->target, shown) != 0) return -1;
    if (!platform_file_may_replace(plan->target) || !may_add_beside(plan->target)) {
        set_error_text("Unable to write \"%sboards.txt\".", plan->subdir);
        note_read_only(plan->target, shown);
        return -1;
    }
    *kept = size;
    return 0;
}

// The jar, held open by the preflight for its members' sizes.
struct jar_check {
    zip_t *archive;
    int checked;
};

// The action word of a member's commit.
static const char *jar_action(const struct jar_check *jar, const char *member)
{
    return jar->archive && zip_name_locate(jar->archive, member, 0) >= 0 ? "replacing" : "adding";
}

// The jar: it must open as an archive and be one we may replace; the message
// names the first member the run would change, as its commit would.
static int check_jar(const char *folder, const struct entry_plan *plan, unsigned long long *kept,
                     struct jar_check *jar)
{
    if (refuse_links(plan->target, strlen(folder)) != 0) return -1;
    // Read from the file opened here, a regular one: a FIFO swapped in
    // for the jar can make nothing wait.
    jar->archive = open_jar_for_reading(folder, plan->target);
    if (!jar->archive || !platform_file_size(plan->target, kept)) {
        set_error_text("Unable to open file \"%s\".", plan->subdir);
        return -1;
    }
    const char *action = jar_action(jar, plan->member);
    // Closed while asking whether it may be replaced: an open reader of the
    // jar would itself stand in the way on Windows.
    zip_discard(jar->archive);
    jar->archive = nullptr;
    if (check_not_in_use(plan->target, plan->subdir) != 0) return -1;
    if (!platform_file_may_replace(plan->target) || !may_add_beside(plan->target)) {
        set_error_text("Unable to write changes to \"%s\", %s object \"%s\".", plan->subdir, action,
                       plan->member);
        note_read_only(plan->target, plan->subdir);
        return -1;
    }
    // Opened again for the sizes of its members.
    jar->archive = open_jar_for_reading(folder, plan->target);
    if (!jar->archive) {
        set_error_text("Unable to open file \"%s\".", plan->subdir);
        return -1;
    }
    return 0;
}

// How much a member's commit can make the jar grow: a new member its bytes
// (stored, at worst) and its two headers; a replaced one what its bytes
// exceed the member they replace.
static unsigned long long jar_growth(const struct jar_check *jar, const char *member, unsigned long long bytes)
{
    const unsigned long long headers = 2 * (46 + strlen(member)) + 64;
    zip_stat_t st;
    zip_stat_init(&st);
    if (jar->archive && zip_stat(jar->archive, member, 0, &st) == 0 && (st.valid & ZIP_STAT_COMP_SIZE))
        return bytes > st.comp_size ? bytes - st.comp_size : 0;
    return bytes + headers;
}

static int check_retire(const char *folder, const struct entry_plan *plan, unsigned long long *kept)
{
    if (refuse_links(plan->target, strlen(folder)) != 0) return -1;
    if (!dir_exists(plan->target) && platform_file_size(plan->target, kept) &&
        check_not_in_use(plan->target, plan->target + strlen(folder)) != 0)
        return -1;
    return 0;
}

// The message of an entry that the volume has no room for, in its own words,
// and the numbers.
static void set_no_room(const struct entry_plan *plan, const char *action, unsigned long long needed,
                        unsigned long long free_bytes)
{
    char entry_message[sizeof error_text];
    switch (plan->kind) {
    case entry_merge:
        snprintf(entry_message, sizeof entry_message, "Error while writing \"%sboards.txt\".", plan->subdir);
        break;
    case entry_patch:
        snprintf(entry_message, sizeof entry_message, "Unable to write changes to \"%s\", %s object \"%s\".",
                 plan->subdir, action, plan->member);
        break;
    default:
        snprintf(entry_message, sizeof entry_message, "Error while writing to file \"%s%s\".", plan->subdir,
                 plan->rel);
        break;
    }
    set_error_text("%s The folder's drive has %llu bytes free; the installation needs %llu.", entry_message,
                   free_bytes, needed);
}

// What a file of `bytes` takes where one of `old_bytes` was: its growth.
static unsigned long long growth(unsigned long long bytes, unsigned long long old_bytes)
{
    unsigned long long now = in_blocks(bytes), before = in_blocks(old_bytes);
    return now > before ? now - before : 0;
}

static int preflight_checks(struct install_run *run, struct jar_check *jar)
{
    const char *folder = run->folder;
    size_t folder_length = strlen(folder);
    unsigned long long free_bytes = 0;
    int know_room = platform_free_space(folder[0] ? folder : ".", &free_bytes);
    run->room_known = know_room;
    run->room_free = free_bytes;
    // What stays: the files' growth, the originals kept and the manifest
    // (and its copy while it is rewritten). What passes: the largest copy
    // written beside its file before the rename over it (the jar's rewrite,
    // the merged boards.txt), one at a time.
    unsigned long long lasting = run->no_record ? 0 : 2 * in_blocks(64 * 1024);
    unsigned long long passing = 0;
    unsigned long long jar_size = 0, jar_grows = 0;
    struct known_folders known = {folder, 0, 0, ""};
    for (int index = 0; index < payload_count; ++index) {
        struct entry_plan &plan = run->plans[index];
        // Planned by begin, once for the run; one that could not be is
        // planned again only to say why, as it fails the run here.
        if (!plan.planned) {
            plan_entry(folder, run->release, index, run->chosen, run->chosen_context, &plan);
            run->av_hint = plan.hint;
            run->failed_entry = index;
            return -1;
        }
        unsigned long long kept = 0, adds = 0;
        int result = 0;
        const char *action = "adding";
        switch (plan.kind) {
        case entry_write:
            result = check_write(folder, &plan, &kept, &known);
            adds = growth(payload_sizes[index], kept);
            break;
        case entry_merge:
            result = check_merge(folder, &plan, &kept, &known);
            // At most the whole entry more than the file it is merged into;
            // the merged copy stands beside the original until the rename.
            adds = growth(kept + payload_sizes[index], kept);
            if (in_blocks(kept + payload_sizes[index]) > passing) passing = in_blocks(kept + payload_sizes[index]);
            break;
        case entry_patch:
            if (!jar->checked) {
                result = check_jar(folder, &plan, &kept, jar);
                jar->checked = 1;
                jar_size = kept;
            } else {
                kept = 0; // the jar's original is counted once
            }
            if (result == 0) {
                action = jar_action(jar, plan.member);
                // The jar is one file: its growth in whole blocks, and its
                // rewrite beside it at the size it reaches.
                unsigned long long before = in_blocks(jar_size + jar_grows);
                jar_grows += jar_growth(jar, plan.member, payload_sizes[index]);
                adds = in_blocks(jar_size + jar_grows) - before;
                if (in_blocks(jar_size + jar_grows) > passing) passing = in_blocks(jar_size + jar_grows);
            }
            break;
        case entry_retire:
            result = check_retire(folder, &plan, &kept);
            break;
        default:
            continue;
        }
        if (result != 0) {
            run->av_hint = plan.hint;
            run->failed_entry = index;
            return -1;
        }
        // The original is kept once, unless an earlier install kept it already.
        if (kept && !run->no_record && !record_has(run, plan.target + folder_length)) lasting += in_blocks(kept);
        lasting += adds;
        run->room_needed = lasting + passing;
        if (know_room && lasting + passing > free_bytes) {
            set_no_room(&plan, action, lasting + passing, free_bytes);
            run->av_hint = plan.hint;
            run->failed_entry = index;
            return -1;
        }
    }
    // The backup's own folder takes the same rules as the run's targets;
    // an entry's own problem is named first.
    if (!run->no_record) {
        struct entry_plan backup;
        memset(&backup, 0, sizeof backup);
        bounded_copy(backup.subdir, sizeof backup.subdir, install_backup_folder);
        backup.rel = "manifest.txt";
        if (join_install_path(backup.target, folder, backup.subdir, backup.rel) != 0) return -1;
        if (refuse_links(backup.target, folder_length) != 0) return -1;
        size_t folders, missing;
        if (check_levels(folder, &backup, folder_length, &folders, &missing) != 0) return -1;
    }
    return 0;
}

int preflight_run(struct install_run *run)
{
    struct jar_check jar = {nullptr, 0};
    run->room_known = 0;
    run->room_needed = run->room_free = 0;
    int result = preflight_checks(run, &jar);
    if (jar.archive) zip_discard(jar.archive);
    return result;
}

const char *preflight_summary(const struct install_run *run)
{
    static char text[320];
    char room[160];
    if (run->room_known)
        snprintf(room, sizeof room, "the drive has room for it (%llu bytes needed, %llu free)", run->room_needed,
                 run->room_free);
    else
        snprintf(room, sizeof room, "the drive's free space could not be read");
    snprintf(text, sizeof text,
             "Checked before the first change: no link or special file on the way, every missing folder can "
             "be made and every file replaced by this user, and %s",
             room);
    return text;
}
