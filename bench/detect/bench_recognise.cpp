// Recognition cost: a folder that is no IDE folder (each release stops at its
// first failing line) and a sample 0022 folder (0018 stops at lib/antlr.jar,
// 0021 at lib/oro.jar; 0022 passes every line, with two jar opens under the
// consistency check and the decompression of the member each one checks).
//
// Beside it, the floor: what libzip alone does for the same two checks on
// the same jar (open with the consistency check, find the member, read all
// of it, close; twice), in the same process. recognise_folder / floor is the
// cost of everything of ours around it.
//
// main calls platform_init() first, as the wizard does; with
// CORVEXA_BENCH_NO_INIT=1 it does not, which shows what the time zone set-up
// saves when TZ is unset.
//
// The folders are made in a scratch directory; CORVEXA_BENCH_FOLDER (an 0022
// folder ending in '/') times another one instead, such as a real IDE's.
#include "detect/detect.h"
#include "platform/platform.h"
#include "tools/sample_ide.h"

#include <benchmark/benchmark.h>
#include <zip.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

std::string scratch_root()
{
    static std::string root;
    if (root.empty()) {
        char pattern[] = "/tmp/corvexa-bench-detect-XXXXXX";
        if (mkdtemp(pattern))
            root = pattern;
    }
    return root;
}

std::string sample_folder()
{
    static std::string folder;
    if (folder.empty()) {
        const char *given = getenv("CORVEXA_BENCH_FOLDER");
        if (given && *given) {
            folder = given;
        } else {
            folder = scratch_root() + "/arduino-0022/";
            if (make_sample_ide(folder.c_str(), "0022") != 0)
                fprintf(stderr, "make_sample_ide: %s\n", sample_ide_error());
        }
    }
    return folder;
}

std::string plain_folder()
{
    std::string folder = scratch_root() + "/documents/";
    mkdir(folder.c_str(), 0755);
    mkdir((folder + "letters").c_str(), 0755);
    mkdir((folder + "photos").c_str(), 0755);
    return folder;
}

void BM_recognise_non_ide_folder(benchmark::State &state)
{
    std::string folder = plain_folder();
    for (auto _ : state)
        benchmark::DoNotOptimize(recognise_folder(folder.c_str()));
    if (recognise_folder(folder.c_str()) != 0)
        state.SkipWithError("the plain folder was recognised");
}
BENCHMARK(BM_recognise_non_ide_folder);

void BM_recognise_sample_0022(benchmark::State &state)
{
    std::string folder = sample_folder();
    for (auto _ : state)
        benchmark::DoNotOptimize(recognise_folder(folder.c_str()));
    if (recognise_folder(folder.c_str()) != 1)
        state.SkipWithError("the sample 0022 folder was not recognised");
}
BENCHMARK(BM_recognise_sample_0022)->Unit(benchmark::kMicrosecond);

// One "zipcksum:" check's libzip work: open with the consistency check,
// locate, read the whole member, close. The byte count, or -1.
long long read_member(const char *jar, const char *member)
{
    int error = 0;
    zip_t *za = zip_open(jar, ZIP_CHECKCONS | ZIP_RDONLY, &error);
    if (!za)
        return -1;
    long long total = -1;
    zip_int64_t index = zip_name_locate(za, member, 0);
    zip_file_t *zf = index < 0 ? nullptr : zip_fopen_index(za, (zip_uint64_t)index, 0);
    if (zf) {
        // The chunk size recognition reads with, so both make the same reads.
        static unsigned char chunk[772];
        zip_int64_t got;
        total = 0;
        while ((got = zip_fread(zf, chunk, sizeof chunk)) > 0)
            total += got;
        zip_fclose(zf);
    }
    zip_close(za);
    return total;
}

void BM_libzip_floor_0022(benchmark::State &state)
{
    std::string jar = sample_folder() + "lib/pde.jar";
    for (auto _ : state) {
        benchmark::DoNotOptimize(read_member(jar.c_str(), "processing/app/Base.class"));
        benchmark::DoNotOptimize(read_member(jar.c_str(), "processing/app/Editor.class"));
    }
    if (read_member(jar.c_str(), "processing/app/Base.class") <= 0 ||
        read_member(jar.c_str(), "processing/app/Editor.class") <= 0)
        state.SkipWithError("the sample jar's checked members cannot be read");
}
BENCHMARK(BM_libzip_floor_0022)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    const char *no_init = getenv("CORVEXA_BENCH_NO_INIT");
    if (!no_init || strcmp(no_init, "1") != 0)
        platform_init();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::string root = scratch_root();
    if (!root.empty())
        system(("rm -rf '" + root + "'").c_str());
    return 0;
}
