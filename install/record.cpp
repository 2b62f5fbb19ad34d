// The record of a run's changes and the backup of the originals, kept in the
// folder's own .corvexa/backup/, and the restore that undoes them.
//
// Before an entry changes a path for the first time, the record notes what
// is there: nothing (the file is created), or a file whose bytes are copied
// to the backup first (replaced, deleted, patched), and the folders the
// entry will make. The manifest is written before the change, so a run that
// stops half-way leaves a record of what it may have done. When the run is
// over, the installed files' checksums are added, so that a restore can tell
// a file changed since from the file as installed. A later install over the
// same folder adds to the record and keeps the first originals.
//
// The manifest, one change a line after a heading line:
//   <action> <original number or -> <size or -> <cksum or -> <installed cksum or -> <path>
// The originals are the files original-<number> beside it.
//
// Every write here goes as the engine's do: nothing through a link, new
// files under a temporary name beside their place and renamed over it.
#include "install/install.h"

#include "detect/detect.h"
#include "payload/payload.h"
#include "platform/platform.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char manifest_name[] = "manifest.txt";
static const char manifest_heading[] = "corvexa backup 1\n";
static const char *const action_words[] = {"created", "replaced", "deleted", "patched", "folder"};

// ---- Checksums and copies ---------------------------------------------------

// The cksum and size of the regular file `path`: 1, or 0 when there is none
// (or it cannot be read).
static int file_cksum(const char *folder, const char *path, unsigned *cksum, unsigned long long *size)
{
    FILE *file = held_open_for_reading(folder, path);
    if (!file) return 0;
    unsigned char buffer[65536];
    uint32_t crc = 0;
    unsigned long long total = 0;
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) {
        crc = cksum_update(crc, buffer, (uint32_t)n);
        total += n;
    }
    int ok = !ferror(file);
    fclose(file);
    if (!ok) return 0;
    *cksum = cksum_finish(crc, (uint32_t)total);
    *size = total;
    return 1;
}

// Copies the regular file `from` to `to` (both below `folder`, each reached
// through its held folder) through a new temporary file beside `to`, renamed
// over it once whole; `from_shown` and `shown` name them in messages. The
// copy takes the owner and access rights of the file it replaces when
// `keep_access`.
static int copy_file(const char *folder, const char *from, const char *to, const char *from_shown,
                     const char *shown, int keep_access)
{
    FILE *in = held_open_for_reading(folder, from);
    if (!in) {
        set_error_text("Unable to read \"%s\".", from_shown);
        return -1;
    }
    struct held_temp out;
    if (held_temp_create(&out, folder, to, 0, shown) != 0) {
        fclose(in);
        return -1;
    }
    unsigned char buffer[65536];
    size_t n;
    int result = 0;
    while (result == 0 && (n = fread(buffer, 1, sizeof buffer, in)) > 0)
        if (fwrite(buffer, 1, n, out.file) != n) {
            set_error_text("Error while writing to file \"%s\".", shown);
            result = -1;
        }
    if (result == 0 && ferror(in)) {
        set_error_text("Error while reading \"%s\".", from_shown);
        result = -1;
    }
    fclose(in);
    if (result != 0) {
        held_temp_discard(&out);
        return -1;
    }
    return held_temp_commit(&out, keep_access, shown);
}

// ---- The record in memory ---------------------------------------------------

static struct install_change *find_change(struct install_record *record, const char *path)
{
    for (int i = 0; i < record->count; ++i)
        if (strcmp(record->changes[i].path, path) == 0) return &record->changes[i];
    return nullptr;
}

int record_has(const struct install_run *run, const char *path)
{
    return find_change((struct install_record *)&run->record, path) != nullptr;
}

static struct install_change *add_change(struct install_record *record, const char *path, int action)
{
    if (record->count == record->room) {
        int room = record->room ? 2 * record->room : 256;
        void *grown = realloc(record->changes, sizeof *record->changes * (size_t)room);
        if (!grown) {
            set_error_text("Unable to allocate memory, %llu bytes",
                           (unsigned long long)(sizeof *record->changes * (size_t)room));
            return nullptr;
        }
        record->changes = (struct install_change *)grown;
        record->room = room;
    }
    struct install_change *change = &record->changes[record->count++];
    memset(change, 0, sizeof *change);
    bounded_copy(change->path, sizeof change->path, path);
    change->action = action;
    change->original = -1;
    return change;
}

