// The engine, the recognition and the driver work without a window: this
// program links them and no FLTK, recognises a sample Arduino 0022 folder,
// installs every entry into it with no add-on library chosen, and copies the
// driver INF. It fails to link if any of them still needs the user interface.
#include "detect/detect.h"
#include "driver/driver.h"
#include "install/install.h"
#include "install/run.h"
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
    install_run run;
    if (install_run_begin(&run, folder, nullptr, nullptr) != 0 || strcmp(run.release, "0022") != 0) {
        fprintf(stderr, "the sample folder is not installed into as 0022: %s\n", error_text);
        return 1;
    }
    if (install_run_all(&run) != 0) {
        fprintf(stderr, "entry %d (%s): %s\n", run.failed_entry, payload_names[run.failed_entry],
                install_run_advice(&run));
        return 1;
    }
    install_run_end(&run);
    if (!recognise_folder(folder)) {
        fprintf(stderr, "the folder is no longer recognised after the install\n");
        return 1;
    }
    int copies = extract_infs();
    printf("installed %d entries into %s; %d driver INF copies\n", payload_count, folder, copies);
    return copies == 1 ? 0 : 1;
}
