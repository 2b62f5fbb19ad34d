// Placeholder so the program links while this file is written; replaced in full by its owner.
#include "driver/driver.h"
void driver_check(void *) {}
void skip_driver(Fl_Widget *, void *) {}
void update_driver(Fl_Widget *, void *) {}
