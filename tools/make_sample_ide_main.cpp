// make-sample-ide <dir> <0018|0021|0022>: writes a sample Arduino IDE folder.
#include "tools/sample_ide.h"

#include <stdio.h>

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: make-sample-ide <dir> <0018|0021|0022>\n");
        return 1;
    }
    if (make_sample_ide(argv[1], argv[2]) != 0) {
        fprintf(stderr, "make-sample-ide: %s\n", sample_ide_error());
        return 1;
    }
    return 0;
}
