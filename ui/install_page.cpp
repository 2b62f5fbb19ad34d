// The install page's run: Install starts a chain of one-shot timers; the
// first begins the engine's install run (recognition and the check of every
// target), and each one after hands the run one step, so the event loop
// repaints the page between entries. The page keeps only what is the
// window's: the pace, the bar, the entry's name, the buttons and the failure
// page. The first failure stops the chain and puts the failure message and
// advice where the file name was.
//
// Exactly one timer of the chain is pending while a run is under way; each
// callback schedules its successor before it returns.
//
// The pause between entries is kept by the clock, not by the timer alone:
// some systems fire a short timer late (FLTK 1.3 on Windows waits at least
// about 10 ms for a 1.9 ms timeout), which would stretch the run's one second
// of pauses to ten. A step that fires late owes the time it lost, and pays
// it back by handling as many further entries at once as the pauses it
// missed, never more, and never more than two timer periods' worth.
#include "ui/ui.h"

#include "install/install.h"
#include "cli/cli.h"
#include "payload/payload.h"

#include <string.h>

#include <chrono>

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Text_Display.H>
#include <FL/Fl_Wizard.H>

// The page's state, one owner. The run itself is the engine's object; the
// page holds it from Install to the end of the process (one run a process).
static struct {
    struct install_run run;
    // Install was pressed and the run is still to begin, at the first step.
    int begin_pending;
    // From Install until the run has finished or shown its failure: the
    // close box and Escape wait for it, as Cancel does.
    int run_under_way;
} page;

// The page's name for the entry the next step handles: the run's own.
int &current_entry = page.run.next_entry;

int install_run_under_way(void)
{
    return page.run_under_way;
}

// Pause before the first entry, so the page is drawn in its Running state.
static const double start_delay = 0.01;
// Pause before the failure is shown.
static const double failure_delay = 0.1;
// Pause between two entries: about one second over the product's 521.
static const double step_delay = 1.0 / 521;
// The file box's size, at which the advice is shown when it fits.
static const int advice_text_size = 12;
// Where the advice's room ends: clear of the bottom separator at y = 312.
static const int advice_bottom = 310;
// The page's width within its margins, for advice too long for the box.
static const int wide_advice_x = 16, wide_advice_w = 468;

// The clock of the run's pauses: when the pending timer was asked for and
// for how long, and the pause time lost to late timers not yet paid back.
// Outside a run (page.run_under_way clear) nothing is owed.
static struct {
    std::chrono::steady_clock::time_point asked_at;
    double asked_for;
    double owed;
} pace;

static void schedule(double delay, Fl_Timeout_Handler handler)
{
    pace.asked_at = std::chrono::steady_clock::now();
    pace.asked_for = delay;
    Fl::add_timeout(delay, handler);
}

// The coarsest clock a system's short timers are known to keep (Windows'
// default tick). A timer that comes later than two of its periods was held
// up by something else: the process stopped, a suspended machine, an X
// server that stopped answering.
static const double coarse_timer_period = 1.0 / 64;

int install_steps_due(double waited, double asked_for, double step, double *owed)
{
    // Early counts too: the toolkit itself may shorten the wait after a late
    // timer, and that lateness is already owed.
    *owed += waited - asked_for;
    // At most two timer periods' worth of entries in one callback, so that
    // after a stall the bar still moves and the window repaints; what was
    // owed beyond that is not paid back.
    double period = asked_for > coarse_timer_period ? asked_for : coarse_timer_period;
    int most_extra = (int)(2 * period / step);
    int steps = 1;
    while (*owed >= step && steps <= most_extra) {
        *owed -= step;
        steps++;
    }
    if (*owed >= step)
        *owed = 0;
    return steps;
}

static void set_progress(int value)
{
    install_progress->value((float)value);
    install_progress->redraw();
}

// The status of a run that keeps no undo record (the folder's .corvexa/
// cannot be made): said once, for the whole run, across the page's width in
// the largest size of the status's font that fits.
static const char no_record_status[] = "Files to be installed (no undo record can be kept in this folder):";
static const int status_size = 16, status_right = 484;
// The status label's width as the page built it.
static int status_width;

static void show_status(const char *text, int size, int wide)
{
    if (!status_width) status_width = install_status_label->w();
    install_status_label->label(text);
    install_status_label->labelsize(size);
    int width = wide ? status_right - install_status_label->x() : status_width;
    install_status_label->size(width, install_status_label->h());
    install_page->redraw();
}

