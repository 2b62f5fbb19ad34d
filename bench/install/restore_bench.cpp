// The restore's time, beside what it is given: a normal restore after an
// install of 0022 with every library, and records the folder's owner may
// write: 100 000 valid lines of files that are not there, one line whose
// original is numbered 1000000 (naming lib/keywords.txt with its own size
// and cksum, so it is "already back"), and 100 000 lines of 31 bytes numbered
// so. Each is a fresh
// sample folder (its set-up untimed), taken in turn round by round; prints
// key=value medians in ms.
//   restore_bench [rounds] [lines]   (RESTORE_BENCH_SKIP_MANY_NUMBERED=1: not the last)
#include "detect/detect.h"
#include "install/run.h"
#include "platform/platform.h"
#include "tools/sample_ide.h"

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int every_library(const char *, void *)
{
    return 1;
}

std::string root;

// A fresh 0022 sample at `name`; with `install`, installed with every library.
std::string fresh(const std::string &name, bool install)
{
    std::string folder = root + "/" + name + "/";
    std::error_code error;
    fs::remove_all(folder, error);
    if (make_sample_ide(folder.c_str(), "0022") != 0) {
        fprintf(stderr, "%s\n", sample_ide_error());
        exit(1);
    }
    if (install) {
        install_run run;
        int result = install_run_begin(&run, folder.c_str(), every_library, nullptr);
        if (result == 0)
            result = install_run_all(&run);
        install_run_end(&run);
        if (result != 0) {
            fprintf(stderr, "install failed\n");
            exit(1);
        }
    }
    return folder;
}

void write_manifest(const std::string &folder, const std::string &lines)
{
    fs::create_directories(folder + ".corvexa/backup");
    std::ofstream(folder + ".corvexa/backup/manifest.txt", std::ios::binary) << "corvexa backup 1\n" << lines;
}

double restore_ms(const std::string &folder)
{
    install_restore_report report;
    auto start = std::chrono::steady_clock::now();
    install_restore(folder.c_str(), &report);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    platform_init();
    int rounds = argc > 1 ? atoi(argv[1]) : 5;
    int many = argc > 2 ? atoi(argv[2]) : 100000;
    char pattern[] = "/tmp/corvexa-restore-bench-XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    root = pattern;
    std::string keywords;
    {
        std::string folder = fresh("probe", false);
        std::ifstream in(folder + "lib/keywords.txt", std::ios::binary);
        keywords.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    unsigned cksum = cksum_finish(cksum_update(0, (const unsigned char *)keywords.data(), (uint32_t)keywords.size()),
                                  (uint32_t)keywords.size());
    std::string line =
        "replaced 1000000 " + std::to_string(keywords.size()) + " " + std::to_string(cksum) + " - lib/keywords.txt\n";
    // Lines of 31 bytes, so that 100 000 of them fit the record's size limit.
    std::string short_line = "replaced 1000000 1 1 - lib/k.h\n";
    std::string valid, numbered;
    for (int i = 0; i < many; ++i)
        valid += "created - - - - lib/many/" + std::to_string(i) + ".txt\n";
    for (int i = 0; i < many; ++i)
        numbered += short_line;
    bool skip_numbered = getenv("RESTORE_BENCH_SKIP_MANY_NUMBERED") != nullptr;
    std::vector<double> normal, lines, one, lines_numbered;
    for (int r = 0; r < rounds; ++r) {
        normal.push_back(restore_ms(fresh("normal", true)));
        std::string folder = fresh("lines", false);
        write_manifest(folder, valid);
        lines.push_back(restore_ms(folder));
        folder = fresh("one", false);
        write_manifest(folder, line);
        one.push_back(restore_ms(folder));
        if (!skip_numbered) {
            folder = fresh("numbered", false);
            write_manifest(folder, numbered);
            lines_numbered.push_back(restore_ms(folder));
        }
    }
    printf("restore_normal_ms=%.2f\n", median(normal));
    printf("restore_%d_lines_ms=%.2f\n", many, median(lines));
    printf("restore_one_line_numbered_1000000_ms=%.2f\n", median(one));
    printf("restore_%d_lines_numbered_1000000_ms=%.2f\n", many, median(lines_numbered));
    std::error_code error;
    fs::remove_all(root, error);
    return 0;
}
