// The restore: puts every recorded path back as it was before the folder's
// first install, through the folder held and locked as a run holds it.
//
// Every level a restore reads, removes, creates or renames in is opened
// relative to the level above without following links, and what a path is
// is decided by one open of it. A line of the record goes only once its
// change was undone and checked; the claim that the folder is as it was is
// made only after every path was compared with what the record says it was.
// The record is outside input (record_format.cpp reads it strictly).
#include "install/install_internal.h"

#include "detect/detect.h"
#include "platform/platform.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void report_kept(struct install_restore_report *report, const char *path, const char *why, int folder)
{
    if (folder)
        report->folders_kept++;
    else
        report->kept++;
    char line[path_size + 160];
    snprintf(line, sizeof line, "%s (%s)\n", path, why);
    // Whole lines only: what does not fit is counted at the end.
    if (strlen(report->kept_names) + strlen(line) < sizeof report->kept_names)
        bounded_append(report->kept_names, sizeof report->kept_names, line);
}

// The kept paths the names do not show, in a line of their own.
static void append_unnamed(struct install_restore_report *report)
{
    int named = 0;
    for (const char *p = report->kept_names; *p; ++p)
        named += *p == '\n';
    int unnamed = report->kept + report->folders_kept - named;
    if (unnamed <= 0)
        return;
    char line[200];
    snprintf(line, sizeof line, "... and %d more, each named in %smanifest.txt.\n", unnamed, install_backup_folder);
    bounded_append(report->text, sizeof report->text, line);
}

// What is at a recorded file path now, from one open of it.
struct found {
    int kind; // PLATFORM_ENTRY_*; NONE also when its folder is gone
    int unreadable; // it could not be opened or read (error_text)
    unsigned cksum;
    unsigned long long size;
};

// Looks at `path` (below `folder`) through its held folder: into *found. The
// walk stays open in *walk when its folder is there (walk->count > 0).
static void look_at(const char *folder, const char *path, install_dir *walk, char target[path_size], const char **name,
                    struct found *found)
{
    memset(found, 0, sizeof *found);
    walk->count = 0;
    *name = "";
    if (join_install_path(target, folder, path, "") != 0) {
        found->unreadable = 1;
        return;
    }
    if (install_dir_open_for(walk, folder, target, 0, name) != 0) {
        walk->count = 0;
        if (!walk->missing)
            found->unreadable = 1;
        return;
    }
    FILE *file = nullptr;
    struct platform_entry_info info;
    if (held_open_entry(install_dir_last(walk), *name, path, &file, &info) != 0) {
        found->unreadable = 1;
        return;
    }
    found->kind = info.kind;
    if (!file)
        return;
    if (held_stream_cksum(file, &found->cksum, &found->size) != 0)
        found->unreadable = 1;
    fclose(file);
}

// Puts one file change back: 0, or -1 (error_text) when the restore must
// stop. A file that is not as the install left it is kept and named instead.
static int restore_change(const char *folder, const struct install_change *c, struct install_restore_report *report,
                          int *keep)
{
    *keep = 0;
    install_dir walk;
    const char *name = "";
    char target[path_size];
    struct found now;
    look_at(folder, c->path, &walk, target, &name, &now);
    // What a killed restore or run left beside it goes first.
    if (walk.count)
        platform_dir_remove_leftovers(install_dir_last(&walk), name);
    int result = 0;
    if (now.unreadable) {
        report_kept(report, c->path, "cannot be looked at now; left alone", 0);
        *keep = 1;
    } else if (now.kind != PLATFORM_ENTRY_NONE && now.kind != PLATFORM_ENTRY_FILE) {
        report_kept(report, c->path, "not a file of the installation now; left alone", 0);
        *keep = 1;
    } else if (c->action == action_created) {
        if (now.kind == PLATFORM_ENTRY_FILE) {
            if (c->installed_known && now.cksum != c->installed_cksum) {
                report_kept(report, c->path, "changed after the installation", 0);
                *keep = 1;
            } else if (!platform_dir_remove(install_dir_last(&walk), name)) {
                set_error_text("Unable to delete \"%s\".", c->path);
                result = -1;
            } else {
                report->removed++;
            }
        }
    } else if (!(now.kind == PLATFORM_ENTRY_FILE && now.size == c->original_size && now.cksum == c->original_cksum)) {
        // An original to put back (not again once it is back), over the
        // file as installed only.
        int present = now.kind == PLATFORM_ENTRY_FILE;
        int as_installed = c->action == action_deleted
                               ? !present
                               : (!c->installed_known || !present || now.cksum == c->installed_cksum);
        if (!as_installed) {
            report_kept(report, c->path,
                        "changed after the installation; its original is kept in " install_backup_folder, 0);
            *keep = 1;
        } else {
            install_dir backup;
            char original[32], original_shown[path_size];
            record_original_name(original, c->original);
            snprintf(original_shown, sizeof original_shown, "%s%s", install_backup_folder, original);
            FILE *kept = nullptr;
            struct platform_entry_info info;
            unsigned char *bytes = nullptr;
            size_t size = 0;
            unsigned cksum = 0;
            result = record_backup_open(&backup, folder, 0);
            if (result == 0) {
                result = held_open_entry(install_dir_last(&backup), original, original_shown, &kept, &info);
                if (result == 0 &&
                    (!kept || held_read_all(kept, (size_t)1 << 30, info.size, original_shown, &bytes, &size, &cksum) != 0 ||
                     size != c->original_size || cksum != c->original_cksum))
                    result = -1;
                if (result != 0)
                    set_error_text("The kept original of \"%s\" is missing or damaged; nothing more was restored.",
                                   c->path);
                install_dir_close(&backup);
            }
            // Its folder may have gone since: made again, level by level.
            if (result == 0 && !walk.count) {
                result = install_dir_open_for(&walk, folder, target, 1, &name);
                if (result != 0)
                    walk.count = 0;
            }
            int stage = 0;
            if (result == 0)
                result = held_replace(install_dir_last(&walk), name, bytes, size, 0, kept, c->path, &stage, nullptr);
            if (result == 0)
                report->restored++;
            if (kept)
                fclose(kept);
            free(bytes);
        }
    }
    if (walk.count)
        install_dir_close(&walk);
    return result;
}

