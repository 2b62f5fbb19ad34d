// Placeholder so the program links while this file is written; replaced in full by its owner.
#include "ui/ui.h"
char browse_dir[260];
char arduino_dir[260];
const char *default_folder(void) { return "/"; }
void cut_to_parent(char *) {}
void fill_path_choice(void) {}
void path_choice_changed(Fl_Widget *, void *) {}
void folder_browser_changed(Fl_Widget *, void *) {}
void test_folder(void) {}
