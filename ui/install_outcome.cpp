// What the wizard tells its user after the install page's work, and the way
// back: the run's log beside the record (.corvexa/install.log, the command
// line's format), the failure page's word on whether the folder changed with
// Retry or Restore, the restore itself (asked for on the folder page, run on
// the install page's bar, reported on the restore page), the finished
// page's lines, and the folder's entry in the list of installed programs.
#include "ui/ui.h"

#include "cli/cli.h"
#include "driver/driver.h"
#include "install/install.h"
#include "install/run.h"
#include "payload/payload.h"
#include "platform/platform.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Text_Display.H>
#include <FL/Fl_Wizard.H>

#include <stdio.h>
#include <string.h>

Fl_Button *install_retry_button;
Fl_Button *install_restore_button;
Fl_Group *restore_page;
Fl_Box *restore_report_box;
Fl_Text_Display *restore_report_scroller;
Fl_Box *finish_summary_box;
Fl_Text_Display *finish_summary_scroller;
Fl_Box *finish_next_box;
Fl_Text_Display *finish_next_scroller;

static const char program_title[] = "Corvexa 0.96-prerelease";
static const char log_name[] = "install.log";

// The state of this file, one owner: the restore asked for from the folder
// page (the install page shows the question), the run's start, whether the
// log is open, and the folder a restore works on.
static struct {
    int restore_asked;
    unsigned long long started;
    int log_open;
    int run_begun; // the run of this Install got past its begin (and its checks)
    char restore_folder[path_size];
} outcome;

int install_restore_asked(void)
{
    return outcome.restore_asked;
}

// ---- The log -------------------------------------------------------------------

static void chosen_libraries(char *out, size_t size)
{
    out[0] = '\0';
    struct payload_library library;
    for (int n = 0; payload_library(n, &library); ++n)
        if (library_is_chosen(library.name)) {
            if (out[0])
                bounded_append(out, size, ", ");
            bounded_append(out, size, library.name);
        }
    if (!out[0])
        bounded_copy(out, size, "none");
}

void install_log_begin(const struct install_run *run)
{
    cli_log_close();
    cli_log_forget();
    outcome.started = platform_milliseconds();
    outcome.log_open = 0;
    outcome.run_begun = 1;
    // Through the folder's own .corvexa/, never through a link.
    FILE *file = install_log_open(run->folder);
    if (file) {
        cli_log_use(file);
        outcome.log_open = 1;
    }
    char libraries[cli_libraries_size];
    chosen_libraries(libraries, sizeof libraries);
    cli_log("%s: install into \"%s\" from the wizard", program_title, run->folder);
    cli_log("Release: %s", run->release);
    cli_log("Libraries: %s", libraries);
    cli_log("Every file the install changes was checked first: nothing is in the way");
    cli_log("USB serial driver: %s", driver_page_outcome_text());
}

static double seconds_since_start(void)
{
    return (double)(platform_milliseconds() - outcome.started) / 1000.0;
}

void install_log_done(void)
{
    cli_log("All %d entries done in %.2f s.", payload_count, seconds_since_start());
    cli_log_close();
}

// ---- The failure page --------------------------------------------------------------

static const char nothing_changed_text[] = "Nothing was changed.";
static const char entries_installed_text[] =
    "The entries before it were installed; Restore puts the folder back as it was.";
static const char entries_unrecorded_text[] =
    "The entries before it were installed; no undo record of them could be kept.";

int install_failure_text(const struct install_run *run, char *out, size_t size)
{
    // A run that failed at its start (recognition, the lock, the checks)
    // changed nothing; one that failed at an entry has a record of what it
    // may have done (each change is noted before it is made), which Restore
    // undoes, unless the folder could keep none.
    int changed = failure_nothing_changed;
    if (outcome.run_begun && run->record_started)
        changed = failure_restorable;
    else if (outcome.run_begun && run->no_record && run->next_entry > 0)
        changed = failure_unrecorded;
    const char *line = changed == failure_restorable   ? entries_installed_text
                       : changed == failure_unrecorded ? entries_unrecorded_text
                                                       : nothing_changed_text;
    snprintf(out, size, "%s\n%s", install_run_advice_for(run, "press Retry"), line);
    return changed;
}

void install_show_failure_buttons(const struct install_run *run, int changed)
{
    bounded_copy(outcome.restore_folder, sizeof outcome.restore_folder, run->folder);
    if (outcome.log_open) {
        if (run->began && run->failed_entry >= 0 && run->failed_entry < payload_count) {
            cli_log("Install failed at entry %d/%d \"%s\":", run->failed_entry + 1, payload_count,
                    payload_names[run->failed_entry]);
            cli_log_block(install_run_advice(run), 2);
            cli_log("%s", run->record_started
                              ? "The entries before it are installed; Restore puts the folder back as it was."
                              : "The entries before it are installed; no undo record of them could be kept.");
        }
        cli_log("Exit code %d after %.2f s", cli_exit_install_failed, seconds_since_start());
        cli_log_close();
        outcome.log_open = 0;
    }
    // Retry only where nothing was changed, Restore only where there is a
    // record to put the folder back by.
    install_retry_button->hide();
    install_restore_button->hide();
    Fl_Button *shown = changed == failure_nothing_changed ? install_retry_button
                       : changed == failure_restorable    ? install_restore_button
                                                          : nullptr;
    if (shown) {
        shown->show();
        shown->activate();
        shown->take_focus();
    }
    install_page->redraw();
}

