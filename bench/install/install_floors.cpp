// The install engine over all 521 payload entries of one release, beside its
// floors, taken in turn round by round so that each ratio comes from a pair
// measured side by side (the machine's load moves both alike):
//   engine       the install run over every entry (its preflight, record and
//                backup included), every library ticked, into a fresh sample
//                folder (no timer pauses)
//   cp_one       `cp -r` of the files the engine writes plus one commit of
//                the classes: the least work that leaves the same folder,
//                the floor the engine is measured against
//   cp           that `cp -r` alone, the jar left alone
//   one_commit   the same members in one commit (open, every class, close)
//   per_member   the design's cost, no floor: only the engine's per-member
//                jar commits as it makes them (the jar read into memory, one
//                class replaced or added, the archive closed there and
//                written to a temporary renamed over the jar: each writes
//                the whole jar)
//   engine_rest  the engine's run less the time of its own jar steps (the
//                step API's, timed one by one): its work besides the
//                per-member commits, measured, not subtracted
//   files        the floor of that rest: each file the engine writes besides
//                the jar (its bytes already in memory) written to a
//                temporary beside its name and renamed over it, the missing
//                folders made, with the standard library's calls; the least
//                an install that replaces each file whole pays for its files
//   write_limit  the engine's own volume, no floor: writing, in one file of
//                the same folder, as many bytes as the engine wrote (its
//                write() bytes from /proc/self/io, the per-member commits'
//                whole jars among them) at the disk's (here the page
//                cache's) bandwidth
// Prints key=value medians over the rounds: <name>_ms for each, and
// ratio_<name> = median of engine / <name> over the rounds.
//   install_floors [rounds] [0018|0021|0022] [pair]
// With "pair", only the engine, its per-member commits and `files`: the
// measures that need no other program, as the Windows build takes them
// under Wine. There ratio_commits_and_files is the median of engine /
// (per_member + files) over the rounds: the engine beside the sum of its
// two floors.
#include "detect/detect.h"
#include "install/install_internal.h"
#include "install/run.h"
#include "payload/payload.h"
#include "platform/platform.h"
#include "tools/sample_ide.h"

#include <zip.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string root;

int every_library(const char *, void *) { return 1; }

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The whole install run into `folder`, as the install page drives it, one
// step at a time; `jar_steps` (may be null) gets the seconds its jar steps
// took (each member's commit, and the record's note of the jar before it).
bool install_all(const std::string &folder, double *jar_steps = nullptr)
{
    install_run run;
    bool ok = install_run_begin(&run, folder.c_str(), every_library, nullptr) == 0;
    double in_jar = 0;
    while (ok) {
        bool patch = run.next_entry < payload_count && install_run_plan(&run, run.next_entry)->kind == entry_patch;
        auto start = std::chrono::steady_clock::now();
        int step = install_run_step(&run);
        if (patch) in_jar += seconds_since(start);
        ok = step >= 0;
        if (step != 1) break;
    }
    install_run_end(&run);
    if (jar_steps) *jar_steps = in_jar;
    return ok;
}

std::string fresh_folder(const char *release)
{
    std::string folder = root + "/arduino-" + release + "/";
    std::error_code error;
    fs::remove_all(folder, error);
    if (make_sample_ide(folder.c_str(), release) != 0 || recognise_folder(folder.c_str()) != 1) {
        fprintf(stderr, "install_floors: cannot make a sample folder: %s\n", sample_ide_error());
        exit(1);
    }
    return folder;
}

long long written_bytes()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value;
    while (io >> key >> value)
        if (key == "wchar:") return value;
    return -1;
}

bool is_class_of_release(const std::string &name, const std::string &windows)
{
    return name.compare(0, windows.size(), windows) == 0 && name.size() > 6 &&
           name.compare(name.size() - 6, 6, ".class") == 0;
}

// Payload indexes and jar member names of the classes the engine puts into
// the jar of the recognised release.
std::vector<std::pair<int, std::string>> release_classes()
{
    std::vector<std::pair<int, std::string>> classes;
    std::string windows = std::string(version_prefix()) + "/WINDOWS/";
    for (int i = 0; i < payload_count; ++i)
        if (is_class_of_release(payload_names[i], windows))
            classes.emplace_back(i, std::string(payload_names[i]).substr(windows.size()));
    return classes;
}

