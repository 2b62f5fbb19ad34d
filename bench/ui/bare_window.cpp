// The floor for the wizard's start-up and memory: a bare FLTK 1.3 window of
// the wizard's size showing one picture (the PNG file given) and one label,
// as the wizard has text, and nothing else. Its font is loaded before the
// window is shown, as the wizard loads its own to lay its texts out. Built
// against the same FLTK as the wizard.
//   bare_window <picture.png>
//   bare_window <picture.png> --install <folder/>
// With --install it also does the install run's work once the window is up
// (the install run over every payload entry into that folder, every
// library, as the wizard's install page drives it), then ends: the floor for
// the peak memory of a whole install.
#include "install/install.h"
#include "install/run.h"
#include "payload/payload.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_PNG_Image.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <stdio.h>
#include <string.h>

static const char *install_folder;

static int every_library(const char *, void *) { return 1; }

static void install_work(void *)
{
    install_run run;
    if (install_run_begin(&run, install_folder, every_library, nullptr) != 0 || install_run_all(&run) != 0)
        fprintf(stderr, "bare_window: %s: %s\n", install_folder, error_text);
    install_run_end(&run);
    Fl::first_window()->hide();
}

int main(int argc, char **argv)
{
    if (argc != 2 && !(argc == 4 && strcmp(argv[2], "--install") == 0)) {
        fprintf(stderr, "usage: bare_window <picture.png> [--install <folder/>]\n");
        return 2;
    }
    Fl_Window window(500, 360, "bare window");
    Fl_PNG_Image picture(argv[1]);
    if (picture.w() <= 0) {
        fprintf(stderr, "bare_window: cannot read %s\n", argv[1]);
        return 1;
    }
    Fl_Box box(0, 0, 500, 330);
    box.image(picture);
    Fl_Box label(0, 330, 500, 30, "A bare window with one label");
    window.end();
    fl_open_display();
    fl_font(label.labelfont(), label.labelsize());
    fl_width(label.label());
    window.show();
    if (argc == 4) {
        install_folder = argv[3];
        Fl::add_timeout(0.1, install_work);
    }
    return Fl::run();
}
