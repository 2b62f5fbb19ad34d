// Placeholder so the program links while this file is written; replaced in full by its owner.
#include "platform/platform.h"
int platform_documents_folder(char *, size_t) { return -1; }
const char *platform_fallback_folder(void) { return "/"; }
