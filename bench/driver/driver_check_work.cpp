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
#include "driver/driver.h"
#include "platform/platform.h"

#include <atomic>
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#endif

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

double milliseconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool inf_name(const char *name)
{
    size_t n = strlen(name);
    if (n <= 4)
        return false;
    char suffix[5];
    for (int i = 0; i < 4; i++)
        suffix[i] = (char)tolower((unsigned char)name[n - 4 + i]);
    suffix[4] = '\0';
    return strcmp(suffix, ".inf") == 0;
}

// The *.inf files of `dir`, listed once.
std::vector<std::string> inf_names(const std::string &dir)
{
    std::vector<std::string> names;
#ifdef _WIN32
    WIN32_FIND_DATAA found;
    HANDLE listing = FindFirstFileA((dir + "\\*.inf").c_str(), &found);
    if (listing == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && inf_name(found.cFileName))
            names.push_back(found.cFileName);
    } while (FindNextFileA(listing, &found));
    FindClose(listing);
#else
    DIR *listing = opendir(dir.c_str());
    if (!listing)
        return names;
    while (struct dirent *e = readdir(listing))
        if (inf_name(e->d_name))
            names.push_back(e->d_name);
    closedir(listing);
#endif
    return names;
}

void report(const char *what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    printf("%s_ms=%.1f %s_median_ms=%.1f\n", what, times.front(), what, times[times.size() / 2]);
}

// The floor's work on one thread or several: the next unread name, opened,
// read whole, closed.
struct read_share {
    const std::string *dir;
    const std::vector<std::string> *names;
    std::atomic<int> next;
    std::atomic<int> read;
};

void read_files(void *context)
{
    read_share *r = (read_share *)context;
    std::vector<char> chunk(65536);
    for (;;) {
        int i = r->next.fetch_add(1);
        if (i >= (int)r->names->size())
            return;
        FILE *f = fopen((*r->dir + "/" + (*r->names)[(size_t)i]).c_str(), "rb");
        if (!f)
            continue;
        while (fread(chunk.data(), 1, chunk.size(), f) > 0) {
        }
        fclose(f);
        r->read.fetch_add(1);
    }
}

// The floor: the directory listed once, then every file read whole.
int read_listed_files(const std::string &dir, int threads)
{
    std::vector<std::string> names = inf_names(dir);
    read_share r;
    r.dir = &dir;
    r.names = &names;
    r.next.store(0);
    r.read.store(0);
    if (threads > 1)
        platform_run_together(threads, read_files, &r);
    else
        read_files(&r);
    return r.read.load();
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