// ---- The manifest -----------------------------------------------------------

// folder + ".corvexa/backup/" + name, refused when too long or reached
// through a link below the folder.
static int backup_path(char out[path_size], const char *folder, const char *name)
{
    if (join_install_path(out, folder, install_backup_folder, name) != 0) return -1;
    return refuse_links(out, strlen(folder));
}

static int original_path(char out[path_size], const char *folder, int number)
{
    char name[32];
    snprintf(name, sizeof name, "original-%d", number);
    return backup_path(out, folder, name);
}

static int make_backup_folder(const char *folder)
{
    char path[path_size];
    if (backup_path(path, folder, "") != 0) return -1;
    return make_dirs_within(path, folder);
}

static int save_manifest(const char *folder, const struct install_record *record)
{
    char path[path_size];
    if (make_backup_folder(folder) != 0 || backup_path(path, folder, manifest_name) != 0) return -1;
    // A line: the words, five numbers of at most 20 digits, the path, blanks.
    size_t room = sizeof manifest_heading + (size_t)record->count * (path_size + 128);
    char *text = (char *)malloc(room);
    if (!text) {
        set_error_text("Unable to allocate memory, %llu bytes", (unsigned long long)room);
        return -1;
    }
    size_t used = (size_t)snprintf(text, room, "%s", manifest_heading);
    for (int i = 0; i < record->count; ++i) {
        const struct install_change *c = &record->changes[i];
        char original[16] = "-", size[24] = "-", cksum[16] = "-", installed[16] = "-";
        if (c->original >= 0) {
            snprintf(original, sizeof original, "%d", c->original);
            snprintf(size, sizeof size, "%llu", c->original_size);
            snprintf(cksum, sizeof cksum, "%u", c->original_cksum);
        }
        if (c->installed_known) snprintf(installed, sizeof installed, "%u", c->installed_cksum);
        used += (size_t)snprintf(text + used, room - used, "%s %s %s %s %s %s\n", action_words[c->action], original,
                                 size, cksum, installed, c->path);
    }
    char shown[path_size];
    snprintf(shown, sizeof shown, "%s%s", install_backup_folder, manifest_name);
    struct held_temp out;
    int result = held_temp_create(&out, folder, path, 0, shown);
    if (result == 0) {
        if (fwrite(text, 1, used, out.file) != used) {
            set_error_text("Error while writing to file \"%s\".", shown);
            held_temp_discard(&out);
            result = -1;
        } else {
            result = held_temp_commit(&out, 0, shown);
        }
    }
    free(text);
    return result;
}

// Reads a number field and its blank: "-" is none (*present 0), else digits.
static int read_field(char **cursor, unsigned long long *value, int *present)
{
    char *p = *cursor;
    while (*p == ' ') ++p;
    *present = 0;
    *value = 0;
    if (*p == '-') {
        ++p;
    } else {
        if (*p < '0' || *p > '9') return -1;
        while (*p >= '0' && *p <= '9') {
            *value = *value * 10 + (unsigned)(*p - '0');
            ++p;
        }
        *present = 1;
    }
    if (*p != ' ') return -1;
    *cursor = p + 1;
    return 0;
}

// 1 for a path that stays below the folder: relative, no ".." or "."
// component, no empty one, nothing the other system reads as a separator.
static int is_plain_path(const char *path)
{
    if (path[0] == '/' || strchr(path, '\\') || strchr(path, ':')) return 0;
    const char *part = path;
    for (;;) {
        const char *end = strchr(part, '/');
        size_t n = end ? (size_t)(end - part) : strlen(part);
        if (n == 0 && end) return 0;
        if ((n == 1 && part[0] == '.') || (n == 2 && part[0] == '.' && part[1] == '.')) return 0;
        if (!end) return 1;
        part = end + 1;
    }
}

