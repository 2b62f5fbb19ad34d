// The install run: recognises its folder, checks every target before the
// first change, hands one payload entry at a time to the routing under the
// run's own release, and records what it changes.
#include "install/run.h"

#include "detect/detect.h"
#include "install/install.h"
#include "payload/payload.h"

#include <stdlib.h>
#include <string.h>

// Recognition and the layout lookups read one process-wide release; a run
// sets its own for each piece of its work and puts back what was there, so
// that neither the run nor the folder page disturbs the other.
struct release_scope {
    char saved[64];
};

static void enter_release(struct release_scope *scope, const char *release)
{
    bounded_copy(scope->saved, sizeof scope->saved, version_prefix());
    use_release(release);
}

static void leave_release(const struct release_scope *scope)
{
    use_release(scope->saved);
}

// The longest path a run under `release` makes below its folder with the
// libraries `chosen` says: every target, the temporaries written beside the
// files it replaces, and its own record.
static size_t longest_below(const char *release, library_predicate chosen, void *context)
{
    // The record: a kept original and the manifest's temporary.
    size_t most = strlen(install_backup_folder) + strlen("manifest.txt.corvexa-XXXXXXXX");
    // A copy: `release` may be the recognised release's own text, which
    // entering a release rewrites.
    char own[64];
    bounded_copy(own, sizeof own, release);
    struct release_scope scope;
    enter_release(&scope, own);
    char saved[sizeof error_text];
    bounded_copy(saved, sizeof saved, error_text);
    int hint = av_hint;
    for (int index = 0; index < payload_count; ++index) {
        struct entry_plan plan;
        if (plan_entry("", index, chosen, context, &plan) != 0 || plan.kind == entry_skip) continue;
        size_t length = strlen(plan.target);
        // A replaced file's new copy is written beside it first.
        if (plan.kind == entry_merge || plan.kind == entry_patch) length += strlen(".corvexa-XXXXXXXX");
        if (length > most) most = length;
    }
    av_hint = hint;
    bounded_copy(error_text, sizeof error_text, saved);
    leave_release(&scope);
    return most;
}

static int fits_below(size_t longest)
{
    return longest >= (size_t)path_size - 1 ? 0 : path_size - 1 - (int)longest;
}

int install_folder_length_max(const char *release, library_predicate chosen, void *context)
{
    if (release) return fits_below(longest_below(release, chosen, context));
    // Any release: the most that one of them allows without libraries, and
    // no more than recognition can tell.
    int most = 0;
    char releases[256];
    bounded_copy(releases, sizeof releases, supported_versions_text());
    for (char *r = strtok(releases, ", "); r; r = strtok(nullptr, ", ")) {
        int fits = fits_below(longest_below(r, nullptr, nullptr));
        if (fits > most) most = fits;
    }
    int recognised = recognition_folder_length_max();
    return recognised < most ? recognised : most;
}

int install_folder_fits(const char *folder, const char *release, library_predicate chosen, void *context)
{
    size_t length = folder ? strlen(folder) : 0;
    int most = install_folder_length_max(release, chosen, context);
    if (length > (size_t)most) {
        set_error_text("The folder's path is too long for this installation (%llu characters; at most %d).",
                       (unsigned long long)length, most);
        return -1;
    }
    return 0;
}

int install_run_begin(struct install_run *run, const char *folder, library_predicate chosen, void *context)
{
    memset(run, 0, sizeof *run);
    run->failed_entry = -1;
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
    struct release_scope scope;
    enter_release(&scope, "");
    int recognised = recognise_folder(run->folder);
    bounded_copy(run->release, sizeof run->release, version_prefix());
    leave_release(&scope);
    if (!recognised) {
        set_error_text("The folder \"%s\" is not (or is no longer) an Arduino folder of a release this "
                       "installer knows (%s); nothing was installed.",
                       run->folder, supported_versions_text());
        return -1;
    }
    // The release's own paths with the libraries chosen.
    if (install_folder_fits(run->folder, run->release, chosen, context) != 0) return -1;
    run->began = 1;
    enter_release(&scope, run->release);
    // The folder is held, and locked against a second run, until end.
    int result = install_folder_begin(run->folder);
    if (result == 0) result = record_open(run);
    if (result == 0) result = preflight_run(run);
    leave_release(&scope);
    // A problem of the folder itself (its lock, its record) is no entry's:
    // the preflight names the entry it stopped at.
    return result;
}

int install_run_step(struct install_run *run)
{
    if (!run->began) {
        set_error_text("The install run has not begun.");
        return -1;
    }
    if (run->next_entry >= payload_count) return 0;
    struct release_scope scope;
    enter_release(&scope, run->release);
    int result = record_entry(run, run->next_entry);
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
    leave_release(&scope);
    if (result != 0) {
        run->failed_entry = run->next_entry;
        return -1;
    }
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
    if (run->began) install_folder_end();
    run->began = 0;
}

const char *install_run_advice(const struct install_run *run)
{
    av_hint = run->av_hint;
    return failure_advice();
}
