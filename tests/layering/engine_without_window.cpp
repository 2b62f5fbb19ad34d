// The engine, the recognition and the driver work without a window: this
// program links them and no FLTK, recognises a sample Arduino 0022 folder,
// installs every entry into it with no add-on library chosen, and copies the
// driver INF. It fails to link if any of them still needs the user interface.
#include "detect/detect.h"
#include "driver/driver.h"
#include "install/install.h"
#include "payload/payload.h"
#include "tools/sample_ide.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: engine_without_window <scratch-dir>\n");
        return 2;
    }
    char folder[path_size];
    snprintf(folder, sizeof folder, "%s/arduino-0022/", argv[1]);
    if (make_sample_ide(folder, "0022") != 0) {
        fprintf(stderr, "sample folder: %s\n", sample_ide_error());
        return 1;
    }
    if (!recognise_folder(folder) || strcmp(version_prefix(), "0022") != 0) {
        fprintf(stderr, "the sample folder is not recognised as 0022\n");
        return 1;
    }
    for (int i = 0; i < payload_count; i++) {
        if (install_entry(folder, i, nullptr) != 0) {
            fprintf(stderr, "entry %d (%s): %s\n", i, payload_names[i], failure_advice());
            return 1;
        }
    }
    if (!recognise_folder(folder)) {
        fprintf(stderr, "the folder is no longer recognised after the install\n");
        return 1;
    }
    int copies = extract_infs();
    printf("installed %d entries into %s; %d driver INF copies\n", payload_count, folder, copies);
    return copies == 1 ? 0 : 1;
}
