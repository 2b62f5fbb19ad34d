// The presence scan over a large system INF directory: 1,500 real INF files
// (the test corpus replicated into a scratch store), once with our INF
// missing (every file is read) and once with it present as the last file.
// The floor beside it: reading the same files whole, with nothing parsed
// (list the directory, open, read, close each), in the same process; and
// the same shared out to as many threads as the scan uses
// (inf_scan_threads). bench/run.sh takes the wall-clock column: the scan's
// threads work while the caller waits.
#include "bench/driver/floor.h"
#include "driver/driver.h"

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const int store_size = 1500;

struct scratch {
    std::string root;
    std::string ours;
    bool ready = false;
    std::string why;
};

// Builds the store once per run; files of the corpus are repeated under new
// names until the directory holds store_size INF files.
scratch &store(void)
{
    static scratch s;
    if (s.ready || !s.why.empty())
        return s;
    fs::path corpus = CORVEXA_INF_CORPUS;
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto &e : fs::directory_iterator(corpus, ec)) {
        std::string ext = e.path().extension().string();
        for (char &c : ext)
            c = (char)tolower((unsigned char)c);
        if (e.is_regular_file() && (ext == ".inf" || ext == ".inx"))
            files.push_back(e.path());
    }
    if (files.empty()) {
        s.why = "INF corpus not found at " + corpus.string() + " (it lives beside the clone, not in it)";
        return s;
    }
    char pattern[] = "/tmp/corvexa-driver-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        s.why = "no scratch directory";
        return s;
    }
    s.root = pattern;
    fs::create_directories(s.root + "/system/inf");
    for (int i = 0; i < store_size - 1; i++)
        fs::copy_file(files[(size_t)i % files.size()],
                      s.root + "/system/inf/copy" + std::to_string(i) + ".inf");
    s.ours = s.root + "/ours.inf";
    std::ofstream(s.ours, std::ios::binary)
        << "[Version]\r\nSignature=\"$Windows NT$\"\r\nClass=Ports\r\n"
           "ClassGuid={4D36E978-E325-11CE-BFC1-08002BE10318}\r\nProvider=%MFGNAME%\r\n"
           "DriverVer=01/01/2008,1.0.0.0\r\n[Strings]\r\nMFGNAME=\"Bench Boards\"\r\n";
    setenv("CORVEXA_SYSTEM_DIR", (s.root + "/system").c_str(), 1);
    s.ready = true;
    return s;
}

void BM_presence_scan_missing(benchmark::State &state)
{
    scratch &s = store();
    if (!s.ready) {
        state.SkipWithError(s.why.c_str());
        return;
    }
    fs::remove(s.root + "/system/inf/zzz_ours.inf");
    for (auto _ : state)
        benchmark::DoNotOptimize(inf_is_present(s.ours.c_str()));
    state.counters["files"] = store_size - 1;
}
BENCHMARK(BM_presence_scan_missing)->Unit(benchmark::kMillisecond);

void BM_presence_scan_found_last(benchmark::State &state)
{
    scratch &s = store();
    if (!s.ready) {
        state.SkipWithError(s.why.c_str());
        return;
    }
    fs::copy_file(s.ours, s.root + "/system/inf/zzz_ours.inf", fs::copy_options::overwrite_existing);
    int found = 0;
    for (auto _ : state)
        found = inf_is_present(s.ours.c_str());
    if (!found)
        state.SkipWithError("our INF was not found in the store");
    state.counters["files"] = store_size;
}
BENCHMARK(BM_presence_scan_found_last)->Unit(benchmark::kMillisecond);

// The floor on `threads` threads.
void read_floor(benchmark::State &state, int threads)
{
    scratch &s = store();
    if (!s.ready) {
        state.SkipWithError(s.why.c_str());
        return;
    }
    fs::remove(s.root + "/system/inf/zzz_ours.inf");
    int files = 0;
    for (auto _ : state)
        files = bench_floor::read_listed_files(s.root + "/system/inf", threads);
    // CSV output wants the same counters in every benchmark.
    state.counters["files"] = (double)files;
}

void BM_read_same_files(benchmark::State &state)
{
    read_floor(state, 1);
}
BENCHMARK(BM_read_same_files)->Unit(benchmark::kMillisecond);

void BM_read_same_files_shared(benchmark::State &state)
{
    read_floor(state, inf_scan_threads());
}
BENCHMARK(BM_read_same_files_shared)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!store().root.empty())
        fs::remove_all(store().root);
    return 0;
}