void install_hide_outcome_buttons(void)
{
    outcome.run_begun = 0;
    install_retry_button->hide();
    install_restore_button->hide();
}

void install_retry_pressed(Fl_Widget *, void *)
{
    install_hide_outcome_buttons();
    install_start(nullptr, nullptr);
}

// ---- The restore -------------------------------------------------------------------

static void back_from_question(Fl_Widget *, void *);

static void leave_question(void)
{
    outcome.restore_asked = 0;
    install_back_button->callback(wizard_back);
    install_button->activate();
    install_hide_outcome_buttons();
    install_status_label->label("Click Install to begin");
    // The box as built, the scroller hidden (a long question may have used it).
    install_file_box->resize(64, 136, 372, 160);
    show_plain_text(install_file_box, install_advice_scroller, "", 12);
}

static void back_from_question(Fl_Widget *, void *)
{
    leave_question();
    wizard->value(folder_page);
}

void folder_restore_pressed(Fl_Widget *, void *)
{
    // Asked once, on the install page: the question in the file box, and
    // Restore (focused) or Back.
    outcome.restore_asked = 1;
    bounded_copy(outcome.restore_folder, sizeof outcome.restore_folder, arduino_dir);
    static char question[path_size + 512];
    snprintf(question, sizeof question,
             "Put \"%s\" back as it was before the installation? The files it replaced are put back and the "
             "files it added are removed. A file changed since the installation is kept as it is.\n\n"
             "Press Restore to go on, or Back to leave the folder as it is.",
             outcome.restore_folder);
    wizard->value(install_page);
    install_status_label->label("Restore this folder?");
    install_button->deactivate();
    install_back_button->callback(back_from_question);
    install_back_button->activate();
    install_cancel_button->activate();
    show_fitted_text(install_file_box, install_advice_scroller, question, 12);
    install_retry_button->hide();
    install_restore_button->show();
    install_restore_button->activate();
    install_restore_button->take_focus();
    install_page->redraw();
}

void install_restore_pressed(Fl_Widget *, void *)
{
    outcome.restore_asked = 0;
    install_back_button->callback(wizard_back);
    install_restore_button->deactivate();
    install_back_button->deactivate();
    install_cancel_button->deactivate();
    install_button->deactivate();
    install_status_label->label("Restoring the folder:");
    show_plain_text(install_file_box, install_advice_scroller, "", 12);
    install_progress->value(0);
    install_page->redraw();
    Fl::flush();
    platform_drawing_show();
    struct install_restore_report report;
    memset(&report, 0, sizeof report);
    int result = install_restore(outcome.restore_folder, &report);
    static char text[sizeof report.text + sizeof error_text + 256];
    if (result == 0) {
        install_progress->value(install_progress->maximum());
        // The log and the folder's entry go with the record.
        cli_forget_installation(outcome.restore_folder);
        snprintf(text, sizeof text, "%s", report.text);
    } else {
        snprintf(text, sizeof text,
                 "The restore stopped:\n%s\n\nRunning the restore again goes on where it "
                 "stopped.",
                 error_text);
    }
    install_progress->redraw();
    install_cancel_button->activate();
    wizard->value(restore_page);
    show_fitted_text(restore_report_box, restore_report_scroller, text, 12);
    restore_page->redraw();
    install_progress->value(0);
}

// ---- The finished page -------------------------------------------------------------

void show_finish_summary(const struct install_run *run)
{
    char libraries[cli_libraries_size];
    chosen_libraries(libraries, sizeof libraries);
    static char summary[path_size + cli_libraries_size + 256];
    snprintf(summary, sizeof summary,
             "Folder: %s\nArduino IDE release: %s\nLibraries installed: %s\n"
             "USB serial driver: %s",
             run->folder, run->release, libraries, driver_page_outcome_text());
    show_fitted_text(finish_summary_box, finish_summary_scroller, summary, 12);
    // The folder's entry in the list of installed programs (where there is a
    // record to restore by), and the log's last line.
    struct install_record_summary record;
    if (install_record_summary(run->folder, &record) == 1 && cli_uninstall_entry_add(run->folder) != 0)
        cli_log("%s", error_text);
    int logged = outcome.log_open;
    install_log_done();
    outcome.log_open = 0;
    static char next[path_size + 256];
    if (logged)
        snprintf(next, sizeof next,
                 "Next: start the Arduino IDE, choose the board in Tools > Board, and plug it in.\n"
                 "The log of this installation is %s.corvexa/install.log",
                 run->folder);
    else
        snprintf(next, sizeof next,
                 "Next: start the Arduino IDE, choose the board in Tools > Board, and plug it in.\n"
                 "No log or undo record could be kept in this folder.");
    show_fitted_text(finish_next_box, finish_next_scroller, next, 12);
}
