// The wizard window: all six pages built once at start-up, the shared
// Next/Back/Cancel handlers, and the program's entry.
//
// The layout is fixed pixels (window 500x360, button row at y = 323);
// nothing resizes. Each page's own behaviour lives in its own file beside
// this one; this file only lays the widgets out, sets their first state and
// wires their handlers, in the order the pages need.
#include "ui/ui.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>
#include <FL/Fl_Window.H>
#include <FL/Fl_Wizard.H>
#include <FL/filename.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include "driver/driver.h"
#include "payload/payload.h"
#include "platform/platform.h"

Fl_Window *main_window;
Fl_Wizard *wizard;
Fl_Group *welcome_page;
Fl_Group *driver_page;
Fl_Group *folder_page;
Fl_Group *library_page;
Fl_Group *install_page;
Fl_Group *finish_page;
void *main_window_handle;

Fl_Box *driver_message_box;
Fl_Text_Display *driver_message_scroller;
Fl_Button *driver_back_button;
Fl_Button *driver_next_button;
Fl_Button *driver_cancel_button;
Fl_Button *driver_skip_button;
Fl_Button *driver_update_button;

Fl_Choice *folder_path_choice;
Fl_File_Browser *folder_browser;
Fl_Button *folder_next_button;

Fl_Check_Browser *library_list;
Fl_Round_Button *library_all_button;
Fl_Round_Button *library_none_button;
Fl_Box *library_name_box;
Fl_Box *library_image_box;
Fl_Box *library_gap_box;
Fl_Box *library_text_box;

Fl_Box *install_status_label;
Fl_Progress *install_progress;
Fl_Box *install_file_box;
Fl_Text_Display *install_advice_scroller;
Fl_Button *install_back_button;
Fl_Button *install_button;
Fl_Button *install_cancel_button;

// The header icon of pages 2 to 6: one picture shared by five boxes.
static png_image *header_picture;

// The button that moves each page on, which Enter presses: Next, Install or
// Done. Those of the driver, folder and install pages have globals.
static Fl_Button *welcome_next_button;
static Fl_Button *library_next_button;
static Fl_Button *finish_done_button;
static Fl_Button *restore_done_button;

static const char driver_waiting_text[] =
    "Checking if the USB Serial driver is already installed.\n\n"
    "This may take a few moments....\n\n"
    "Ok, let be honest, on a slow netbook this can take 15+ minutes.  "
    "It may seem like this program has crashed, but Windows will eventually finish scanning its registry.  "
    "Please be patient, maybe go get a cup of coffee... eventually this will finish!";

// Box types, fonts and alignments by the numbers the layout uses.
enum {
    align_top_left_wrap = FL_ALIGN_TOP | FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP,  // 0x95
    align_left_inside = FL_ALIGN_LEFT | FL_ALIGN_INSIDE,                                  // 0x14
};

void wizard_next(Fl_Widget *, void *)
{
    // The timer fires only after this handler returns to the event loop, so
    // the driver check always runs with the driver page current.
    if (wizard->value() == welcome_page) Fl::add_timeout(0.02, driver_check);
    // The library page of a reinstall ticks what the folder has already.
    if (wizard->value() == folder_page) library_mark_installed(arduino_dir);
    wizard->next();
}

void wizard_back(Fl_Widget *, void *)
{
    if (wizard->value() == folder_page) Fl::add_timeout(0.02, driver_check);
    wizard->prev();
}

void quit_program(Fl_Widget *, void *)
{
    exit(0);
}

// The close box and Escape (the toolkit calls the window's handler for
// both). While an install run or the driver page's work is under way Cancel
// is inactive, and so are these; otherwise the window closes, the event loop
// ends and the program returns 0.
static void window_close_requested(Fl_Widget *, void *)
{
    if (install_run_under_way() || driver_work_under_way())
        return;
    main_window->hide();
}

// ---- The keyboard -----------------------------------------------------------
//
// Each page, when shown, gives the focus to its forward button (Next,
// Install, Done) when that is active, as a dialog does to its default
// button. Tab and Shift+Tab go round the current page's widgets that take
// the focus (the toolkit's own moves stop at a page's last widget, since the
// page is inside the wizard). Enter opens the selected folder in the folder
// list, presses the focused push button, and otherwise the page's forward
// button when it is active; Space presses the focused button. In the
// library list, Up and Down move the current line and Space ticks it.