// Loads the manifest of `folder` into `record`: 1 when there is one, 0 when
// there is none, -1 (error_text) when it cannot be read or makes no sense.
static int load_manifest(const char *folder, struct install_record *record)
{
    char path[path_size];
    // No record can lie beyond the path limit: the run that would have
    // written it stopped before its first change.
    if (strlen(folder) + strlen(install_backup_folder) + strlen(manifest_name) >= path_size) return 0;
    if (backup_path(path, folder, manifest_name) != 0) return -1;
    unsigned long long size = 0;
    if (!platform_file_size(path, &size)) {
        if (platform_path_is_directory(path) || platform_path_is_special(path)) {
            set_error_text("\"%s%s\" is not a regular file; it was left alone.", install_backup_folder,
                           manifest_name);
            return -1;
        }
        return 0;
    }
    FILE *file = held_open_for_reading(folder, path);
    if (!file) {
        set_error_text("Unable to read \"%s%s\".", install_backup_folder, manifest_name);
        return -1;
    }
    char line[path_size + 160];
    int result = 1, first = 1;
    while (result == 1 && fgets(line, sizeof line, file)) {
        size_t length = strlen(line);
        if (length == 0 || line[length - 1] != '\n') {
            result = -1;
            break;
        }
        line[--length] = '\0';
        if (first) {
            first = 0;
            if (strncmp(line, manifest_heading, sizeof manifest_heading - 2) != 0 ||
                length != sizeof manifest_heading - 2)
                result = -1;
            continue;
        }
        char *space = strchr(line, ' ');
        if (!space) {
            result = -1;
            break;
        }
        *space = '\0';
        int action = -1;
        for (int a = 0; a < (int)(sizeof action_words / sizeof action_words[0]); ++a)
            if (strcmp(line, action_words[a]) == 0) action = a;
        char *cursor = space + 1;
        unsigned long long original, original_size, original_cksum, installed;
        int has_original, has_size, has_cksum, has_installed;
        if (action < 0 || read_field(&cursor, &original, &has_original) != 0 ||
            read_field(&cursor, &original_size, &has_size) != 0 ||
            read_field(&cursor, &original_cksum, &has_cksum) != 0 ||
            read_field(&cursor, &installed, &has_installed) != 0 || !cursor[0] ||
            strlen(cursor) >= path_size || has_original != has_size || has_original != has_cksum ||
            (has_original && original > 1000000) || !is_plain_path(cursor)) {
            result = -1;
            break;
        }
        struct install_change *change = add_change(record, cursor, action);
        if (!change) {
            fclose(file);
            return -1;
        }
        change->original = has_original ? (int)original : -1;
        change->original_size = original_size;
        change->original_cksum = (unsigned)original_cksum;
        change->installed_known = has_installed;
        change->installed_cksum = (unsigned)installed;
        if (change->original >= record->next_original) record->next_original = change->original + 1;
    }
    if (result == 1 && (first || ferror(file))) result = -1;
    fclose(file);
    if (result != 1)
        set_error_text("The record of an earlier installation, \"%s%s\", cannot be read; it was left alone.",
                       install_backup_folder, manifest_name);
    return result;
}

// ---- Recording a run --------------------------------------------------------

int record_open(struct install_run *run)
{
    memset(&run->record, 0, sizeof run->record);
    run->no_record = 0;
    run->record_started = 0;
    int own = install_folder_own();
    if (own < 0) return -1;
    // Not ours to make: the run goes on, keeping no record.
    if (own == 0) {
        run->no_record = 1;
        return 0;
    }
    int loaded = load_manifest(run->folder, &run->record);
    if (loaded < 0) return -1;
    run->record_started = loaded == 1;
    return 0;
}

// Notes the folders below the run's folder that writing `target` will make.
static int note_new_folders(struct install_run *run, const char *target, int *added)
{
    size_t base_length = strlen(run->folder);
    char level[path_size];
    for (size_t i = base_length; target[i]; ++i) {
        if (target[i] != '/') continue;
        memcpy(level, target, i + 1);
        level[i + 1] = '\0';
        if (dir_exists(level)) continue;
        if (find_change(&run->record, level + base_length)) continue;
        if (!add_change(&run->record, level + base_length, action_folder)) return -1;
        *added = 1;
    }
    return 0;
}

