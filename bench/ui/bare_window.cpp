// The floor for the wizard's start-up and memory: a bare FLTK 1.3 window of
// the wizard's size showing one picture (the PNG file given), and nothing
// else. Built against the same FLTK as the wizard.
//   bare_window <picture.png>
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_PNG_Image.H>
#include <FL/Fl_Window.H>

#include <stdio.h>

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: bare_window <picture.png>\n");
        return 2;
    }
    Fl_Window window(500, 360, "bare window");
    Fl_PNG_Image picture(argv[1]);
    if (picture.w() <= 0) {
        fprintf(stderr, "bare_window: cannot read %s\n", argv[1]);
        return 1;
    }
    Fl_Box box(0, 0, 500, 360);
    box.image(picture);
    window.end();
    window.show();
    return Fl::run();
}
