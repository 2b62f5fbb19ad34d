// The install page's run: Install starts a chain of one-shot timers that
// hands one payload entry at a time to install_entry, so the event loop
// repaints the page between entries. The first failure stops the chain and
// puts the failure message and advice where the file name was.
//
// Exactly one timer of the chain is pending while a run is under way; each
// callback schedules its successor before it returns.
#include "ui/ui.h"

#include "install/install.h"
#include "payload/payload.h"

#include <string.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Wizard.H>

int current_entry = 0;

// Pause before the first entry, so the page is drawn in its Running state.
static const double start_delay = 0.01;
// Pause before the failure is shown.
static const double failure_delay = 0.1;
// Pause between two entries: about one second over the product's 521.
static const double step_delay = 1.0 / 521;

static void set_progress(int value)
{
    install_progress->value((float)value);
    install_progress->redraw();
}

void install_start(Fl_Widget *, void *)
{
    install_button->deactivate();
    install_back_button->deactivate();
    install_cancel_button->deactivate();
    current_entry = 0;
    set_progress(0);
    install_status_label->label("Files to be installed:");
    Fl::add_timeout(start_delay, install_step);
}

void install_step(void *)
{
    // Only an empty payload gets here with nothing left to do.
    if (current_entry >= payload_count) {
        Fl::add_timeout(step_delay, install_finish);
        return;
    }
    const char *name = payload_names[current_entry];
    const char *slash = strrchr(name, '/');
    // The payload's names live for the whole run, so the box may refer to them.
    install_file_box->label(slash ? slash + 1 : name);

    if (install_entry(arduino_dir, current_entry, library_is_chosen) < 0) {
        Fl::add_timeout(failure_delay, install_failed);
        return;
    }
    current_entry++;
    set_progress(current_entry);
    if (current_entry >= payload_count)
        Fl::add_timeout(step_delay, install_finish);
    else
        Fl::add_timeout(step_delay, install_step);
}

void install_finish(void *)
{
    wizard->next();
    set_progress(0);
}

void install_failed(void *)
{
    install_cancel_button->activate();
    install_status_label->label("ERROR !!!");
    install_file_box->label(failure_advice());
}
