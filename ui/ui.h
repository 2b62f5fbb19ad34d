// Wizard user interface: the window and its six pages, the folder and library
// pages, and pictures decoded from the payload.
//
// Widgets are created once by build_wizard() and never deleted. Each page
// keeps its own behaviour in its own file here (driver_page.cpp,
// folder_page.cpp, library_page.cpp, install_page.cpp) and calls the engine
// and the driver below for the work.
#ifndef CORVEXA_UI_H
#define CORVEXA_UI_H

#include <stddef.h>

#include <FL/Fl_RGB_Image.H>

#include "base/base.h"

class Fl_Window;
class Fl_Wizard;
class Fl_Group;
class Fl_Box;
class Fl_Button;
class Fl_Round_Button;
class Fl_Choice;
class Fl_File_Browser;
class Fl_Check_Browser;
class Fl_Progress;
class Fl_Widget;
class Fl_Text_Display;

// A picture decoded from one payload entry; empty (0x0, depth 3, no pixel
// array) when the entry is absent or does not decode. The bytes are read in
// place from the payload; the pixel array belongs to the picture.
class png_image : public Fl_RGB_Image {
public:
    explicit png_image(int index);
    explicit png_image(const char *name);
    // The same decoder over any bytes in memory (tests feed it pictures that
    // are not in the payload). The bytes must outlive the constructor only.
    png_image(const unsigned char *bytes, size_t size);

    struct read_state {
        const unsigned char *start;
        const unsigned char *cursor;
        const unsigned char *end;
    };
    read_state state;

private:
    void decode_payload_png(int index);
    void decode_bytes(const unsigned char *bytes, size_t size);
    // libpng's data source; its context is `state`.
    static void read_from_payload(struct png_struct_def *png, unsigned char *data, size_t n);
};

// Window and pages.
extern Fl_Window *main_window;
extern Fl_Wizard *wizard;
extern Fl_Group *welcome_page;
extern Fl_Group *driver_page;
extern Fl_Group *folder_page;
extern Fl_Group *library_page;
extern Fl_Group *install_page;
extern Fl_Group *finish_page;
extern void *main_window_handle;

// Driver page.
extern Fl_Box *driver_message_box;
// Shows, in the message box's place, a failure text too long for it.
extern Fl_Text_Display *driver_message_scroller;
extern Fl_Button *driver_back_button;
extern Fl_Button *driver_next_button;
extern Fl_Button *driver_cancel_button;
extern Fl_Button *driver_skip_button;
extern Fl_Button *driver_update_button;

// Folder page.
extern Fl_Choice *folder_path_choice;
extern Fl_File_Browser *folder_browser;
extern Fl_Button *folder_next_button;

// Library page.
extern Fl_Check_Browser *library_list;
extern Fl_Round_Button *library_all_button;
extern Fl_Round_Button *library_none_button;
extern Fl_Box *library_name_box;
extern Fl_Box *library_image_box;
extern Fl_Box *library_gap_box;
extern Fl_Box *library_text_box;

// Driver page: the check's state, kept for the whole run (the page's own
// state, named here for the tests that read it).
extern int &driver_checked;
extern int &driver_done;
void driver_check(void *data);
void driver_next_install(Fl_Widget *w, void *data);
void skip_driver(Fl_Widget *w, void *data);
void update_driver(Fl_Widget *w, void *data);
// Forgets an earlier check and any work under way, as at start-up.
void reset_driver_page(void);
// 1 while the driver page's work is under way: the first check from the
// moment it is scheduled, an installation or a refresh, until the events
// that queued while it blocked the event loop have been handled.
int driver_work_under_way(void);

// Install page.
extern Fl_Box *install_status_label;
extern Fl_Progress *install_progress;
extern Fl_Box *install_file_box;
// Shows, in the file box's place, failure advice too long for it.
extern Fl_Text_Display *install_advice_scroller;
extern Fl_Button *install_back_button;
extern Fl_Button *install_button;
extern Fl_Button *install_cancel_button;
// The run: a chain of one-shot timers started by the Install button. The
// entry the next step handles (the page's install run's next entry).
extern int &current_entry;
void install_start(Fl_Widget *w, void *data);
void install_step(void *data);
void install_finish(void *data);
void install_failed(void *data);
// How many entries a step of the run handles: one, and one more for each
// whole pause of `step` seconds owed. `waited` is how long the timer took,
// `asked_for` how long it was asked to take; the difference (late or early)
// is added to `*owed` and what the extra entries pay back is taken from it.
// One callback handles at most two timer periods' worth of entries (the
// longer of `asked_for` and 1/64 s); a stall owes nothing beyond that.
int install_steps_due(double waited, double asked_for, double step, double *owed);
// 1 from Install until the run has finished or shown its failure.
int install_run_under_way(void);
// The install page's state as at start-up: no run (one begun is ended), no
// step pending, the engine's advice and hint cleared. The widgets keep
// what they show.
void reset_install_page(void);

