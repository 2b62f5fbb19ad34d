// Placeholder so the program links while this file is written; replaced in full by its owner.
#include "ui/ui.h"
