// The driver page's first check, timed as the page runs it: the payload's
// INF files extracted to the temporary directory and each compared with
// every INF file of the system's INF directory (check_driver_infs), which
// shares the files out to inf_scan_threads() threads. Beside it, in the
// same process, its floors, the least work the check can do: the INF
// directory listed once with the system's own listing (FindFirstFile on
// Windows, readdir on Linux) and each *.inf file read whole, nothing
// parsed, on one thread, and the same shared out to as many threads as the
// check uses. Beside those, for where the time goes: the payload's INF
// extraction alone, and the same list with each file only opened and closed
// by the system's INF reader (platform_inf_open, the setup services on
// Windows) on one thread, the part of the check that is the system's own.
// Built for Linux and for Windows, where it runs under Wine over the
// prefix's INF directory (see wine_check.sh).
//   driver_check_work <system INF directory> [runs] [check]
// Prints the fastest and the middle run of each, in milliseconds, the
// number of INF files in the list and the threads; with "check", only the
// check (for a directory where our INF is present).
#include "bench/driver/floor.h"
#include "driver/driver.h"
#include "platform/platform.h"


#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace bench_floor;

double milliseconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void report(const char *what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    printf("%s_ms=%.1f %s_median_ms=%.1f\n", what, times.front(), what, times[times.size() / 2]);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: driver_check_work <system INF directory> [runs] [check]\n");
        return 2;
    }
    std::string dir = argv[1];
    int runs = argc > 2 ? atoi(argv[2]) : 5;
    bool check_only = argc > 3 && strcmp(argv[3], "check") == 0;
    if (runs < 1)
        runs = 1;
    int threads = inf_scan_threads();

    std::vector<double> check, floor, floor_shared, extract, opened;
    int missing = -1;
    size_t files = 0;
    for (int run = 0; run < runs; run++) {
        reset_inf_list();
        auto start = std::chrono::steady_clock::now();
        int list_unread = 0;
        if (check_driver_infs(&missing, &list_unread) != 0 || list_unread) {
            fprintf(stderr, "the check failed: %s\n", error_text);
            return 1;
        }
        check.push_back(milliseconds_since(start));
        if (check_only)
            continue;

        start = std::chrono::steady_clock::now();
        files = (size_t)read_listed_files(dir, 1);
        floor.push_back(milliseconds_since(start));

        start = std::chrono::steady_clock::now();
        read_listed_files(dir, threads);
        floor_shared.push_back(milliseconds_since(start));

        reset_inf_list();
        start = std::chrono::steady_clock::now();
        if (extract_infs() < 1) {
            fprintf(stderr, "the extraction failed: %s\n", error_text);
            return 1;
        }
        extract.push_back(milliseconds_since(start));

        start = std::chrono::steady_clock::now();
        for (const std::string &name : inf_names(dir)) {
            platform_inf *inf = platform_inf_open(name.c_str());
            if (inf)
                platform_inf_close(inf);
        }
        opened.push_back(milliseconds_since(start));
    }
    report("driver_check", check);
    if (check_only) {
        printf("missing=%d runs=%d threads=%d\n", missing, runs, threads);
        return 0;
    }
    if (files == 0) {
        fprintf(stderr, "no INF file of the list could be read in %s\n", dir.c_str());
        return 1;
    }
    report("read_same_files", floor);
    report("read_shared", floor_shared);
    report("extract", extract);
    report("open_each", opened);
    printf("inf_files=%zu missing=%d runs=%d threads=%d\n", files, missing, runs, threads);
    return 0;
}
