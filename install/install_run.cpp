// Placeholder so the program links while this file is written; replaced in full by its owner.
#include "install/install.h"
void install_start(Fl_Widget *, void *) {}