bool put_member(zip_t *archive, const std::string &member, int index)
{
    zip_source_t *source = zip_source_buffer(archive, payload_data[index], payload_sizes[index], 0);
    zip_int64_t found = zip_name_locate(archive, member.c_str(), 0);
    if (!source || (found >= 0 ? zip_replace(archive, (zip_uint64_t)found, source) != 0
                               : zip_add(archive, member.c_str(), source) < 0)) {
        zip_source_free(source);
        return false;
    }
    return true;
}

// One commit as the engine makes it: the jar read whole into memory, the
// members changed there, the archive closed into that memory, then written
// to a temporary file beside the jar and renamed over it.
bool commit_members(const std::string &jar, const std::vector<std::pair<int, std::string>> &classes,
                    size_t from, size_t to)
{
    FILE *in = fopen(jar.c_str(), "rb");
    if (!in) return false;
    fseek(in, 0, SEEK_END);
    long size = ftell(in);
    rewind(in);
    void *bytes = size > 0 ? malloc((size_t)size) : nullptr;
    bool read = bytes && fread(bytes, 1, (size_t)size, in) == (size_t)size;
    fclose(in);
    if (!read) {
        free(bytes);
        return false;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(bytes, (zip_uint64_t)size, 1, &error); // frees the bytes
    if (!source) free(bytes);
    zip_t *archive = source ? zip_open_from_source(source, 0, &error) : nullptr;
    if (!archive) {
        if (source) zip_source_free(source);
        return false;
    }
    zip_source_keep(source);
    bool ok = true;
    for (size_t i = from; i < to && ok; ++i) ok = put_member(archive, classes[i].second, classes[i].first);
    if (!ok || zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(source);
        return false;
    }
    std::string temporary = jar + ".new";
    FILE *out = fopen(temporary.c_str(), "wb");
    bool opened = out && zip_source_open(source) == 0;
    ok = opened;
    static char chunk[65536];
    zip_int64_t got = 0;
    while (ok && (got = zip_source_read(source, chunk, sizeof chunk)) > 0)
        ok = fwrite(chunk, 1, (size_t)got, out) == (size_t)got;
    if (opened) zip_source_close(source);
    zip_source_free(source);
    if (out && fclose(out) != 0) ok = false;
    std::error_code renamed;
    if (ok && got == 0) fs::rename(temporary, jar, renamed); // over the jar, on Windows too
    return ok && got == 0 && !renamed;
}

// commits: one per member (as the engine makes them), or all in one.
bool commit(const std::string &jar, const std::vector<std::pair<int, std::string>> &classes, bool one)
{
    if (one) return commit_members(jar, classes, 0, classes.size());
    for (size_t i = 0; i < classes.size(); ++i)
        if (!commit_members(jar, classes, i, i + 1)) return false;
    return true;
}

// What the engine writes besides the jar, laid out under staging/: the files
// a fresh sample lacks or holds otherwise after a run of the engine.
std::string stage(const char *release)
{
    std::string staging = root + "/staging";
    std::string folder = fresh_folder(release);
    install_all(folder);
    std::string pristine = root + "/pristine/";
    make_sample_ide(pristine.c_str(), release);
    for (auto &entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::string rel = fs::relative(entry.path(), folder).generic_string();
        if (rel == "lib/pde.jar" || rel.rfind(".corvexa/", 0) == 0) continue; // the jar; the run's record
        fs::path old = pristine + rel;
        if (fs::exists(old) && fs::file_size(old) == entry.file_size()) {
            std::ifstream a(entry.path(), std::ios::binary), b(old, std::ios::binary);
            if (std::string(std::istreambuf_iterator<char>(a), {}) ==
                std::string(std::istreambuf_iterator<char>(b), {}))
                continue;
        }
        fs::create_directories(fs::path(staging + "/" + rel).parent_path());
        fs::copy_file(entry.path(), staging + "/" + rel);
    }
    std::error_code error;
    fs::remove_all(pristine, error);
    return staging;
}

struct staged_file {
    std::string below; // relative to the folder, '/' between levels
    std::string bytes;
};

std::vector<staged_file> staged_files(const std::string &staging)
{
    std::vector<staged_file> files;
    for (auto &entry : fs::recursive_directory_iterator(staging)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.push_back({fs::relative(entry.path(), staging).generic_string(),
                         std::string(std::istreambuf_iterator<char>(in), {})});
    }
    return files;
}

// Each file into a temporary beside its name, then renamed over it.
bool write_files(const std::string &folder, const std::vector<staged_file> &files)
{
    for (const staged_file &file : files) {
        std::string path = folder + file.below, temporary = path + ".new";
        std::error_code error;
        fs::create_directories(fs::path(path).parent_path(), error);
        if (error) return false;
        FILE *out = fopen(temporary.c_str(), "wb");
        if (!out) return false;
        bool ok = fwrite(file.bytes.data(), 1, file.bytes.size(), out) == file.bytes.size();
        if (fclose(out) != 0 || !ok) return false;
        fs::rename(temporary, path, error);
        if (error) return false;
    }
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    int rounds = argc > 1 ? atoi(argv[1]) : 11;
    const char *release = argc > 2 ? argv[2] : "0022";
    bool pair = argc > 3 && strcmp(argv[3], "pair") == 0;
    if (rounds < 1 || (argc > 3 && !pair)) {
        fprintf(stderr, "usage: install_floors [rounds] [0018|0021|0022] [pair]\n");
        return 2;
    }
    platform_init();
    std::random_device seed;
    fs::path scratch = fs::temp_directory_path() / ("corvexa-install-floors-" + std::to_string(seed()));
    std::error_code made;
    if (!fs::create_directory(scratch, made)) return 1;
    root = scratch.generic_string(); // '/' between the levels, on Windows too
    std::string staging = stage(release);
    std::vector<staged_file> files = staged_files(staging);

    enum { engine, per_member, one_commit, cp_all, cp_one, write_limit, files_only };
    const char *names[] = {"engine", "per_member", "one_commit", "cp", "cp_one", "write_limit", "files"};
    std::vector<int> measures = pair ? std::vector<int>{engine, per_member, files_only}
                                     : std::vector<int>{engine, per_member, one_commit, cp_all, cp_one, write_limit};
    const int kinds = (int)measures.size();
    std::vector<double> times[kinds], ratios[kinds];
    std::vector<double> both; // engine / (per_member + files), pair only
    long long engine_bytes = 0;
    double jar_steps = 0;
    std::vector<double> rest; // the engine's run less its jar steps
    size_t commits = 0;
    std::vector<char> block(1 << 20, 'x');
    for (int r = 0; r < rounds; ++r) {
        double t[kinds];
        for (int k = 0; k < kinds; ++k) {
            std::string folder = fresh_folder(release);
            auto classes = release_classes();
            commits = classes.size();
            std::string jar = folder + "lib/pde.jar";
            std::string cp = "cp -r '" + staging + "/.' '" + folder + "'";
            bool ok = true;
            long long before = written_bytes();
            auto start = std::chrono::steady_clock::now();
            switch (measures[k]) {
            case engine:
                ok = install_all(folder, &jar_steps);
                break;
            case per_member: ok = commit(jar, classes, false); break;
            case one_commit: ok = commit(jar, classes, true); break;
            case cp_all: ok = system(cp.c_str()) == 0; break;
            case cp_one: ok = system(cp.c_str()) == 0 && commit(jar, classes, true); break;
            case files_only: ok = write_files(folder, files); break;
            case write_limit: {
                FILE *out = fopen((folder + "written.bin").c_str(), "wb");
                ok = out != nullptr;
                for (long long left = engine_bytes; ok && left > 0; left -= (long long)block.size())
                    ok = fwrite(block.data(), 1, (size_t)std::min<long long>(left, block.size()), out) > 0;
                if (out) ok = fclose(out) == 0 && ok;
                break;
            }
            }
            t[k] = seconds_since(start) * 1000;
            if (k == 0) {
                engine_bytes = written_bytes() - before;
                rest.push_back(t[0] - jar_steps * 1000);
            }
            if (!ok) {
                fprintf(stderr, "install_floors: %s failed: %s\n", names[measures[k]], error_text);
                return 1;
            }
        }
        for (int k = 0; k < kinds; ++k) {
            times[k].push_back(t[k]);
            ratios[k].push_back(t[0] / t[k]);
        }
        if (pair) both.push_back(t[0] / (t[1] + t[2]));
    }
    for (int k = 0; k < kinds; ++k) printf("%s_ms=%.2f ", names[measures[k]], median(times[k]));
    printf("engine_rest_ms=%.2f ", median(rest));
    for (int k = 1; k < kinds; ++k) printf("ratio_%s=%.2f ", names[measures[k]], median(ratios[k]));
    if (pair) printf("ratio_commits_and_files=%.2f ", median(both));
    if (!pair) printf("engine_written_mb=%.1f ", engine_bytes / 1048576.0);
    printf("commits=%zu rounds=%d release=%s\n", commits, rounds, release);
    std::error_code error;
    fs::remove_all(root, error);
    return 0;
}
