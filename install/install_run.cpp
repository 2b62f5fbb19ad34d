// The install run: Install starts a chain of one-shot timers that hands one
// payload entry at a time to install_entry, so the event loop repaints the
// install page between entries. The first failure stops the chain and puts
// the failure message and advice where the file name was.
//
// Exactly one timer of the chain is pending while a run is under way; each
// callback schedules its successor before it returns.
#include "install/install.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Wizard.H>

#include "driver/driver.h"
#include "payload/payload.h"
#include "ui/ui.h"

int current_entry = 0;
// The composed advice: the failure message (at most 511 characters) and at
// most three paragraphs, cut at 1023 characters plus the terminator.
char advice_text[1024];

// Pause before the first entry, so the page is drawn in its Running state.
static const double start_delay = 0.01;
// Pause before the failure is shown.
static const double failure_delay = 0.1;
// Pause between two entries: about one second over the product's 521.
static const double step_delay = 1.0 / 521;

static const char rights_paragraph_user[] =
    "%s\n\nYou may need to run this installer with administrator access to install all files.  "
    "Please right click on this program and select \"Run as Administrator\"\n";
static const char rights_paragraph_admin[] =
    "%s\n\nThe files or directories may have write permissions blocked or may be stored on a "
    "read-only disc or network drive.  Please try installing on a fresh copy of Arduino in your "
    "directory.\n";
static const char running_ide_paragraph[] =
    "\nPlease make sure you do not have a copy of Arduino running, as this can block writing to "
    "certain files.\n";
static const char anti_virus_paragraph[] =
    "\nAnti-virus software can sometimes falsely interfere with writing this type of file.  If you "
    "are running an anti-virus program, you may need to temporarily disable it.\n";

// Formats behind the text already in advice_text; whatever does not fit in
// its 1023 characters is dropped.
static void advice_append(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

static void advice_append(const char *format, ...)
{
    size_t used = strlen(advice_text);
    if (used + 1 >= sizeof advice_text)
        return;
    va_list args;
    va_start(args, format);
    vsnprintf(advice_text + used, sizeof advice_text - used, format, args);
    va_end(args);
}

const char *failure_advice(void)
{
    advice_text[0] = '\0';
    if (is_admin())
        advice_append(rights_paragraph_admin, error_text);
    else
        advice_append(rights_paragraph_user, error_text);
    advice_append("%s", running_ide_paragraph);
    if (av_hint)
        advice_append("%s", anti_virus_paragraph);
    return advice_text;
}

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

    if (install_entry(arduino_dir, current_entry) < 0) {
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
