// The record of a run's changes and the backup of the originals, kept in the
// folder's own .corvexa/backup/ (the manifest's format: record_format.cpp;
// the restore that undoes them: restore.cpp).
//
// Before an entry changes a path for the first time in a run, the record
// notes what one open of it finds: nothing (the file is created), or a file
// whose bytes are copied to the backup first (replaced, deleted, patched),
// and the folders the entry will make. The line is appended to the manifest
// before the change, so a run that stops half-way leaves a record of what it
// may have done. The installed files' checksums are those of the bytes the
// run wrote; the end of the run writes the whole record once with them, so
// that a restore can tell a file changed since from the file as installed.
// A later install over the same folder adds to the record and keeps the
// first originals, unless the file's bytes changed since the last install
// (another release copied over it): then the bytes it finds are the original.
#include "install/install_internal.h"

#include "detect/detect.h"
#include "payload/payload.h"
#include "platform/platform.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// After a killed run: its temporaries beside every file the record names
// (each line is written before its file's temporary is made) go.
static void clear_killed_temporaries(struct install_run *run)
{
    install_dir backup;
    if (record_backup_open(&backup, run->folder, 0) != 0)
        return;
    int killed = platform_dir_entry(install_dir_last(&backup), record_unfinished_name) == PLATFORM_ENTRY_FILE;
    install_dir_close(&backup);
    if (!killed)
        return;
    char saved[sizeof error_text];
    bounded_copy(saved, sizeof saved, error_text);
    for (int i = 0; i < run->record.count; ++i) {
        const struct install_change *c = &run->record.changes[i];
        if (c->action == action_folder)
            continue;
        char target[path_size];
        const char *name;
        install_dir walk;
        if (join_install_path(target, run->folder, c->path, "") != 0 ||
            install_dir_open_for(&walk, run->folder, target, 0, &name) != 0)
            continue;
        platform_dir_remove_leftovers(install_dir_last(&walk), name);
        install_dir_close(&walk);
    }
    // Nothing of the clearing is news to the user.
    bounded_copy(error_text, sizeof error_text, saved);
}

int record_open(struct install_run *run)
{
    memset(&run->record, 0, sizeof run->record);
    run->no_record = 0;
    run->record_started = 0;
    int own = install_folder_own(run->held);
    if (own < 0)
        return -1;
    // Not ours to make: the run goes on, keeping no record.
    if (own == 0) {
        run->no_record = 1;
        return 0;
    }
    int loaded = record_load(run->folder, &run->record);
    if (loaded < 0)
        return -1;
    run->record_started = loaded == 1;
    if (loaded == 1)
        clear_killed_temporaries(run);
    return 0;
}

// Notes the folders below the run's folder that writing `target` will make;
// *absent counts them.
static int note_new_folders(struct install_run *run, const char *target, int *absent_levels)
{
    size_t base_length = strlen(run->folder);
    const char *below = target + base_length;
    const char *last = strrchr(below, '/');
    if (!last)
        return 0;
    char levels[path_size];
    size_t length = (size_t)(last - below) + 1;
    memcpy(levels, below, length);
    levels[length] = '\0';
    install_dir walk;
    int absent = 0;
    if (install_dir_open_existing(&walk, run->folder, levels, &absent) != 0)
        return -1;
    install_dir_close(&walk);
    *absent_levels = absent;
    // The last `absent` levels are not there yet.
    int seen = 0, total = 0;
    for (size_t i = 0; i < length; ++i)
        total += levels[i] == '/';
    for (size_t i = 0; i < length; ++i) {
        if (levels[i] != '/')
            continue;
        if (++seen <= total - absent)
            continue;
        char level[path_size];
        memcpy(level, levels, i + 1);
        level[i + 1] = '\0';
        struct install_change *change = record_find(&run->record, level);
        if (change) {
            change->touched = 1;
            continue;
        }
        if (!(change = record_add(&run->record, level, action_folder)))
            return -1;
        change->touched = 1;
        if (record_append(run->folder, &run->record, change) != 0)
            return -1;
    }
    return 0;
}

static int action_of(const struct entry_plan *plan)
{
    return plan->kind == entry_patch ? action_patched : plan->kind == entry_retire ? action_deleted : action_replaced;
}