static Fl_Button *forward_button(Fl_Widget *page)
{
    if (page == welcome_page) return welcome_next_button;
    if (page == driver_page) return driver_next_button;
    if (page == folder_page) return folder_next_button;
    if (page == library_page) return library_next_button;
    if (page == install_page) return install_button;
    if (page == finish_page) return finish_done_button;
    if (page == restore_page) return restore_done_button;
    if (page == install_page && install_restore_asked()) return install_restore_button;
    return nullptr;
}

// The page and the focus as last seen by settle_focus.
static Fl_Widget *page_seen;
static Fl_Widget *focus_seen;

// Run after every event and on every turn of the event loop, so that a page
// shown by a handler or by a timer has its focus before the next key.
static void settle_focus(void)
{
    Fl_Widget *page = wizard ? wizard->value() : nullptr;
    if (page != page_seen) {
        page_seen = page;
        Fl_Button *forward = forward_button(page);
        if (forward && forward->active_r() && forward->visible_r()) forward->take_focus();
    }
    // The library list draws its current line framed while it has the focus.
    if (Fl::focus() != focus_seen) {
        if (library_list && (focus_seen == library_list || Fl::focus() == library_list)) library_list->redraw();
        focus_seen = Fl::focus();
    }
}

static void settle_focus_check(void *)
{
    settle_focus();
}

// The toolkit's check browser takes no focus of its own; with the keys
// handled below it is used from the keyboard too.
static int take_keyboard(Fl_Widget *w)
{
    if (w == library_list) {
        if (!w->visible_r() || !w->active_r()) return 0;
        Fl::focus(w);
        return 1;
    }
    return w->take_focus();
}

static void cycle_focus(Fl_Group *page, int backwards)
{
    int n = page->children();
    int current = -1;
    for (int i = 0; i < n; i++)
        if (page->child(i)->contains(Fl::focus()))
            current = i;
    int start = current >= 0 ? current : (backwards ? n : -1);
    for (int k = 1; k <= n; k++) {
        int i = ((start + (backwards ? -k : k)) % n + n) % n;
        if (take_keyboard(page->child(i)))
            return;
    }
}

static int press(Fl_Button *b)
{
    if (!b || !b->active_r() || !b->visible_r())
        return 0;
    b->do_callback();
    return 1;
}

// The focused widget when it is a push button of `page` (not a round or
// check button, where Enter goes to the forward button as in a dialog).
static Fl_Button *focused_push_button(Fl_Group *page)
{
    Fl_Button *b = dynamic_cast<Fl_Button *>(Fl::focus());
    if (!b || b->type() != FL_NORMAL_BUTTON || !page->contains(b)) return nullptr;
    return b;
}

// Up, Down or Space in the library list. The toolkit's check browser reads
// no keys in this version; as a multiple-selection browser its own key
// handling moves the current line with Up and Down and ticks it with Space
// (and runs the list's handler). The list is one only for the key, and
// stays what it is for the mouse.
static int library_list_key(int key)
{
    Fl_Widget *list = library_list;  // handle() is public from here
    int saved_key = Fl::e_keysym;
    library_list->type(FL_MULTI_BROWSER);
    if (library_list->value() == 0 && key != ' ') {
        // No current line yet: the first arrow makes the top line the
        // current one (Space twice: ticked, and unticked again).
        Fl::e_keysym = ' ';
        list->handle(FL_KEYBOARD);
        list->handle(FL_KEYBOARD);
    } else {
        list->handle(FL_KEYBOARD);
    }
    Fl::e_keysym = saved_key;
    library_list->type(FL_SELECT_BROWSER);
    return 1;
}

// 1 when the key was used here.
static int wizard_key(void)
{
    if (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META))
        return 0;
    Fl_Group *page = (Fl_Group *)wizard->value();
    int key = Fl::event_key();
    if (key == FL_Tab) {
        cycle_focus(page, (Fl::event_state() & FL_SHIFT) != 0);
        return 1;
    }
    if (page == library_page && Fl::focus() == library_list && !(Fl::event_state() & FL_SHIFT) &&
        (key == ' ' || key == FL_Up || key == FL_Down))
        return library_list_key(key);
    if (key != FL_Enter && key != FL_KP_Enter)
        return 0;
    // Typed while the work blocked the window: no button was active then.
    if (install_run_under_way() || driver_work_under_way())
        return 1;
    if (page == folder_page && Fl::focus() == folder_browser && folder_open_selected())
        return 1;
    if (press(focused_push_button(page)))
        return 1;
    return press(forward_button(page));
}

