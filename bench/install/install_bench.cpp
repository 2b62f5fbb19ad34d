// The installation engine's own work over all 521 payload entries, per
// release, on a fresh sample IDE folder each time (no timer pauses), against
// its floor and beside what a user would do by hand:
//   engine/N      the install run over every entry, every library ticked
//   jar_commits/N the floor: only the engine's per-member jar commits, the
//                 same libzip calls on the same jar (each commit writes the
//                 whole jar again, which is most of the engine's time)
//   cp_only/N     `cp -r` of the files the engine writes, no jar change
//   by_hand/N     that `cp -r` plus one `zip` update of the jar with the same
//                 classes (one rewrite of the jar instead of one per class)
//   walk/N        the descriptor walks alone: for every entry the run handles,
//                 its folder's levels reached from the held folder without
//                 following links, as a run holds it (each level opened once
//                 and kept until the folder is let go), held and let go once
//                 an iteration (what the engine adds to its writes for acting
//                 on what it checked)
//   name_checks/N beside it, the link checks by name every entry makes
//                 first (one lstat per level)
// N: 0 = 0018, 1 = 0021, 2 = 0022. main calls platform_init() first, as the
// wizard does.
#include "detect/detect.h"
#include "install/install_internal.h"
#include "install/run.h"
#include "payload/payload.h"
#include "platform/platform.h"
#include "tools/sample_ide.h"

#include <benchmark/benchmark.h>
#include <zip.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char *const releases[] = {"0018", "0021", "0022"};

std::string scratch_root()
{
    static std::string root;
    if (root.empty()) {
        char pattern[] = "/tmp/corvexa-install-bench-XXXXXX";
        root = mkdtemp(pattern);
    }
    return root;
}

// A fresh sample folder of `release`, recognised; returns its path with '/'.
std::string fresh_folder(const char *release)
{
    std::string folder = scratch_root() + "/arduino-" + release + "/";
    std::error_code error;
    fs::remove_all(folder, error);
    if (make_sample_ide(folder.c_str(), release) != 0 || recognise_folder(folder.c_str()) != 1) {
        fprintf(stderr, "cannot make a sample folder: %s\n", sample_ide_error());
        exit(1);
    }
    return folder;
}

// Every add-on library ticked, as with All on the library page.
int every_library(const char *, void *) { return 1; }

// The folder levels of every entry the run would handle in an installed
// folder of `release`, each as "<folder>" + "<levels>/".
std::vector<std::string> entry_folders(const std::string &folder)
{
    std::vector<std::string> out;
    for (int i = 0; i < payload_count; ++i) {
        entry_plan plan;
        if (plan_entry(folder.c_str(), version_prefix(), i, every_library, nullptr, &plan) != 0 || plan.kind == entry_skip) continue;
        std::string below = plan.target + folder.size();
        out.push_back(below.substr(0, below.rfind('/') + 1));
    }
    return out;
}

// A sample folder of `release` with one run done in it, so that every
// entry's folder is there; "" on failure.
std::string installed_folder(const char *release)
{
    std::string folder = fresh_folder(release);
    install_run run;
    int ok = install_run_begin(&run, folder.c_str(), every_library, nullptr) == 0 && install_run_all(&run) == 0;
    install_run_end(&run);
    return ok ? folder : "";
}

void walk(benchmark::State &state)
{
    const char *release = releases[state.range(0)];
    std::string folder = installed_folder(release);
    if (folder.empty()) {
        state.SkipWithError(error_text);
        return;
    }
    std::vector<std::string> folders = entry_folders(folder);
    for (auto _ : state) {
        // As a run holds its folder: each level opened once, then kept.
        struct install_folder *held;
        if (install_folder_begin(&held, folder.c_str(), release, 1) != 0) {
            state.SkipWithError(error_text);
            break;
        }
        for (const auto &below : folders) {
            install_dir levels;
            if (install_dir_open(&levels, folder.c_str(), below.c_str(), 0) != 0) {
                state.SkipWithError(error_text);
                break;
            }
            install_dir_close(&levels);
        }
        install_folder_end(held);
    }
    state.SetLabel(std::string(release) + ", " + std::to_string(folders.size()) + " entries");
}

void name_checks(benchmark::State &state)
{
    const char *release = releases[state.range(0)];
    std::string folder = installed_folder(release);
    if (folder.empty()) {
        state.SkipWithError(error_text);
        return;
    }
    std::vector<std::string> folders = entry_folders(folder);
    for (auto _ : state)
        for (const auto &below : folders) refuse_links((folder + below).c_str(), folder.size());
    state.SetLabel(std::string(release) + ", " + std::to_string(folders.size()) + " entries");
}

void engine(benchmark::State &state)
{
    const char *release = releases[state.range(0)];
    for (auto _ : state) {
        state.PauseTiming();
        std::string folder = fresh_folder(release);
        state.ResumeTiming();
        install_run run;
        int failed = install_run_begin(&run, folder.c_str(), every_library, nullptr) != 0 ||
                     install_run_all(&run) != 0;
        install_run_end(&run);
        if (failed) {
            state.SkipWithError(error_text);
            break;
        }
    }
    state.SetLabel(release);
}

// Payload indexes and jar member names of the classes the engine puts into
// the jar of the recognised release.
std::vector<std::pair<int, std::string>> release_classes()
{
    std::vector<std::pair<int, std::string>> classes;
    std::string windows = std::string(version_prefix()) + "/WINDOWS/";
    for (int i = 0; i < payload_count; ++i) {
        std::string name = payload_names[i];
        if (name.compare(0, windows.size(), windows) == 0 && name.size() > 6 &&
            name.compare(name.size() - 6, 6, ".class") == 0)
            classes.emplace_back(i, name.substr(windows.size()));
    }
    return classes;
}