// Keeps the bytes of the open `file` (the target's) as a new original of
// `change`, copied with the file's own owner and access.
static int keep_original(struct install_run *run, struct install_change *change, FILE *file, const char *path)
{
    install_dir walk;
    if (record_backup_open(&walk, run->folder, 1) != 0)
        return -1;
    int number = run->record.next_original;
    char name[32], shown[path_size];
    record_original_name(name, number);
    snprintf(shown, sizeof shown, "%s%s", install_backup_folder, name);
    unsigned cksum = 0;
    unsigned long long size = 0;
    int result = record_copy(file, install_dir_last(&walk), name, path, shown, &cksum, &size);
    install_dir_close(&walk);
    if (result != 0)
        return -1;
    change->original = number;
    change->original_size = size;
    change->original_cksum = cksum;
    change->installed_known = 0;
    run->record.next_original = number + 1;
    return 0;
}

// Notes what is at the plan's target before this run's first change of it,
// from one open of it, keeping the original's bytes in the backup. With
// `folder_absent` its folder was just found not there (by the walk that
// noted the new folders), so it is not walked to again.
static int note_target(struct install_run *run, const struct entry_plan *plan, int folder_absent)
{
    const char *path = plan->target + strlen(run->folder);
    struct install_change *change = record_find(&run->record, path);
    if (change && change->touched)
        return 0;
    install_dir walk;
    const char *name;
    FILE *file = nullptr;
    struct platform_entry_info info;
    memset(&info, 0, sizeof info);
    if (folder_absent) {
        // Nor is the file.
    } else if (install_dir_open_for(&walk, run->folder, plan->target, 0, &name) != 0) {
        if (!walk.missing)
            return -1;
        // Its folder is not there: nor is the file.
    } else {
        int opened = held_open_entry(install_dir_last(&walk), name, path, &file, &info);
        install_dir_close(&walk);
        if (opened != 0)
            return -1;
    }
    if (info.kind == PLATFORM_ENTRY_LINK) {
        set_error_text("\"%s\" is a link; it was left alone.", path);
        return -1;
    }
    if (info.kind == PLATFORM_ENTRY_SPECIAL) {
        set_error_text("\"%s\" is not a regular file or folder; it was left alone.", path);
        return -1;
    }
    // A folder in the way: the entry itself refuses it, with its own message.
    if (info.kind == PLATFORM_ENTRY_DIRECTORY)
        return 0;
    int result = 0;
    if (!file) {
        // Nothing to keep: a file of ours goes there (a retired core file
        // that is not there stays so). An earlier line stands as it is.
        if (change) {
            change->touched = 1;
        } else if (plan->kind != entry_retire && plan->kind != entry_patch) {
            if (!(change = record_add(&run->record, path, action_created)))
                return -1;
            change->touched = 1;
            result = record_append(run->folder, &run->record, change);
        }
        return result;
    }
    if (change) {
        // Installed before: its first original stays, unless the bytes are
        // neither what that install wrote nor the original (another release
        // copied over it since): those are what this install replaces.
        unsigned cksum = 0;
        unsigned long long size = 0;
        if (held_stream_cksum(file, &cksum, &size) != 0) {
            fclose(file);
            set_error_text("Unable to read \"%s\" to keep its original.", path);
            return -1;
        }
        int as_original = change->original >= 0 && size == change->original_size && cksum == change->original_cksum;
        int as_installed = change->installed_known && cksum == change->installed_cksum;
        int changed_since = !as_original && !as_installed && (change->installed_known || change->original < 0);
        if (changed_since) {
            rewind(file);
            result = keep_original(run, change, file, path);
            if (result == 0)
                change->action = action_of(plan);
        } else if (change->installed_known) {
            // To be written again: until the end of the run says what was
            // written, the file is as installed whatever its bytes.
            change->installed_known = 0;
        }
        fclose(file);
        change->touched = 1;
        return result == 0 ? record_append(run->folder, &run->record, change) : -1;
    }
    if (!(change = record_add(&run->record, path, action_of(plan)))) {
        fclose(file);
        return -1;
    }
    result = keep_original(run, change, file, path);
    fclose(file);
    if (result != 0) {
        // Not kept, so not recorded, and not changed.
        record_drop_last(&run->record);
        return -1;
    }
    change->touched = 1;
    return record_append(run->folder, &run->record, change);
}