static int wizard_dispatch(int event, Fl_Window *window)
{
    settle_focus();
    // Keys typed into an open menu belong to the menu.
    if (event == FL_KEYBOARD && window == main_window && !Fl::grab() && wizard_key()) {
        settle_focus();
        return 1;
    }
    int used = Fl::handle_(event, window);
    settle_focus();
    return used;
}

void label_box_geometry(int x, int mode, double text_width, int *left, int *width)
{
    // Single precision throughout, then truncated toward zero.
    float w = (float)text_width;
    if (mode == 1)
        *left = (int)((float)x - ceilf(w * 0.5f));
    else
        *left = x;
    *width = (int)(ceilf(w) + 1.0f);
}

Fl_Box *make_label_box(int x, int y, int font, int size, int mode, const char *text)
{
    fl_font((Fl_Font)font, (Fl_Fontsize)size);
    double text_width = fl_width(text);
    int left, width;
    label_box_geometry(x, mode, text_width, &left, &width);
    int height = fl_height() + fl_descent();
    Fl_Box *box = new Fl_Box(left, y, width, height);
    box->box(FL_NO_BOX);
    box->label(text);
    box->labelfont((Fl_Font)font);
    box->labelsize((Fl_Fontsize)size);
    if (mode == 0) box->align(align_left_inside);
    return box;
}

static Fl_Box *separator(int x, int y, int w, int h)
{
    Fl_Box *box = new Fl_Box(x, y, w, h);
    box->box(FL_THIN_DOWN_BOX);
    return box;
}

static Fl_Button *button(int x, const char *label, Fl_Callback *handler, int active)
{
    Fl_Button *b = new Fl_Button(x, 323, 90, 26, label);
    if (handler) b->callback(handler);
    if (!active) b->deactivate();
    return b;
}

// A read-only text area for a message too long for its box, hidden until
// such a message is shown (in the box's place).
static Fl_Text_Display *message_scroller(Fl_Box *box)
{
    Fl_Text_Display *area = new Fl_Text_Display(box->x(), box->y(), box->w(), box->h());
    area->box(FL_THIN_DOWN_BOX);
    area->buffer(new Fl_Text_Buffer());
    area->wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);
    area->hide();
    return area;
}

static const int left_button_x = 160, middle_button_x = 260, right_button_x = 390;

static Fl_Box *picture_box(int x, int y, int w, int h, Fl_Boxtype type, const char *name)
{
    Fl_Box *box = new Fl_Box(x, y, w, h);
    box->box(type);
    box->image(new png_image(find_payload_entry(name)));
    return box;
}

// White header strip with title and subtitle, the icon, and the line below.
static void page_header(const char *title, const char *subtitle)
{
    Fl_Box *strip = new Fl_Box(0, 0, 400, 60);
    strip->box(FL_FLAT_BOX);
    strip->color(FL_WHITE);
    make_label_box(10, 6, FL_HELVETICA_BOLD, 16, 0, title);
    make_label_box(16, 32, FL_HELVETICA, 16, 0, subtitle);
    Fl_Box *header_icon = new Fl_Box(400, 0, 100, 60);
    header_icon->box(FL_FLAT_BOX);
    header_icon->image(header_picture);
    separator(0, 60, 500, 2);
}

static Fl_Group *begin_page(void)
{
    Fl_Group *page = new Fl_Group(0, 0, 500, 360);
    page->box(FL_NO_BOX);
    return page;
}

