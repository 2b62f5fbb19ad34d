// The install run's own work, without its pauses: every entry of one
// release handed to install_entry as the install page would, every library
// chosen, into a fresh sample folder; prints the seconds it took. Built for
// Linux and for Windows (run under Wine), so the install page's time from
// Install to the finished page can be split into work and pace.
//   install_work <scratch-dir> [0018|0021|0022]
#include "detect/detect.h"
#include "install/install.h"
#include "payload/payload.h"
#include "tools/sample_ide.h"

#include <stdio.h>

#include <chrono>

static int every_library(const char *) { return 1; }

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: install_work <scratch-dir> [release]\n");
        return 2;
    }
    const char *release = argc > 2 ? argv[2] : "0022";
    char folder[path_size];
    snprintf(folder, sizeof folder, "%s/arduino-%s/", argv[1], release);
    if (make_sample_ide(folder, release) != 0 || !recognise_folder(folder)) {
        fprintf(stderr, "no sample folder at %s: %s\n", folder, sample_ide_error());
        return 1;
    }
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < payload_count; i++)
        if (install_entry(folder, i, every_library) != 0) {
            fprintf(stderr, "entry %d: %s\n", i, error_text);
            return 1;
        }
    std::chrono::duration<double> work = std::chrono::steady_clock::now() - start;
    printf("install_work_seconds=%.3f release=%s entries=%d\n", work.count(), release, payload_count);
    return 0;
}