void install_start(Fl_Widget *, void *)
{
    install_hide_outcome_buttons();
    // The file box as built: a failure shown before may have widened it.
    install_advice_scroller->hide();
    install_file_box->resize(64, 136, 372, 160);
    install_file_box->labelsize(12);
    install_file_box->show();
    install_file_box->label("");
    install_page->redraw();
    install_button->deactivate();
    install_back_button->deactivate();
    install_cancel_button->deactivate();
    page.run_under_way = 1;
    page.begin_pending = 1;
    current_entry = 0;
    set_progress(0);
    show_status("Files to be installed:", status_size, 0);
    pace.owed = 0;
    schedule(start_delay, install_step);
}

// The chosen libraries, as the check marks of the list the run is given
// say (asked while the run begins).
static int chosen_on_library_page(const char *name, void *context)
{
    return library_is_chosen_in((Fl_Check_Browser *)context, name);
}

// Begins the run in the folder page's folder: 1 when it may step.
static int begin_run(void)
{
    page.begin_pending = 0;
    if (page.run.began) install_run_end(&page.run);
    if (install_run_begin(&page.run, arduino_dir, chosen_on_library_page, library_list) != 0) return 0;
    if (page.run.no_record) {
        int size = status_size;
        int room = status_right - install_status_label->x();
        for (; size > 8; --size) {
            fl_font(install_status_label->labelfont(), size);
            if (fl_width(no_record_status) <= room) break;
        }
        show_status(no_record_status, size, 1);
    }
    install_log_begin(&page.run);
    return 1;
}

// Hands the run entry current_entry: 1 when it succeeded and the run goes on
// (or is done), 0 when it failed.
static int install_one_entry(void)
{
    const char *name = payload_names[current_entry];
    const char *slash = strrchr(name, '/');
    // The payload's names live for the whole run, so the box may refer to them.
    install_file_box->label(slash ? slash + 1 : name);
    if (install_run_step(&page.run) < 0)
        return 0;
    cli_log_entry(&page.run);
    set_progress(current_entry);
    return 1;
}

// The run is done: the full bar is drawn when the event loop has handled
// this round of timers, and the finished page follows one pause later. A
// timer asked for here directly could still be due in this same round (the
// toolkit shortens the next wait after a late timer), and the page would
// change without the full bar ever shown.
static void schedule_finish(void *)
{
    Fl::remove_check(schedule_finish);
    schedule(step_delay, install_finish);
}

void install_step(void *)
{
    if (page.begin_pending && !begin_run()) {
        Fl::add_timeout(failure_delay, install_failed);
        return;
    }
    int steps = 1;
    if (page.run_under_way) {
        std::chrono::duration<double> waited = std::chrono::steady_clock::now() - pace.asked_at;
        steps = install_steps_due(waited.count(), pace.asked_for, step_delay, &pace.owed);
    }
    for (int i = 0; i < steps && current_entry < payload_count; i++) {
        if (!install_one_entry()) {
            Fl::add_timeout(failure_delay, install_failed);
            return;
        }
    }
    // Only an empty payload gets here with nothing done.
    if (current_entry >= payload_count)
        Fl::add_check(schedule_finish);
    else
        schedule(step_delay, install_step);
}

void install_finish(void *)
{
    // The run is ended (the folder let go, and its lock with it) once it is
    // over; what it did stays for what the page shows of it.
    install_run_end(&page.run);
    page.run_under_way = 0;
    show_finish_summary(&page.run);
    wizard->next();
    set_progress(0);
}

void install_failed(void *)
{
    install_run_end(&page.run);
    page.run_under_way = 0;
    install_cancel_button->activate();
    show_status("ERROR !!!", status_size, 0);
    // All of it, however long the message and its paths, in the page's room
    // down to the bottom separator (y = 312).
    // The advice, and whether the folder changed: Retry when nothing was,
    // Restore when entries were installed.
    static char advice[sizeof advice_text + 256];
    install_show_failure_buttons(&page.run, install_failure_text(&page.run, advice, sizeof advice));
    install_file_box->size(install_file_box->w(), advice_bottom - install_file_box->y());
    if (show_fitted_text(install_file_box, install_advice_scroller, advice, advice_text_size) == 0) {
        // Too long for the box even small (a long path and every paragraph):
        // the page's whole width, before it has to scroll.
        install_file_box->resize(wide_advice_x, install_file_box->y(), wide_advice_w, install_file_box->h());
        show_fitted_text(install_file_box, install_advice_scroller, advice, advice_text_size);
    }
}

void reset_install_page(void)
{
    Fl::remove_timeout(install_step);
    Fl::remove_timeout(install_finish);
    Fl::remove_timeout(install_failed);
    if (page.run.began) install_run_end(&page.run);
    memset(&page.run, 0, sizeof page.run);
    page.run.failed_entry = -1;
    page.begin_pending = 0;
    page.run_under_way = 0;
    Fl::remove_check(schedule_finish);
    pace.owed = 0;
    reset_install_state();
}
