// Placeholder so the program links while this file is written; replaced in full by its owner.
#include "ui/ui.h"
void fill_library_list(void) {}
int library_line(const char *) { return 0; }
int library_is_chosen(const char *) { return 0; }
void show_library(int) {}
void library_list_changed(Fl_Widget *, void *) {}
void library_all_pressed(Fl_Widget *, void *) {}
void library_none_pressed(Fl_Widget *, void *) {}