// One commit as the engine makes it: open, replace or add, close.
int commit_member(const std::string &jar, const std::string &member, int index)
{
    int error = 0;
    zip_t *archive = zip_open(jar.c_str(), 0, &error);
    if (!archive) return -1;
    zip_source_t *source = zip_source_buffer(archive, payload_data[index], payload_sizes[index], 0);
    zip_int64_t found = zip_name_locate(archive, member.c_str(), 0);
    if (!source || (found >= 0 ? zip_replace(archive, (zip_uint64_t)found, source) != 0
                               : zip_add(archive, member.c_str(), source) < 0)) {
        zip_source_free(source);
        zip_discard(archive);
        return -1;
    }
    return zip_close(archive) == 0 ? 0 : -1;
}

void jar_commits(benchmark::State &state)
{
    const char *release = releases[state.range(0)];
    size_t commits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string folder = fresh_folder(release);
        auto classes = release_classes();
        commits = classes.size();
        state.ResumeTiming();
        for (const auto &c : classes)
            if (commit_member(folder + "lib/pde.jar", c.second, c.first) != 0) {
                state.SkipWithError("a jar commit failed");
                break;
            }
    }
    // A label, not a counter: the CSV report wants the same counters in every row.
    state.SetLabel(std::string(release) + ", " + std::to_string(commits) + " commits");
}

void save(const std::string &path, int index)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write((const char *)payload_data[index], payload_sizes[index]);
}

// Lays out what the engine would write for `release`: files/ mirrors the
// destinations below the Arduino folder, classes/ the jar members. The
// engine itself decides which entries apply, on a throw-away folder, so both
// sides handle the same files.
std::string stage(const char *release)
{
    std::string staging = scratch_root() + "/staging-" + release;
    std::error_code error;
    fs::remove_all(staging, error);
    std::string folder = fresh_folder(release);
    const std::string P = version_prefix();
    for (int i = 0; i < payload_count; ++i) {
        std::string name = payload_names[i];
        std::string windows = P + "/WINDOWS/";
        if (name.compare(0, windows.size(), windows) == 0 && name.size() > 6 &&
            name.compare(name.size() - 6, 6, ".class") == 0)
            save(staging + "/classes/" + name.substr(windows.size()), i);
    }
    install_run run;
    if (install_run_begin(&run, folder.c_str(), every_library, nullptr) == 0) install_run_all(&run);
    install_run_end(&run);
    // Every file the engine wrote (by comparing with a fresh sample) is a file to copy.
    std::string pristine = scratch_root() + "/pristine-" + release + "/";
    fs::remove_all(pristine, error);
    make_sample_ide(pristine.c_str(), release);
    for (auto &entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::string rel = fs::relative(entry.path(), folder).string();
        if (rel == "lib/pde.jar" || rel.rfind(".corvexa/", 0) == 0) continue;
        fs::path old = pristine + rel;
        bool same = fs::exists(old) && fs::file_size(old) == entry.file_size();
        if (same) {
            std::ifstream a(entry.path(), std::ios::binary), b(old, std::ios::binary);
            same = std::string(std::istreambuf_iterator<char>(a), {}) ==
                   std::string(std::istreambuf_iterator<char>(b), {});
        }
        if (same) continue;
        fs::create_directories(fs::path(staging + "/files/" + rel).parent_path());
        fs::copy_file(entry.path(), staging + "/files/" + rel);
    }
    fs::remove_all(pristine, error);
    if (getenv("CORVEXA_BENCH_SHOW_STAGING")) {
        size_t files = 0, classes = 0;
        for (auto &e : fs::recursive_directory_iterator(staging + "/files")) files += e.is_regular_file();
        for (auto &e : fs::recursive_directory_iterator(staging + "/classes")) classes += e.is_regular_file();
        fprintf(stderr, "%s: %zu files to copy, %zu classes\n", release, files, classes);
    }
    return staging;
}

void by_hand(benchmark::State &state)
{
    const char *release = releases[state.range(0)];
    std::string staging = stage(release);
    for (auto _ : state) {
        state.PauseTiming();
        std::string folder = fresh_folder(release);
        std::string command = "cp -r '" + staging + "/files/.' '" + folder + "' && cd '" + staging +
                              "/classes' && zip -qr '" + folder + "lib/pde.jar' .";
        state.ResumeTiming();
        if (system(command.c_str()) != 0) {
            state.SkipWithError("cp or zip failed");
            break;
        }
    }
    state.SetLabel(release);
}

void cp_only(benchmark::State &state)
{
    const char *release = releases[state.range(0)];
    std::string staging = stage(release);
    for (auto _ : state) {
        state.PauseTiming();
        std::string folder = fresh_folder(release);
        std::string command = "cp -r '" + staging + "/files/.' '" + folder + "'";
        state.ResumeTiming();
        if (system(command.c_str()) != 0) {
            state.SkipWithError("cp failed");
            break;
        }
    }
    state.SetLabel(release);
}

} // namespace

BENCHMARK(engine)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(jar_commits)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(cp_only)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(by_hand)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(walk)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(name_checks)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    platform_init();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::error_code error;
    fs::remove_all(scratch_root(), error);
    return 0;
}
