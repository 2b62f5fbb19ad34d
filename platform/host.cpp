// Placeholder so the program links while this file is written; replaced in full by its owner.
#include "platform/platform.h"
unsigned platform_temp_path(char *, unsigned) { return 0; }
int platform_is_admin(void) { return 0; }