// Notes what is at the plan's target before its first change, keeping the
// original's bytes in the backup.
static int note_target(struct install_run *run, const struct entry_plan *plan, int *added)
{
    const char *path = plan->target + strlen(run->folder);
    if (find_change(&run->record, path)) return 0; // the first original stays
    unsigned cksum = 0;
    unsigned long long size = 0;
    int exists = !dir_exists(plan->target) && platform_file_size(plan->target, &size);
    // A file there that cannot be read cannot be kept, so it is not changed.
    if (exists && !file_cksum(run->folder, plan->target, &cksum, &size)) {
        set_error_text("Unable to read \"%s\" to keep its original.", path);
        return -1;
    }
    if (!exists) {
        // Nothing to keep: a file of ours goes there (a retired core file
        // that is not there stays so).
        if (plan->kind == entry_retire || plan->kind == entry_patch) return 0;
        if (!add_change(&run->record, path, action_created)) return -1;
        *added = 1;
        return 0;
    }
    int number = run->record.next_original;
    char kept[path_size];
    if (make_backup_folder(run->folder) != 0 || original_path(kept, run->folder, number) != 0) return -1;
    char shown[path_size];
    snprintf(shown, sizeof shown, "%soriginal-%d", install_backup_folder, number);
    if (copy_file(run->folder, plan->target, kept, path, shown, 0) != 0) return -1;
    int action = plan->kind == entry_patch ? action_patched
                 : plan->kind == entry_retire ? action_deleted
                                              : action_replaced;
    struct install_change *change = add_change(&run->record, path, action);
    if (!change) return -1;
    change->original = number;
    change->original_size = size;
    change->original_cksum = cksum;
    run->record.next_original = number + 1;
    *added = 1;
    return 0;
}

// How many entries ahead a manifest write notes the files the run will
// create: one write of the manifest for many such entries, not one each.
static const int look_ahead = 64;

// Notes, ahead, the folders and the files that entries after `index` will
// create where nothing is now. A file that is there is noted (and kept) by
// its own entry, just before its change.
static int note_created_ahead(struct install_run *run, int index)
{
    int added = 0;
    for (int j = index + 1; j < payload_count && j <= index + look_ahead; ++j) {
        struct entry_plan plan;
        if (plan_entry(run->folder, j, run->chosen, run->chosen_context, &plan) != 0) break;
        if (plan.kind != entry_write && plan.kind != entry_merge) continue;
        const char *path = plan.target + strlen(run->folder);
        if (find_change(&run->record, path) || dir_exists(plan.target) || platform_path_opens_as_file(plan.target) ||
            platform_path_is_link(plan.target) || platform_path_is_special(plan.target))
            continue;
        if (note_new_folders(run, plan.target, &added) != 0) return -1;
        if (!add_change(&run->record, path, action_created)) return -1;
    }
    return 0;
}

int record_entry(struct install_run *run, int index)
{
    struct entry_plan plan;
    int result = plan_entry(run->folder, index, run->chosen, run->chosen_context, &plan);
    int hint = av_hint;
    if (result == 0 && plan.kind != entry_skip && run->no_record) {
        result = carry_out_entry(run->folder, index, &plan);
    } else if (result == 0 && plan.kind != entry_skip) {
        int added = 0, known = run->record.count;
        // A retired core file's folder is not made; a write's may be.
        if (plan.kind != entry_retire) result = note_new_folders(run, plan.target, &added);
        if (result == 0) result = note_target(run, &plan, &added);
        if (result == 0 && added && run->record.changes[run->record.count - 1].action == action_created &&
            run->record.count > known)
            result = note_created_ahead(run, index);
        if (result == 0 && added) result = save_manifest(run->folder, &run->record);
        if (result == 0 && added) run->record_started = 1;
        if (result == 0) result = carry_out_entry(run->folder, index, &plan);
        // Checksummed again at the end of the run.
        struct install_change *change = find_change(&run->record, plan.target + strlen(run->folder));
        if (change) change->installed_known = 0;
    }
    run->av_hint = av_hint = hint;
    return result;
}

