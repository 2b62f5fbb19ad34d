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

// The kind of the failure just found, for the run's advice.
static void keep_failure(struct install_run *run)
{
    run->failure_kind = failure_kind;
    bounded_copy(run->failure_path, sizeof run->failure_path, failure_path);
}

int install_run_begin(struct install_run *run, const char *folder, library_predicate chosen, void *context)
{
    memset(run, 0, sizeof *run);
    run->failed_entry = -1;
    // No hint or advice of an earlier run's failure carries over.
    reset_install_state();
    run->chosen = chosen;
    run->chosen_context = context;
    if (!folder || strlen(folder) >= sizeof run->folder) {
        set_error_text("Folder \"%s\" is too long (more than %d characters).", folder ? folder : "",
                       path_size - 1);
        return -1;
    }
    bounded_copy(run->folder, sizeof run->folder, folder);
    size_t length = strlen(run->folder);
    if (length == 0 || run->folder[length - 1] != '/') {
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
    run->began = 1;
    enter_release(&scope, run->release);
    // The folder is held, and locked against a second run, until end.
    int result = install_folder_begin(run->folder);
    if (result == 0) result = record_open(run);
    if (result == 0) result = preflight_run(run);
    leave_release(&scope);
    if (result != 0 && run->failed_entry < 0) run->failed_entry = run->next_entry;
    if (result != 0) keep_failure(run);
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
        keep_failure(run);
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
    return install_run_advice_for(run, "try again");
}