static void build_welcome_page(void)
{
    welcome_page = begin_page();
    picture_box(0, 0, 144, 312, FL_FLAT_BOX, "screenshot.png");
    Fl_Box *white = new Fl_Box(144, 0, 356, 312);
    white->box(FL_FLAT_BOX);
    white->color(FL_WHITE);
    separator(4, 312, 492, 2);
    separator(144, 0, 2, 312);
    make_label_box(323, 6, FL_HELVETICA_BOLD, 30, 1, "Corvexa");
    make_label_box(323, 48, FL_HELVETICA, 12, 1, "Version " CORVEXA_VERSION);
    picture_box(162, 76, 320, 113, FL_THIN_DOWN_BOX, "mirubo_main.png");
    make_label_box(323, 196, FL_HELVETICA, 12, 1, "for Arduino");
    make_label_box(323, 212, FL_HELVETICA, 12, 1, supported_versions_text());
    Fl_Box *intro = new Fl_Box(176, 244, 292, 130,
                               "This installer adds files to your Arduino software so you can build "
                               "and run sketches on Mirubo.");
    intro->box(FL_NO_BOX);
    intro->labelfont(FL_HELVETICA);
    intro->labelsize(14);
    intro->align(align_top_left_wrap);
    button(left_button_x, "Back", wizard_back, 0);
    welcome_next_button = button(middle_button_x, "Next", wizard_next, 1);
    button(right_button_x, "Cancel", quit_program, 1);
    welcome_page->end();
}

static void build_driver_page(void)
{
    driver_page = begin_page();
    page_header("Virtual Serial Driver", "Install support for USB Serial");
    driver_message_box = new Fl_Box(32, 92, 436, 152, driver_waiting_text);
    driver_message_box->box(FL_THIN_DOWN_BOX);
    driver_message_box->color(FL_WHITE);
    driver_message_box->align(align_top_left_wrap);
    separator(4, 312, 492, 2);
    // Nothing leaves this page until the driver check enables the buttons.
    driver_back_button = button(left_button_x, "Back", wizard_back, 0);
    driver_cancel_button = button(right_button_x, "Cancel", quit_program, 0);
    driver_next_button = button(middle_button_x, "Next", wizard_next, 0);
    driver_skip_button = new Fl_Button(320, 260, 150, 26, "Skip Driver Install");
    driver_skip_button->callback(skip_driver);
    driver_skip_button->deactivate();
    driver_skip_button->hide();
    driver_update_button = new Fl_Button(30, 260, 120, 26, "Update Driver");
    driver_update_button->callback(update_driver);
    driver_update_button->deactivate();
    driver_update_button->hide();
    driver_message_scroller = message_scroller(driver_message_box);
    driver_page->end();
}

// Added below the list, in the free strip above the separator, and left of
// the button row: the status line and Restore... (shown for a record).
static void add_folder_status(void)
{
    folder_status_box = new Fl_Box(32, 298, 436, 14);
    folder_status_box->box(FL_NO_BOX);
    folder_status_box->labelsize(12);
    folder_status_box->align(align_left_inside | FL_ALIGN_CLIP);
    folder_restore_button = new Fl_Button(40, 323, 100, 26, "Restore...");
    folder_restore_button->callback(folder_restore_pressed);
    folder_restore_button->hide();
}

static void build_folder_page(void)
{
    folder_page = begin_page();
    page_header("Select Arduino Folder", "Choose Arduino location to install Corvexa");
    const char *start = default_folder();
    bounded_copy(browse_dir, sizeof browse_dir, start);
    bounded_copy(arduino_dir, sizeof arduino_dir, start);
    folder_path_choice = new Fl_Choice(32, 75, 436, 30);
    fill_path_choice();
    folder_browser = new Fl_File_Browser(32, 112, 436, 186);
    folder_browser->type(FL_HOLD_BROWSER);
    folder_browser->filetype(Fl_File_Browser::DIRECTORIES);
    list_start_folder();
    folder_browser->callback(folder_browser_changed);
    separator(4, 312, 492, 2);
    button(left_button_x, "Back", wizard_back, 1);
    button(right_button_x, "Cancel", quit_program, 1);
    folder_next_button = button(middle_button_x, "Next", wizard_next, 1);
    add_folder_status();
    // Next reflects whether the starting folder is itself an Arduino folder.
    test_folder();
    folder_page->end();
}