// The folder `path` ("a/b/", below `folder`) and its parent, held: 0 with
// the walk open and `name` its last level, 1 when the parent is not there,
// -1 when a level cannot be opened (a link).
static int folder_parent(const char *folder, const char *path, install_dir *walk, char name[path_size])
{
    char parent[path_size];
    bounded_copy(parent, sizeof parent, path);
    size_t length = strlen(parent);
    if (length)
        parent[--length] = '\0'; // its own '/'
    char *slash = strrchr(parent, '/');
    const char *last = slash ? slash + 1 : parent;
    bounded_copy(name, path_size, last);
    if (slash)
        slash[1] = '\0';
    else
        parent[0] = '\0';
    if (install_dir_open(walk, folder, parent, 0) == 0)
        return 0;
    return walk->missing ? 1 : -1;
}

static void restore_folder(const char *folder, const struct install_change *c, struct install_restore_report *report,
                           int *keep)
{
    *keep = 0;
    install_dir walk;
    char name[path_size];
    int opened = folder_parent(folder, c->path, &walk, name);
    if (opened == 1)
        return; // gone with its parent
    if (opened != 0) {
        report_kept(report, c->path, "a level of it is a link or cannot be opened; left alone", 1);
        *keep = 1;
        return;
    }
    // Only an empty folder goes, relative to its held parent; one that holds
    // anything stays, and is named.
    if (platform_dir_remove_empty_folder(install_dir_last(&walk), name)) {
        report->folders_removed++;
    } else if (!platform_last_error_is(PLATFORM_FAILURE_MISSING)) {
        report_kept(report, c->path,
                    platform_last_error_is(PLATFORM_FAILURE_LINK) ? "a link now; left alone"
                                                                  : "holds files that are not the installation's; left alone",
                    1);
        *keep = 1;
    }
    install_dir_close(&walk);
}

// 1 when `c`'s path is as it was before the installation: an original back
// with its size and checksum, a created file or folder gone.
static int is_as_before(const char *folder, const struct install_change *c)
{
    if (c->action == action_folder) {
        install_dir walk;
        char name[path_size];
        int opened = folder_parent(folder, c->path, &walk, name);
        if (opened != 0)
            return opened == 1;
        int gone = platform_dir_entry(install_dir_last(&walk), name) == PLATFORM_ENTRY_NONE;
        install_dir_close(&walk);
        return gone;
    }
    install_dir walk;
    const char *name;
    char target[path_size];
    struct found now;
    look_at(folder, c->path, &walk, target, &name, &now);
    if (walk.count)
        install_dir_close(&walk);
    if (now.unreadable)
        return 0;
    if (c->action == action_created)
        return now.kind == PLATFORM_ENTRY_NONE;
    return now.kind == PLATFORM_ENTRY_FILE && now.size == c->original_size && now.cksum == c->original_cksum;
}

static void compose_report(struct install_restore_report *report)
{
    snprintf(report->text, sizeof report->text,
             "Restored %d file%s from the backup; removed %d file%s and %d folder%s that the installation had "
             "added.\n",
             report->restored, report->restored == 1 ? "" : "s", report->removed, report->removed == 1 ? "" : "s",
             report->folders_removed, report->folders_removed == 1 ? "" : "s");
    if (report->kept) {
        char line[160];
        snprintf(line, sizeof line, "Kept %d file%s as %s now, and the backup of %s:\n", report->kept,
                 report->kept == 1 ? "" : "s", report->kept == 1 ? "it is" : "they are",
                 report->kept == 1 ? "its original" : "their originals");
        bounded_append(report->text, sizeof report->text, line);
        bounded_append(report->text, sizeof report->text, report->kept_names);
        append_unnamed(report);
    } else if (report->folders_kept) {
        char line[160];
        snprintf(line, sizeof line, "Kept %d folder%s that the installation had added:\n", report->folders_kept,
                 report->folders_kept == 1 ? "" : "s");
        bounded_append(report->text, sizeof report->text, line);
        bounded_append(report->text, sizeof report->text, report->kept_names);
        append_unnamed(report);
    } else {
        bounded_append(report->text, sizeof report->text, "The folder is as it was before the installation.\n");
    }
}