int record_finish(struct install_run *run)
{
    if (run->no_record) return 0;
    struct install_record *record = &run->record;
    int changed = 0, left = 0;
    for (int i = 0; i < record->count; ++i) {
        struct install_change *c = &record->changes[i];
        char path[path_size];
        if (join_install_path(path, run->folder, c->path, "") != 0) {
            record->changes[left++] = *c;
            continue;
        }
        // Noted ahead but never made (the run stopped before): whatever is
        // put there later is not the installation's.
        int made = c->action == action_folder ? dir_exists(path) : platform_path_opens_as_file(path);
        if ((c->action == action_created || c->action == action_folder) && !made && !platform_path_is_link(path)) {
            changed = 1;
            continue;
        }
        record->changes[left++] = *c;
        c = &record->changes[left - 1];
        if (c->action == action_folder || c->installed_known) continue;
        unsigned cksum;
        unsigned long long size;
        // A deleted file has no checksum; one there later is someone's.
        if (c->action != action_deleted && file_cksum(run->folder, path, &cksum, &size)) {
            c->installed_known = 1;
            c->installed_cksum = cksum;
            changed = 1;
        }
    }
    record->count = left;
    // A record that was never written and holds nothing stays unwritten.
    if (!changed || (!run->record_started && record->count == 0)) return 0;
    if (save_manifest(run->folder, record) != 0) return -1;
    run->record_started = 1;
    return 0;
}

void record_close(struct install_run *run)
{
    free(run->record.changes);
    memset(&run->record, 0, sizeof run->record);
}

// ---- Restore ----------------------------------------------------------------

static void report_kept(struct install_restore_report *report, const char *path, const char *why)
{
    report->kept++;
    char line[path_size + 96];
    snprintf(line, sizeof line, "%s (%s)\n", path, why);
    bounded_append(report->kept_names, sizeof report->kept_names, line);
}

// Puts one change back: 0, or -1 (error_text) when the restore must stop.
// A file that is not as the install left it is kept and named instead.
static int restore_change(const char *folder, struct install_change *c, struct install_restore_report *report,
                          int *keep)
{
    *keep = 0;
    char target[path_size];
    if (join_install_path(target, folder, c->path, "") != 0) return -1;
    if (refuse_links(target, strlen(folder)) != 0 || dir_exists(target)) {
        report_kept(report, c->path, "not a file of the installation now; left alone");
        *keep = 1;
        return 0;
    }
    unsigned cksum = 0;
    unsigned long long size = 0;
    int present = file_cksum(folder, target, &cksum, &size);
    if (c->action == action_created) {
        if (!present) return 0; // never made, or removed already
        if (c->installed_known && cksum != c->installed_cksum) {
            report_kept(report, c->path, "changed after the installation");
            *keep = 1;
            return 0;
        }
        if (!held_remove_file(folder, target)) {
            set_error_text("Unable to delete \"%s\".", c->path);
            return -1;
        }
        report->removed++;
        return 0;
    }
    // An original to put back: not again once it is back.
    if (present && size == c->original_size && cksum == c->original_cksum) return 0;
    int as_installed = c->action == action_deleted ? !present : (!c->installed_known || !present || cksum == c->installed_cksum);
    if (!as_installed) {
        report_kept(report, c->path, "changed after the installation; its original is kept in " install_backup_folder);
        *keep = 1;
        return 0;
    }
    char original[path_size];
    if (original_path(original, folder, c->original) != 0) return -1;
    unsigned kept_cksum;
    unsigned long long kept_size;
    if (!file_cksum(folder, original, &kept_cksum, &kept_size) || kept_size != c->original_size ||
        kept_cksum != c->original_cksum) {
        set_error_text("The kept original of \"%s\" is missing or damaged; nothing more was restored.", c->path);
        return -1;
    }
    // Its folder may have gone since.
    char parent[path_size];
    bounded_copy(parent, sizeof parent, target);
    char *slash = strrchr(parent, '/');
    if (slash) slash[1] = '\0';
    if (make_dirs_within(parent, folder) != 0) return -1;
    char original_shown[64];
    snprintf(original_shown, sizeof original_shown, "%soriginal-%d", install_backup_folder, c->original);
    if (copy_file(folder, original, target, original_shown, c->path, present) != 0) return -1;
    report->restored++;
    return 0;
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
    } else {
        bounded_append(report->text, sizeof report->text, "The folder is as it was before the installation.\n");
    }
}