static void build_library_page(void)
{
    library_page = begin_page();
    page_header("Libraries to Install", "Choose additional libraries install");
    library_list = new Fl_Check_Browser(16, 100, 200, 180);
    fill_library_list();
    // Every change runs the handler; so does a click below the last line,
    // which in FLTK 1.3 drops the current line without counting as a change
    // and would otherwise leave the last library on show.
    library_list->when(FL_WHEN_CHANGED | FL_WHEN_NOT_CHANGED);
    library_list->callback(library_list_changed);
    library_all_button = new Fl_Round_Button(36, 74, 70, 16, "All");
    library_all_button->callback(library_all_pressed);
    library_none_button = new Fl_Round_Button(120, 74, 90, 16, "None");
    library_none_button->callback(library_none_pressed);
    library_name_box = new Fl_Box(236, 72, 244, 20);
    library_name_box->box(FL_NO_BOX);
    library_name_box->labelsize(16);
    library_image_box = new Fl_Box(236, 100, 244, 64);
    library_image_box->box(FL_NO_BOX);
    library_gap_box = new Fl_Box(236, 164, 244, 8);
    library_gap_box->box(FL_NO_BOX);
    library_text_box = new Fl_Box(236, 172, 244, 120);
    library_text_box->box(FL_NO_BOX);
    library_text_box->align(align_top_left_wrap);
    show_library(0);
    separator(4, 312, 492, 2);
    button(left_button_x, "Back", wizard_back, 1);
    button(right_button_x, "Cancel", quit_program, 1);
    library_next_button = button(middle_button_x, "Next", wizard_next, 1);
    // Below the list, shown on a reinstall.
    library_note_box = new Fl_Box(16, 282, 200, 28,
                                  "Ticked: installed already. Unticking one does not remove it.");
    library_note_box->box(FL_NO_BOX);
    library_note_box->labelsize(11);
    library_note_box->align(align_top_left_wrap);
    library_note_box->hide();
    library_page->end();
}

static void build_install_page(void)
{
    install_page = begin_page();
    page_header("Copy Files To Arduino Folder", "Click install to begin");
    separator(4, 312, 492, 2);
    // Sized for the longest status text the run shows.
    install_status_label = make_label_box(64, 80, FL_HELVETICA, 16, 0, "Files to be installed:............");
    install_status_label->label("Click Install to begin");
    install_progress = new Fl_Progress(64, 105, 372, 25);
    install_progress->minimum(0);
    install_progress->maximum((float)payload_count);
    install_file_box = new Fl_Box(64, 136, 372, 160, "");
    install_file_box->box(FL_NO_BOX);
    install_file_box->labelfont(FL_HELVETICA);
    install_file_box->labelsize(12);
    install_file_box->align(align_top_left_wrap);
    install_back_button = button(left_button_x, "Back", wizard_back, 1);
    install_button = button(middle_button_x, "Install", install_start, 1);
    install_cancel_button = button(right_button_x, "Cancel", quit_program, 1);
    install_advice_scroller = message_scroller(install_file_box);
    // Left of the button row, one at a time after a failure or for the
    // restore's question.
    install_retry_button = new Fl_Button(40, 323, 100, 26, "Retry");
    install_retry_button->callback(install_retry_pressed);
    install_retry_button->hide();
    install_restore_button = new Fl_Button(40, 323, 100, 26, "Restore");
    install_restore_button->callback(install_restore_pressed);
    install_restore_button->hide();
    install_page->end();
}

static void build_finish_page(void)
{
    finish_page = begin_page();
    picture_box(5, 65, 490, 242, FL_NO_BOX, "final.png");
    page_header("Finished", "All files were installed");
    separator(4, 312, 492, 2);
    button(left_button_x, "Back", wizard_back, 0);
    button(middle_button_x, "Next", nullptr, 0);
    finish_done_button = button(right_button_x, "Done", quit_program, 1);
    // Over the picture's empty strips, above and below the board.
    finish_summary_box = new Fl_Box(16, 66, 468, 72);
    finish_summary_box->box(FL_NO_BOX);
    finish_summary_box->labelsize(12);
    finish_summary_box->align(align_top_left_wrap);
    finish_summary_scroller = message_scroller(finish_summary_box);
    finish_next_box = new Fl_Box(16, 246, 468, 62);
    finish_next_box->box(FL_NO_BOX);
    finish_next_box->labelsize(12);
    finish_next_box->align(align_top_left_wrap);
    finish_next_scroller = message_scroller(finish_next_box);
    finish_page->end();
}

// After a restore: what was put back and what was kept.
static void build_restore_page(void)
{
    restore_page = begin_page();
    page_header("Restore", "What was put back and what was kept");
    restore_report_box = new Fl_Box(32, 80, 436, 224);
    restore_report_box->box(FL_NO_BOX);
    restore_report_box->labelsize(12);
    restore_report_box->align(align_top_left_wrap);
    restore_report_scroller = message_scroller(restore_report_box);
    separator(4, 312, 492, 2);
    button(left_button_x, "Back", nullptr, 0);
    button(middle_button_x, "Next", nullptr, 0);
    restore_done_button = button(right_button_x, "Done", quit_program, 1);
    restore_page->end();
}