// A held level of `target` that is no longer at its name (its owner moved
// it away, perhaps putting something else there) is let go before the step
// notes or changes anything, so the step walks to what is at the name now,
// from the level above, as to a level not yet held. What the record says of
// the paths below it described what went with it: the lines of its folders
// go (a folder at the name now is not one the run made), and so do the
// lines of the files this run changed there; an earlier install's lines stay,
// compared with what is there as any other. The manifest is written again at
// once, so a run stopped later leaves no line naming the folder now there.
// The originals those lines named stay in the backup.
static int let_go_of_moved_levels(struct install_run *run, const char *target)
{
    char moved[path_size];
    if (!held_levels_drop_moved(target, strlen(run->folder), moved) || run->no_record)
        return 0;
    struct install_record *record = &run->record;
    size_t length = strlen(moved);
    int left = 0;
    for (int i = 0; i < record->count; ++i) {
        const struct install_change *c = &record->changes[i];
        if (strncmp(c->path, moved, length) == 0 && (c->action == action_folder || c->touched))
            continue;
        record->changes[left++] = *c;
    }
    if (left == record->count)
        return 0;
    record->count = left;
    record_rehash(record);
    if (!record->journal && !run->record_started)
        return 0;
    return record_save(run->folder, record);
}

int record_entry(struct install_run *run, int index)
{
    const struct entry_plan &plan = *install_run_plan(run, index);
    int result = 0;
    if (plan.kind != entry_skip)
        result = let_go_of_moved_levels(run, plan.target);
    if (result != 0) {
        // Nothing of this entry was done.
    } else if (plan.kind != entry_skip && run->no_record) {
        result = carry_out_entry(run->folder, index, &plan, nullptr);
    } else if (plan.kind != entry_skip) {
        // A retired core file's folder is not made; a write's may be.
        int absent = 0;
        if (plan.kind != entry_retire)
            result = note_new_folders(run, plan.target, &absent);
        if (result == 0)
            result = note_target(run, &plan, absent > 0);
        // The manifest is written from the first line on.
        if (run->record.journal)
            run->record_started = 1;
        struct entry_written written;
        written.wanted = 1;
        if (result == 0 && plan.kind == entry_patch && index + 1 < payload_count) {
            // The jar is patched once a member: what the record keeps is the
            // cksum of the last commit, so the one before another patch is
            // not taken.
            if (install_run_plan(run, index + 1)->kind == entry_patch) written.wanted = 0;
        }
        if (result == 0)
            result = carry_out_entry(run->folder, index, &plan, &written);
        struct install_change *change = record_find(&run->record, plan.target + strlen(run->folder));
        if (result == 0 && change) {
            change->done = 1;
            if (written.known) {
                change->installed_known = 1;
                change->installed_cksum = written.cksum;
            }
        }
    }
    run->av_hint = plan.hint;
    return result;
}

int record_finish(struct install_run *run)
{
    if (run->no_record)
        return 0;
    struct install_record *record = &run->record;
    int touched = 0;
    for (int i = 0; i < record->count; ++i)
        touched |= record->changes[i].touched;
    if (!touched)
        return 0;
    // A file noted as created whose write never happened (the run stopped
    // there) is not the installation's: whatever is put there later is someone's.
    int left = 0;
    for (int i = 0; i < record->count; ++i) {
        struct install_change *c = &record->changes[i];
        if (c->touched && !c->done && c->action == action_created)
            continue;
        record->changes[left++] = *c;
    }
    record->count = left;
    record_rehash(record);
    if (record->count == 0) {
        // Nothing was changed after all (the first entry failed): no record
        // is left to restore from, and its folder goes when empty.
        if (record->journal)
            fclose(record->journal);
        record->journal = nullptr;
        install_dir backup;
        if (record_backup_open(&backup, run->folder, 0) == 0) {
            platform_dir *level = install_dir_last(&backup);
            platform_dir_remove(level, "manifest.txt");
            for (int number = 0; number <= record->next_original; ++number) {
                char name[32];
                record_original_name(name, number);
                platform_dir_remove(level, name);
            }
            platform_dir_remove(level, record_unfinished_name);
            install_dir_close(&backup);
        }
        run->record_started = 0;
        return 0;
    }
    if (record_save(run->folder, record) != 0)
        return -1;
    // The run is over: its record is whole.
    install_dir backup;
    if (record_backup_open(&backup, run->folder, 0) == 0) {
        platform_dir_remove(install_dir_last(&backup), record_unfinished_name);
        install_dir_close(&backup);
    }
    return 0;
}

void record_close(struct install_run *run)
{
    record_free(&run->record);
}