// Messages shown whole (fitted_text.cpp). The smallest size a message is
// shrunk to before it scrolls instead.
enum { smallest_text_size = 9 };
// Where a box draws a label aligned to a side, inside its frame.
void label_area(const Fl_Widget *box, int *x, int *y, int *w, int *h);
// `text` laid out for lines of `width` pixels in `font` at `size`: a line
// break at the blanks where each line ends, and after a '/' (failing that,
// anywhere) inside a word wider than a line; with `for_label`, each '@'
// doubled (a label reads a single one as a symbol). Cut to `out_size`.
void break_lines(const char *text, int font, int size, int width, int for_label, char *out, size_t out_size);
// Shows `text` whole in `box` (a top-left wrapping label): at `size`, else
// at the largest smaller size down to smallest_text_size that fits the box,
// else in `scroller`, a read-only text area put over the box, at `size`.
// The box keeps its own copy. Returns the size used, 0 for the scroller.
int show_fitted_text(Fl_Box *box, Fl_Text_Display *scroller, const char *text, int size);
// Shows a text that fits as it is (one that lives for the whole run) at
// `size`, the scroller hidden.
void show_plain_text(Fl_Box *box, Fl_Text_Display *scroller, const char *text, int size);

// ---- What the wizard tells its user, and the way back -------------------------
//
// The folder page's status line (folder_status.cpp): why Next is grey or
// which release was found, and the folder's undo record with Restore...
extern Fl_Box *folder_status_box;
extern Fl_Button *folder_restore_button;
// Shows the line for arduino_dir; `recognised` is the test's result.
void show_folder_status(int recognised);
// Shows `why` a folder is refused (its path too long, say) on the line.
void show_folder_refused(const char *why);
// Restore... on the folder page: the install page asks once.
void folder_restore_pressed(Fl_Widget *w, void *data);
// 1 while the install page shows that question.
int install_restore_asked(void);

// The install page's Retry (a failure that changed nothing) and Restore (one
// after entries were installed, or the question's answer), and the restore
// page with the restore's report (install_outcome.cpp).
extern Fl_Button *install_retry_button;
extern Fl_Button *install_restore_button;
extern Fl_Group *restore_page;
extern Fl_Box *restore_report_box;
extern Fl_Text_Display *restore_report_scroller;
void install_retry_pressed(Fl_Widget *w, void *data);
void install_restore_pressed(Fl_Widget *w, void *data);
// Hides Retry and Restore, and forgets whether the last run got past its begin.
void install_hide_outcome_buttons(void);
struct install_run;
// The run's log, .corvexa/install.log beside the record, in the command
// line's format: opened once the run has begun.
void install_log_begin(const struct install_run *run);
void install_log_done(void);
// The failure page's text into `out`: the advice, then "Nothing was
// changed.", the line that Restore puts the folder back, or that no record
// could be kept; returns which (a failure_change).
enum failure_change { failure_nothing_changed, failure_restorable, failure_unrecorded };
int install_failure_text(const struct install_run *run, char *out, size_t size);
void install_show_failure_buttons(const struct install_run *run, int changed);
// The finished page's lines: folder, release, libraries, driver, next step, log.
extern Fl_Box *finish_summary_box;
extern Fl_Text_Display *finish_summary_scroller;
extern Fl_Box *finish_next_box;
extern Fl_Text_Display *finish_next_scroller;
void show_finish_summary(const struct install_run *run);
// The driver page's outcome in words: "installed", "not needed (...)",
// "present (...)", "skipped".
const char *driver_page_outcome_text(void);
// The library page on a reinstall: the libraries the folder's record names
// are ticked, and a note says that unticking one does not remove it.
extern Fl_Box *library_note_box;
void library_mark_installed(const char *folder);

// Builds the window and all six pages (everything start-up does before the
// window is shown). Tests call it, then show and drive the window.
void build_wizard(void);

// The program: build, show with the command line, record the native handle,
// run the event loop. When the system made no window, it says "The window
// could not be created." on stderr and returns wizard_exit_no_window.
int corvexa_main(int argc, char **argv);
// The wizard's exit status when its window could not be made (beside the
// command line's codes 0 to 6).
enum { wizard_exit_no_window = 7 };
// 1 when the main window is shown and the system holds a window for it.
int wizard_window_made(void);

void wizard_next(Fl_Widget *w, void *data);
void wizard_back(Fl_Widget *w, void *data);
void quit_program(Fl_Widget *w, void *data);
Fl_Box *make_label_box(int x, int y, int font, int size, int mode, const char *text);
// The geometry rule of make_label_box for a measured text width: the left
// edge (x itself in mode 0, x as the centre in mode 1) and the width.
void label_box_geometry(int x, int mode, double text_width, int *left, int *width);

// Folder page: the listed folder and the candidate, the base of every
// installed file.
extern char browse_dir[path_size];
extern char arduino_dir[path_size];
// Both back at the default folder, as at start-up.
void reset_folder_page(void);
const char *default_folder(void);
void cut_to_parent(char *path);
void fill_path_choice(void);
void path_choice_changed(Fl_Widget *w, void *data);
void folder_browser_changed(Fl_Widget *w, void *data);
// Lists browse_dir at start-up (the drives for the empty path); above it,
// when the documents folder's name cannot be used, the page says so.
void list_start_folder(void);
// Enter in the folder list: enters the selected folder as a double click
// does. 0 when no line is selected.
int folder_open_selected(void);
// Runs recognise_folder on arduino_dir and sets folder_next_button from it.
void test_folder(void);

// Library page.
void fill_library_list(void);
int library_line(const char *name);
int library_is_chosen(const char *name);
// The same answer from the check marks of `list` (the library page's list).
int library_is_chosen_in(Fl_Check_Browser *list, const char *name);
void show_library(int index);
void library_list_changed(Fl_Widget *w, void *data);
void library_all_pressed(Fl_Widget *w, void *data);
void library_none_pressed(Fl_Widget *w, void *data);

#endif
