// Recognition cost: a folder that is no IDE folder (each release stops at its
// first failing line) and a sample 0022 folder (every line of the three
// releases' criteria that can be reached, including four jar opens with the
// consistency check and the decompression of their members).
//
// The folders are made in a scratch directory, or taken from
// CORVEXA_BENCH_FOLDER (a sample 0022 folder ending in '/') so that
// compare.sh measures the same folder as the command-line pipeline.
#include "detect/detect.h"
#include "tools/sample_ide.h"

#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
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

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::string root = scratch_root();
    if (!root.empty())
        system(("rm -rf '" + root + "'").c_str());
    return 0;
}
