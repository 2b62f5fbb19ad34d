// The driver page's first check, timed as the page runs it: the payload's
// INF files extracted to the temporary directory and each compared with
// every INF file of the system's INF directory (check_driver_infs). Beside
// it, its floor in the same process, the least work the check can do: the
// INF directory listed once with the system's own listing (FindFirstFile on
// Windows, readdir on Linux), each *.inf file read whole, nothing parsed.
// Built for Linux and for Windows, where it runs under Wine over the
// prefix's INF directory (see wine_check.sh). Beside both, for where the
// time goes: the same list with each file only opened and closed by the
// system's INF reader (platform_inf_open, the setup services on Windows),
// the part of the check that is the system's own.
//   driver_check_work <system INF directory> [runs]
// Prints the fastest and the middle run of each, in milliseconds, and the
// number of INF files in the list.
#include "driver/driver.h"
#include "platform/platform.h"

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

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: driver_check_work <system INF directory> [runs]\n");
        return 2;
    }
    std::string dir = argv[1];
    int runs = argc > 2 ? atoi(argv[2]) : 5;
    if (runs < 1)
        runs = 1;

    std::vector<double> check, floor, opened;
    int missing = -1;
    size_t files = 0;
    static char chunk[65536];
    for (int run = 0; run < runs; run++) {
        reset_inf_list();
        auto start = std::chrono::steady_clock::now();
        int list_unread = 0;
        if (check_driver_infs(&missing, &list_unread) != 0 || list_unread) {
            fprintf(stderr, "the check failed: %s\n", error_text);
            return 1;
        }
        check.push_back(milliseconds_since(start));

        start = std::chrono::steady_clock::now();
        std::vector<std::string> names = inf_names(dir);
        files = 0;
        for (const std::string &name : names) {
            FILE *f = fopen((dir + "/" + name).c_str(), "rb");
            if (!f)
                continue;
            while (fread(chunk, 1, sizeof chunk, f) > 0) {
            }
            fclose(f);
            files++;
        }
        floor.push_back(milliseconds_since(start));

        start = std::chrono::steady_clock::now();
        for (const std::string &name : inf_names(dir)) {
            platform_inf *inf = platform_inf_open(name.c_str());
            if (inf)
                platform_inf_close(inf);
        }
        opened.push_back(milliseconds_since(start));
    }
    if (files == 0) {
        fprintf(stderr, "no INF file of the list could be read in %s\n", dir.c_str());
        return 1;
    }
    report("driver_check", check);
    report("read_same_files", floor);
    report("open_each", opened);
    printf("inf_files=%zu missing=%d runs=%d\n", files, missing, runs);
    return 0;
}
