// The install run: recognises its folder, plans every entry and checks every
// target before the first change, holds the folder it writes into, hands one
// payload entry at a time to the routing under the run's own release, and
// records what it changes. The run owns all of it, from begin to end.
#include "install/run.h"

#include "detect/detect.h"
#include "install/install_internal.h"
#include "payload/payload.h"

#include <stdlib.h>
#include <string.h>

const struct entry_plan *install_run_plan(const struct install_run *run, int index)
{
    return &run->plans[index];
}

// The kind of the failure just found, for the run's advice.
static void keep_failure(struct install_run *run)
{
    run->failure_kind = failure_kind;
    bounded_copy(run->failure_path, sizeof run->failure_path, failure_path);
}

// The longest path a run under `release` makes below its folder with the
// libraries `chosen` says: every target, the temporaries written beside the
// files it replaces, and its own record.
static size_t longest_below(const char *release, library_predicate chosen, void *context)
{
    // The record: a kept original and the manifest's temporary.
    size_t most = strlen(install_backup_folder) + strlen("manifest.txt.corvexa-XXXXXXXX");
    char saved[sizeof error_text];
    bounded_copy(saved, sizeof saved, error_text);
    for (int index = 0; index < payload_count; ++index) {
        struct entry_plan plan;
        if (plan_entry("", release, index, chosen, context, &plan) != 0 || plan.kind == entry_skip) continue;
        size_t length = strlen(plan.target);
        // A replaced file's new copy is written beside it first.
        if (plan.kind == entry_merge || plan.kind == entry_patch) length += strlen(".corvexa-XXXXXXXX");
        if (length > most) most = length;
    }
    bounded_copy(error_text, sizeof error_text, saved);
    return most;
}

static int fits_below(size_t longest)
{
    return longest >= (size_t)path_size - 1 ? 0 : path_size - 1 - (int)longest;
}

static int say_too_long(size_t length, int most)
{
    set_error_text("The folder's path is too long for this installation (%llu characters; at most %d).",
                   (unsigned long long)length, most);
    return -1;
}

// Plans every entry of the run, once, and checks that the folder is short
// enough for the longest of its paths, as install_folder_fits does for the
// run's release and choice. A plan that fails is left for the preflight to
// report in its turn.
static int plan_run(struct install_run *run)
{
    size_t folder_length = strlen(run->folder);
    size_t most = strlen(install_backup_folder) + strlen("manifest.txt.corvexa-XXXXXXXX");
    char saved[sizeof error_text];
    bounded_copy(saved, sizeof saved, error_text);
    for (int index = 0; index < payload_count; ++index) {
        struct entry_plan *plan = &run->plans[index];
        size_t length;
        int kind;
        if (plan_entry(run->folder, run->release, index, run->chosen, run->chosen_context, plan) == 0) {
            plan->planned = 1;
            if (plan->kind == entry_skip) continue;
            length = strlen(plan->target) - folder_length;
            kind = plan->kind;
        } else {
            // Its path below the folder, as a folder of no length would have it
            // (the run fails: at once here, or at this entry in the preflight).
            struct entry_plan below;
            if (plan_entry("", run->release, index, run->chosen, run->chosen_context, &below) != 0 ||
                below.kind == entry_skip)
                continue;
            length = strlen(below.target);
            kind = below.kind;
        }
        // A replaced file's new copy is written beside it first.
        if (kind == entry_merge || kind == entry_patch) length += strlen(".corvexa-XXXXXXXX");
        if (length > most) most = length;
    }
    bounded_copy(error_text, sizeof error_text, saved);
    int fits = fits_below(most);
    return folder_length > (size_t)fits ? say_too_long(folder_length, fits) : 0;
}

int install_folder_length_max(const char *release, library_predicate chosen, void *context)
{
    if (release) return fits_below(longest_below(release, chosen, context));
    // Any release: the most that one of them allows without libraries, and
    // no more than recognition can tell. The payload's own number, found once.
    static int any_release = -1;
    if (any_release >= 0) return any_release;
    int most = 0;
    char releases[256];
    bounded_copy(releases, sizeof releases, supported_versions_text());
    for (char *r = strtok(releases, ", "); r; r = strtok(nullptr, ", ")) {
        int fits = fits_below(longest_below(r, nullptr, nullptr));
        if (fits > most) most = fits;
    }
    int recognised = recognition_folder_length_max();
    any_release = recognised < most ? recognised : most;
    return any_release;
}

