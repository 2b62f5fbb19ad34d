// The install run's own work, without its pauses: every entry of one
// release handed to the install run as the install page does, every library
// chosen, into a fresh sample folder; prints the seconds it took. Built for
// Linux and for Windows (run under Wine), so the install page's time from
// Install to the finished page can be split into work and pace.
//   install_work <scratch-dir> [0018|0021|0022]
#include "detect/detect.h"
#include "install/install_internal.h"
#include "install/run.h"
#include "payload/payload.h"
#include "tools/sample_ide.h"

#include <stdio.h>

#include <chrono>

static int every_library(const char *, void *) { return 1; }

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: install_work <scratch-dir> [release]\n");
        return 2;
    }
    const char *release = argc > 2 ? argv[2] : "0022";
    char folder[path_size];
    snprintf(folder, sizeof folder, "%s/arduino-%s/", argv[1], release);
    if (make_sample_ide(folder, release) != 0) {
        fprintf(stderr, "no sample folder at %s: %s\n", folder, sample_ide_error());
        return 1;
    }
    // Begin's recognition and preflight count: the install page does them too.
    auto start = std::chrono::steady_clock::now();
    install_run run;
    if (install_run_begin(&run, folder, every_library, nullptr) != 0 || install_run_all(&run) != 0) {
        fprintf(stderr, "entry %d: %s\n", run.failed_entry, error_text);
        return 1;
    }
    install_run_end(&run);
    std::chrono::duration<double> work = std::chrono::steady_clock::now() - start;
    printf("install_work_seconds=%.3f release=%s entries=%d\n", work.count(), release, payload_count);
    return 0;
}
