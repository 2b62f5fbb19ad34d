// The floor of the INF presence scan, shared by the driver benchmarks: the
// *.inf files of a directory listed once with the system's own listing
// (FindFirstFile on Windows, readdir on Linux), then each read whole with
// nothing parsed, on one thread or shared out to several as the scan is.
#ifndef CORVEXA_BENCH_DRIVER_FLOOR_H
#define CORVEXA_BENCH_DRIVER_FLOOR_H

#include "platform/platform.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#endif

#include <atomic>
#include <string>
#include <vector>

namespace bench_floor {

inline bool inf_name(const char *name)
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
inline std::vector<std::string> inf_names(const std::string &dir)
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

// The floor's work on one thread or several: the next unread name, opened,
// read whole, closed.
struct read_share {
    const std::string *dir;
    const std::vector<std::string> *names;
    std::atomic<int> next;
    std::atomic<int> read;
};

inline void read_files(void *context)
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
inline int read_listed_files(const std::string &dir, int threads)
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

}  // namespace bench_floor

#endif