int install_folder_fits(const char *folder, const char *release, library_predicate chosen, void *context)
{
    size_t length = folder ? strlen(folder) : 0;
    int most = install_folder_length_max(release, chosen, context);
    return length > (size_t)most ? say_too_long(length, most) : 0;
}

int install_run_begin(struct install_run *run, const char *folder, library_predicate chosen, void *context)
{
    memset(run, 0, sizeof *run);
    run->failed_entry = -1;
    run->done.entry = -1;
    run->done.member = "";
    // No hint or advice of an earlier run's failure carries over.
    reset_install_state();
    run->chosen = chosen;
    run->chosen_context = context;
    // Before anything else: a folder too deep for the payload's paths is
    // refused as such (recognition's own paths would fail it less clearly).
    if (!folder || install_folder_fits(folder, nullptr, nullptr, nullptr) != 0) {
        if (!folder) set_error_text("No folder was given.");
        return -1;
    }
    bounded_copy(run->folder, sizeof run->folder, folder);
    size_t length = strlen(run->folder);
    // The empty folder is the current one: every path below it is relative.
    if (length > 0 && run->folder[length - 1] != '/') {
        set_error_text("Folder \"%s\" does not end in '/'.", run->folder);
        return -1;
    }
    if (!recognise_release(run->folder, run->release)) {
        set_error_text("The folder \"%s\" is not (or is no longer) an Arduino folder of a release this "
                       "installer knows (%s); nothing was installed.",
                       run->folder, supported_versions_text());
        return -1;
    }
    run->began = 1;
    size_t plans = sizeof *run->plans * (size_t)(payload_count > 0 ? payload_count : 1);
    run->plans = (struct entry_plan *)calloc(1, plans);
    if (!run->plans) {
        set_error_text("Unable to allocate memory, %llu bytes", (unsigned long long)plans);
        return -1;
    }
    // Every entry planned, and the release's own paths with the libraries
    // chosen checked against the folder's length.
    int result = plan_run(run);
    // The folder is held, and locked against a second run, until end.
    if (result == 0) result = install_folder_begin(&run->held, run->folder, run->release, 1);
    if (result == 0) result = record_open(run);
    if (result == 0) result = preflight_run(run);
    // A problem of the folder itself (its lock, its record) is no entry's:
    // the preflight names the entry it stopped at.
    if (result != 0) {
        keep_failure(run);
        // A run that did not begin takes no step; end still lets the folder go.
        free(run->plans);
        run->plans = nullptr;
    }
    return result;
}

// What the step of entry `index` did, from its plan.
static void note_done(struct install_run *run, int index)
{
    const struct entry_plan *plan = &run->plans[index];
    size_t length = strlen(run->folder);
    run->done.entry = index;
    run->done.kind = plan->kind;
    run->done.member = plan->kind == entry_patch && plan->member ? plan->member : "";
    const char *target = strlen(plan->target) >= length ? plan->target + length : "";
    bounded_copy(run->done.target, sizeof run->done.target, plan->kind == entry_skip ? "" : target);
}

int install_run_step(struct install_run *run)
{
    if (!run->began || !run->plans) {
        set_error_text("The install run has not begun.");
        return -1;
    }
    if (run->next_entry >= payload_count) return 0;
    int entry = run->next_entry;
    int result = record_entry(run, entry);
    if (result == 0) run->next_entry++;
    // The installed files' checksums, once the run is over either way.
    if (result != 0 || run->next_entry >= payload_count) {
        // Keeping the entry's own message: the record's is the lesser news.
        char message[sizeof error_text];
        bounded_copy(message, sizeof message, error_text);
        int recorded = record_finish(run);
        if (result != 0 || recorded != 0) {
            if (result != 0) bounded_copy(error_text, sizeof error_text, message);
            result = -1;
        }
    }
    if (result != 0) {
        run->failed_entry = run->next_entry;
        keep_failure(run);
        return -1;
    }
    note_done(run, entry);
    return run->next_entry < payload_count ? 1 : 0;
}

int install_run_all(struct install_run *run)
{
    int result;
    while ((result = install_run_step(run)) == 1) {
    }
    return result;
}

void install_run_end(struct install_run *run)
{
    record_close(run);
    install_folder_end(run->held);
    run->held = nullptr;
    free(run->plans);
    run->plans = nullptr;
    run->began = 0;
}

const char *install_run_advice(const struct install_run *run)
{
    return install_run_advice_for(run, "try again");
}
