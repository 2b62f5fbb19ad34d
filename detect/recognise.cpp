// Placeholder so the program links while this file is written; replaced in full by its owner.
#include "detect/detect.h"
int recognise_folder(const char *) { return 0; }