// Removes the kept originals that no line of `record` names any more.
static void remove_unnamed_originals(const char *folder, const struct install_record *record)
{
    for (int number = 0; number < record->next_original; ++number) {
        int named = 0;
        for (int i = 0; i < record->count; ++i) named |= record->changes[i].original == number;
        char original[path_size];
        if (!named && original_path(original, folder, number) == 0) held_remove_file(folder, original);
    }
}

static int restore_held(const char *folder, struct install_restore_report *report);

int install_restore(const char *folder, struct install_restore_report *report)
{
    memset(report, 0, sizeof *report);
    size_t length = folder ? strlen(folder) : 0;
    if (length == 0 || length >= path_size || folder[length - 1] != '/') {
        set_error_text("Folder \"%s\" is no folder path ending in '/'.", folder ? folder : "");
        return -1;
    }
    // Held and locked as a run holds it: no install works in it meanwhile.
    if (install_folder_begin(folder) != 0) return -1;
    int result = restore_held(folder, report);
    install_folder_end();
    return result;
}

static int restore_held(const char *folder, struct install_restore_report *report)
{
    struct install_record record;
    memset(&record, 0, sizeof record);
    int loaded = load_manifest(folder, &record);
    if (loaded <= 0) {
        if (loaded == 0)
            set_error_text("The folder \"%s\" holds no record of an installation (%s%s).", folder,
                           install_backup_folder, manifest_name);
        free(record.changes);
        return -1;
    }
    int result = 0;
    // Files first, latest change first; then the folders, deepest first
    // (the record notes a folder before anything made in it).
    char *keep = (char *)calloc((size_t)record.count + 1, 1);
    if (!keep) {
        set_error_text("Unable to allocate memory, %llu bytes", (unsigned long long)record.count + 1);
        free(record.changes);
        return -1;
    }
    for (int i = record.count - 1; i >= 0 && result == 0; --i) {
        if (record.changes[i].action == action_folder) continue;
        int kept = 0;
        result = restore_change(folder, &record.changes[i], report, &kept);
        keep[i] = (char)kept;
    }
    for (int i = record.count - 1; i >= 0 && result == 0; --i) {
        if (record.changes[i].action != action_folder) continue;
        char path[path_size];
        if (join_install_path(path, folder, record.changes[i].path, "") != 0) continue;
        if (platform_path_is_link(path) || !dir_exists(path)) continue;
        // Only an empty folder goes; one that holds anything stays.
        if (platform_directory_remove(path)) report->folders_removed++;
    }
    if (result == 0) {
        // What is kept keeps its line and its original; the rest of the
        // backup goes, and the backup's folders when nothing is left.
        int left = 0;
        for (int i = 0; i < record.count; ++i)
            if (keep[i]) record.changes[left++] = record.changes[i];
        record.count = left;
        char path[path_size];
        // The shorter manifest first, so that an interrupted restore still
        // finds every original its lines name.
        if (left) result = save_manifest(folder, &record);
        if (result == 0) remove_unnamed_originals(folder, &record);
        if (!left && backup_path(path, folder, manifest_name) == 0) {
            held_remove_file(folder, path);
            if (backup_path(path, folder, "") == 0) platform_directory_remove(path);
            if (join_install_path(path, folder, ".corvexa/", "") == 0 && !platform_path_is_link(path))
                platform_directory_remove(path);
        }
    }
    free(keep);
    free(record.changes);
    compose_report(report);
    return result;
}