// Removes the kept originals `numbers` (-1: none) in the backup.
static void remove_originals(const char *folder, const int *numbers, int count)
{
    install_dir walk;
    if (record_backup_open(&walk, folder, 0) != 0)
        return;
    for (int i = 0; i < count; ++i) {
        if (numbers[i] < 0)
            continue;
        char name[32];
        record_original_name(name, numbers[i]);
        platform_dir_remove(install_dir_last(&walk), name);
    }
    install_dir_close(&walk);
}

// The backup when nothing in it is needed any more: the manifest, every
// original it may have named (numbered below `lines`, and the one more a
// killed run may have kept), its temporaries, then the folder.
static void remove_backup(const char *folder, int lines)
{
    install_dir walk;
    if (record_backup_open(&walk, folder, 0) != 0)
        return;
    platform_dir *backup = install_dir_last(&walk);
    platform_dir_remove(backup, "manifest.txt");
    platform_dir_remove(backup, record_unfinished_name);
    for (int number = 0; number <= lines; ++number) {
        char name[32];
        record_original_name(name, number);
        platform_dir_remove(backup, name);
    }
    platform_dir_remove_leftovers(backup, nullptr);
    install_dir_close(&walk);
    if (install_dir_open(&walk, folder, ".corvexa/", 0) == 0) {
        platform_dir_remove_empty_folder(install_dir_last(&walk), "backup");
        install_dir_close(&walk);
    }
}

static int restore_held(const char *folder, struct install_restore_report *report)
{
    struct install_record record;
    memset(&record, 0, sizeof record);
    int loaded = record_load(folder, &record);
    if (loaded <= 0) {
        if (loaded == 0)
            set_error_text("The folder \"%s\" holds no record of an installation (%smanifest.txt).", folder,
                           install_backup_folder);
        return -1;
    }
    // The originals are numbered below next_original; a run killed after
    // keeping one and before its line was written left next_original itself.
    int lines = record.next_original;
    char *keep = (char *)calloc((size_t)record.count + 1, 1);
    int *dropped = (int *)malloc(sizeof *dropped * ((size_t)record.count + 1));
    if (!keep || !dropped) {
        set_error_text("Unable to allocate memory, %llu bytes", (unsigned long long)record.count * 5);
        free(keep);
        free(dropped);
        record_free(&record);
        return -1;
    }
    int result = 0;
    // Files first, latest change first; then the folders, deepest first
    // (the record notes a folder before anything made in it).
    for (int i = record.count - 1; i >= 0 && result == 0; --i) {
        if (record.changes[i].action == action_folder)
            continue;
        int kept = 0;
        result = restore_change(folder, &record.changes[i], report, &kept);
        keep[i] = (char)kept;
    }
    for (int i = record.count - 1; i >= 0 && result == 0; --i) {
        if (record.changes[i].action != action_folder)
            continue;
        int kept = 0;
        restore_folder(folder, &record.changes[i], report, &kept);
        keep[i] = (char)kept;
    }
    // The claim is checked before it is made: a line whose path is not as it
    // was stays, and is named.
    for (int i = 0; i < record.count && result == 0; ++i) {
        if (keep[i] || is_as_before(folder, &record.changes[i]))
            continue;
        keep[i] = 1;
        report_kept(report, record.changes[i].path, "not as it was before the installation; left as it is",
                    record.changes[i].action == action_folder);
    }
    if (result == 0) {
        // What is kept keeps its line and its original; the rest of the
        // backup goes, and the backup's folders when nothing is left.
        int left = 0, gone = 0;
        for (int i = 0; i < record.count; ++i) {
            if (keep[i])
                record.changes[left++] = record.changes[i];
            else
                dropped[gone++] = record.changes[i].original;
        }
        record.count = left;
        record_rehash(&record);
        if (left) {
            // The dropped lines' paths are back and checked: their originals
            // are needed no more, even by the manifest still on disk.
            remove_originals(folder, dropped, gone);
            result = record_save(folder, &record);
        } else {
            remove_backup(folder, lines);
        }
    }
    free(keep);
    free(dropped);
    record_free(&record);
    compose_report(report);
    return result;
}

int install_restore(const char *folder, struct install_restore_report *report)
{
    memset(report, 0, sizeof *report);
    size_t length = folder ? strlen(folder) : 0;
    if (length == 0 || length >= path_size || folder[length - 1] != '/') {
        set_error_text("Folder \"%s\" is no folder path ending in '/'.", folder ? folder : "");
        return -1;
    }
    // Held and locked as a run holds it: no install works in it meanwhile.
    struct install_folder *held;
    if (install_folder_begin(&held, folder, version_prefix(), 0) != 0)
        return -1;
    int result = restore_held(folder, report);
    install_folder_end(held);
    return result;
}
