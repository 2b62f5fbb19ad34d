// The routing of the product payload on sample IDE folders of every supported
// release, with every library ticked: the 521 entries split into the expected
// outcome counts, every written file holds its entry's bytes at its
// destination, every class is in the jar, and nothing else in the folder
// changes.
#include "tests/install/test_support.h"

#include "detect/detect.h"
#include "install/install.h"
#include "install/run.h"
#include "payload/payload.h"
#include "tools/sample_ide.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <string.h>

#include <map>
#include <string>

using namespace test_support;

namespace {

// Every add-on library ticked, as with All on the library page.
int every_library(const char *, void *) { return 1; }

enum Outcome {
    other_release, inf, boards_merge, tool, java, keywords, jar_class, windows_skip, core, release_library,
    example, chosen_library, library_extra, wizard_picture, outcome_count
};

const char *const outcome_names[outcome_count] = {
    "skipped, other release", "skipped, INF", "boards merge", "tool executables", ".java files to src/",
    "keywords file", "jar class members", "skipped below /WINDOWS/", "core files", "release library files",
    "example files", "chosen library files", "library pictures and descriptions skipped", "wizard pictures skipped"};

struct Expected {
    Outcome outcome;
    std::string destination; // file below the folder, or jar member name
};

// Where an entry belongs, from its name and the release alone, as a user
// reading the payload's layout would put it.
Expected expected_for(const std::string &name, const std::string &P)
{
    const std::string first = name.substr(0, name.find('/'));
    if (isdigit((unsigned char)name[0]) && first != P) return {other_release, ""};
    if (ends_with(name, ".inf")) return {inf, ""};
    if (name == P + "/boards.txt") return {boards_merge, "hardware/mirubo/boards.txt"};
    if (first == name && starts_with(name, "mirubo") && ends_with(name, ".exe")) return {tool, "hardware/tools/avr/bin/" + name};
    if (starts_with(name, "volsmith")) return {tool, "hardware/tools/avr/bin/" + name};
    if (first == P && ends_with(name, ".java")) return {java, "src/" + name.substr(P.size() + 1)};
    if (name == P + "/keywords.txt") return {keywords, "lib/keywords.txt"};
    if (starts_with(name, P + "/WINDOWS/"))
        return ends_with(name, ".class") ? Expected{jar_class, name.substr(P.size() + 9)} : Expected{windows_skip, ""};
    if (starts_with(name, "cores/")) return {core, "hardware/mirubo/cores/" + name.substr(6)};
    if (starts_with(name, P + "/libraries/")) return {release_library, "libraries/" + name.substr(P.size() + 11)};
    if (starts_with(name, "examples/")) return {example, name};
    if (starts_with(name, P + "/examples/")) return {example, name.substr(P.size() + 1)};
    if (starts_with(name, "libraries/"))
        return name.find('/', 10) == std::string::npos ? Expected{library_extra, ""} : Expected{chosen_library, name};
    return {wizard_picture, ""};
}

struct OutcomeCase {
    const char *release;
    int counts[outcome_count];
};

void PrintTo(const OutcomeCase &c, std::ostream *os) { *os << c.release; }

class RoutingOutcome : public with_scratch_dir<::testing::TestWithParam<OutcomeCase>> {};

TEST_P(RoutingOutcome, EveryLibraryTicked)
{
    const OutcomeCase &c = GetParam();
    const std::string P = c.release;
    std::string folder = dir + "/arduino-" + P + "/";
    ASSERT_EQ(make_sample_ide(folder.c_str(), c.release), 0) << sample_ide_error();
    ASSERT_EQ(recognise_folder(folder.c_str()), 1);
    ASSERT_EQ(std::string(version_prefix()), P);


    auto before = tree_files(folder);
    auto jar_before = read_zip(folder + "lib/pde.jar").members;
    ASSERT_FALSE(jar_before.empty());

    int counts[outcome_count] = {};
    std::map<std::string, int> files;   // destination -> entry
    std::map<std::string, int> members; // jar member -> entry
    std::string boards_entry;
    ASSERT_EQ(payload_count, 521);
    install_run run;
    ASSERT_EQ(install_run_begin(&run, folder.c_str(), every_library, nullptr), 0) << error_text;
    for (int i = 0; i < payload_count; ++i) {
        Expected want = expected_for(payload_names[i], P);
        ++counts[want.outcome];
        ASSERT_EQ(run.next_entry, i);
        int result = install_run_step(&run);
        ASSERT_EQ(result, i + 1 < payload_count ? 1 : 0)
            << "entry " << i << " " << payload_names[i] << ": " << error_text;
        int hint_wanted = want.outcome == tool || want.outcome == jar_class;
        EXPECT_EQ(run.av_hint, hint_wanted) << payload_names[i];
        if (want.outcome == jar_class)
            members[want.destination] = i;
        else if (want.outcome == boards_merge)
            boards_entry.assign((const char *)payload_data[i], payload_sizes[i]);
        else if (!want.destination.empty())
            files[want.destination] = i;
    }

    install_run_end(&run);
    for (int k = 0; k < outcome_count; ++k)
        EXPECT_EQ(counts[k], c.counts[k]) << "release " << P << ", outcome \"" << outcome_names[k] << "\"";

    auto after = tree_files(folder);
    for (const auto &f : files) {
        std::string bytes((const char *)payload_data[f.second], payload_sizes[f.second]);
        ASSERT_EQ(after.count(f.first), 1u) << payload_names[f.second] << " was not written to " << f.first;
        EXPECT_TRUE(after[f.first] == bytes) << payload_names[f.second] << " at " << f.first
                                             << " does not hold the entry's bytes";
    }
    // The sample folder has no hardware/mirubo/boards.txt, so it is the entry.
    EXPECT_TRUE(after["hardware/mirubo/boards.txt"] == boards_entry);

    auto jar_after = read_zip(folder + "lib/pde.jar").members;
    ASSERT_FALSE(jar_after.empty()) << "the patched jar does not open with the consistency check";
    for (const auto &m : members) {
        std::string bytes((const char *)payload_data[m.second], payload_sizes[m.second]);
        EXPECT_TRUE(jar_after[m.first] == bytes) << "jar member " << m.first;
    }
    for (const auto &m : jar_before) {
        if (!members.count(m.first)) {
            EXPECT_TRUE(jar_after[m.first] == m.second) << "member " << m.first << " changed";
        }
    }

#ifndef CORVEXA_TEST_NO_PROGRAMS
    // unzip is the build machine's: the Windows build reads the jar back in
    // full above, and the Wine end-to-end walks run unzip -t on its jars.
    command_result unzip = run_command({"unzip", "-tq", folder + "lib/pde.jar"});
    EXPECT_EQ(unzip.status, 0) << unzip.output;
#endif

    // Everything else in the folder is as the sample had it.
    for (const auto &f : after) {
        if (files.count(f.first) || f.first == "hardware/mirubo/boards.txt" || f.first == "lib/pde.jar") continue;
        if (f.first.rfind(".corvexa/", 0) == 0) continue; // the run's record, tested on its own
        auto old = before.find(f.first);
        ASSERT_TRUE(old != before.end()) << "unexpected file " << f.first;
        EXPECT_TRUE(old->second == f.second) << f.first << " changed";
    }
    // An installed folder is still recognised as the same release.
    EXPECT_EQ(recognise_folder(folder.c_str()), 1);
    EXPECT_EQ(std::string(version_prefix()), P);
}

INSTANTIATE_TEST_SUITE_P(
    Releases, RoutingOutcome,
    ::testing::Values(OutcomeCase{"0018", {168, 1, 1, 6, 9, 1, 93, 2, 66, 1, 21, 121, 27, 4}},
                      OutcomeCase{"0021", {242, 1, 1, 6, 9, 1, 18, 3, 66, 1, 21, 121, 27, 4}},
                      OutcomeCase{"0022", {140, 1, 1, 6, 8, 1, 94, 3, 66, 25, 24, 121, 27, 4}}),
    [](const ::testing::TestParamInfo<OutcomeCase> &info) { return std::string("r") + info.param.release; });

} // namespace