// The window's own icon (title bar, task switcher) is the header picture
// where the system takes it from the window; on Windows the shell shows the
// executable's icon group and the window sets none. The class name is the one
// the window manager groups the window by.
static void set_window_icon(Fl_Window *window, const Fl_RGB_Image *picture)
{
    window->xclass("corvexa-setup");
    if (platform_window_icon_wanted() && picture && picture->w() > 0 && picture->h() > 0)
        window->icon(picture);
}

// ---- The toolkit's options ----------------------------------------------------
//
// FLTK 1.3 reads its options (arrow keys moving the focus, the focus box,
// dragging text, tooltips, GTK file dialogs) from its preference files the
// first time a widget asks, and writes those files when they lack the
// options group: fltk.org/fltk.prefs below the user's and the system's
// settings folders (~/.fltk and /etc/fltk here, AppData and ProgramData on
// Windows). The installer writes nothing outside the chosen folder, so the
// options are settled before any widget asks, at the toolkit's own
// defaults; the files are then neither read nor written. FLTK keeps the
// values and the "already read" flag private; an explicit instantiation may
// name private members, which is how they are reached here.

template <typename Tag, typename Tag::type member>
struct private_member {
    friend typename Tag::type reach(Tag) { return member; }
};

struct fl_options_tag {
    typedef unsigned char (*type)[Fl::OPTION_LAST];
    friend type reach(fl_options_tag);
};
struct fl_options_read_tag {
    typedef unsigned char *type;
    friend type reach(fl_options_read_tag);
};
template struct private_member<fl_options_tag, &Fl::options_>;
template struct private_member<fl_options_read_tag, &Fl::options_read_>;

// Gives the toolkit its options at their defaults before any widget asks
// for them, so that it never reads or writes its preference files; once.
static void settle_toolkit_options(void)
{
    unsigned char *read = reach(fl_options_read_tag());
    if (*read)
        return;
    unsigned char *options = *reach(fl_options_tag());
    // FLTK's defaults where no preference file says otherwise.
    options[Fl::OPTION_ARROW_FOCUS] = 0;
    options[Fl::OPTION_VISIBLE_FOCUS] = 1;
    options[Fl::OPTION_DND_TEXT] = 1;
    options[Fl::OPTION_SHOW_TOOLTIPS] = 1;
    options[Fl::OPTION_FNFC_USES_GTK] = 1;
    *read = 1;
}

void build_wizard(void)
{
    settle_toolkit_options();
    main_window = new Fl_Window(500, 360, "Corvexa " CORVEXA_VERSION " Installer");
    wizard = new Fl_Wizard(0, 0, 500, 360);
    build_welcome_page();
    header_picture = new png_image("mirubo_icon.png");
    build_driver_page();
    build_folder_page();
    build_library_page();
    build_install_page();
    build_finish_page();
    build_restore_page();
    wizard->end();
    wizard->value(welcome_page);
    main_window->end();
    main_window->callback(window_close_requested);
    set_window_icon(main_window, header_picture);
    Fl::event_dispatch(wizard_dispatch);
    page_seen = focus_seen = nullptr;
    Fl::remove_check(settle_focus_check);
    Fl::add_check(settle_focus_check);
}

int wizard_window_made(void)
{
    return main_window && main_window->shown() && platform_window_exists((void *)fl_xid(main_window));
}

int corvexa_main(int argc, char **argv)
{
    build_wizard();
    main_window->show(argc, argv);
    // FLTK 1.3 does not check that the system made the window: without one
    // it waits for ever for the window's first expose, so the program would
    // spin with nothing on the screen (a session with no display driver).
    if (!wizard_window_made()) {
        platform_console_attach();
        fprintf(stderr, "corvexa-setup: The window could not be created.\n");
        fflush(stderr);
        return wizard_exit_no_window;
    }
    // The driver installer parents its system dialogs on this window.
    main_window_handle = (void *)fl_xid(main_window);
    driver_parent_window = main_window_handle;
    // Where the system takes the window's icon from the executable's icon
    // group instead of from the toolkit.
    platform_window_give_icon(main_window_handle);
    return Fl::run();
}
