// The install run on sample IDE folders with the product payload: the run
// routes by the release of its own folder; the check before the first write
// fails a run that an entry would fail later, with that entry's message,
// and leaves the folder as it was; a restore puts the folder back as it was
// before the first install, keeping a file changed since.
#include "tests/install/test_support.h"

#include "detect/detect.h"
#include "install/install_internal.h"
#include "install/run.h"
#include "payload/payload.h"
#include "tools/sample_ide.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using test_support::command_result;
using test_support::run_command;

namespace {

int every_library(const char *, void *) { return 1; }
int no_library(const char *, void *) { return 0; }
int every_library_old(const char *) { return 1; }

// The folder's differences from `reference`, a line for each file, as
// `diff -rq` prints them (links compared as links, special files by kind):
// empty when the two are byte-identical.
std::string tree_difference(const std::string &reference, const std::string &folder)
{
    command_result diff = run_command({"diff", "-rq", "--no-dereference", reference, folder});
    // diff names two FIFOs (or devices) without comparing them; both being
    // there is all a folder of files can say.
    std::string kept, line;
    for (char ch : diff.output) {
        line += ch;
        if (ch != '\n') continue;
        size_t at = line.find(" is a fifo while file ");
        if (at == std::string::npos || line.compare(line.size() - 11, 10, " is a fifo") != 0) kept += line;
        line.clear();
    }
    return kept + line;
}

// Every name below `root` with its kind, access bits and contents (a
// link's target): what a folder byte-identical to another shares with it.
std::map<std::string, std::string> snapshot(const std::string &root)
{
    std::map<std::string, std::string> entries;
    command_result find = run_command({"find", root, "-printf", "%P|%y|%m|%l\\n"});
    std::string line;
    for (char ch : find.output) {
        if (ch != '\n') {
            line += ch;
            continue;
        }
        std::string name = line.substr(0, line.find('|'));
        entries[name] = line;
        if (line.find("|f|") != std::string::npos) entries[name] += "|" + test_support::read_file(root + "/" + name);
        line.clear();
    }
    return entries;
}

// The members of two jars are the same, byte for byte, in the same order.
bool same_members(const std::string &a, const std::string &b)
{
    test_support::zip_contents one = test_support::read_zip(a), two = test_support::read_zip(b);
    return one.opened && two.opened && one.names == two.names && one.members == two.members && one.problems.empty() &&
           two.problems.empty();
}

// A byte-for-byte copy of `from` (links, FIFOs and modes kept) at `to`.
bool copy_exactly(const std::string &from, const std::string &to)
{
    return run_command({"cp", "-a", from, to}).status == 0;
}

std::string sample(const std::string &dir, const char *release, const std::string &name = "")
{
    std::string folder = dir + "/" + (name.empty() ? std::string("arduino-") + release : name) + "/";
    EXPECT_EQ(make_sample_ide(folder.c_str(), release), 0) << sample_ide_error();
    return folder;
}

class Run : public with_scratch_dir<::testing::Test> {};

// One whole run into `folder`: 0, or -1 with error_text.
int install(const std::string &folder, library_predicate chosen)
{
    install_run run;
    int result = install_run_begin(&run, folder.c_str(), chosen, nullptr);
    if (result == 0) result = install_run_all(&run);
    install_run_end(&run);
    return result;
}

// Recognise B (0022), then A (0018), then install into B: B gets 0022's
// files, and the release recognised last is still A's.
TEST_F(Run, RoutesByItsOwnFolder)
{
    std::string b = sample(dir, "0022", "b"), a = sample(dir, "0018", "a");
    ASSERT_EQ(recognise_folder(b.c_str()), 1);
    ASSERT_EQ(recognise_folder(a.c_str()), 1);
    ASSERT_STREQ(version_prefix(), "0018");

    install_run run;
    ASSERT_EQ(install_run_begin(&run, b.c_str(), every_library, nullptr), 0) << error_text;
    EXPECT_STREQ(run.release, "0022");
    EXPECT_EQ(install_run_all(&run), 0) << error_text;
    install_run_end(&run);

    EXPECT_EQ(test_support::read_file(b + "lib/keywords.txt"), payload_bytes("0022/keywords.txt"));
    EXPECT_NE(payload_bytes("0022/keywords.txt"), payload_bytes("0018/keywords.txt"));
    EXPECT_STREQ(version_prefix(), "0018") << "the run left the release recognised last alone";
    // A's folder was not touched.
    EXPECT_FALSE(test_support::path_exists(a + "hardware/mirubo"));
}

// The same run, step by step, does what install_entry does for each entry
// of a folder recognised as it: the trees come out the same (but for the
// run's record).
TEST_F(Run, StepsAsTheEntriesDo)
{
    for (const char *release : {"0018", "0021", "0022"}) {
        std::string by_run = sample(dir, release, std::string("run-") + release);
        std::string by_entry = sample(dir, release, std::string("entry-") + release);
        install_run run;
        ASSERT_EQ(install_run_begin(&run, by_run.c_str(), every_library, nullptr), 0) << error_text;
        int steps = 0, result;
        while ((result = install_run_step(&run)) == 1) ++steps;
        EXPECT_EQ(result, 0) << error_text;
        EXPECT_EQ(steps + 1, payload_count);
        EXPECT_EQ(run.next_entry, payload_count);
        EXPECT_EQ(install_run_step(&run), 0) << "nothing is left once the run is done";
        install_run_end(&run);

        ASSERT_EQ(recognise_folder(by_entry.c_str()), 1);
        for (int i = 0; i < payload_count; ++i)
            ASSERT_EQ(install_entry(by_entry.c_str(), i, every_library_old), 0) << payload_names[i];
        ASSERT_TRUE(test_support::remove_tree(by_run + ".corvexa"));
        // The jar's members carry the time they were added: compared by content.
        EXPECT_TRUE(same_members(by_entry + "lib/pde.jar", by_run + "lib/pde.jar")) << release;
        ASSERT_EQ(rename((by_entry + "lib/pde.jar").c_str(), (dir + "/entry.jar").c_str()), 0);
        ASSERT_EQ(rename((by_run + "lib/pde.jar").c_str(), (dir + "/run.jar").c_str()), 0);
        EXPECT_EQ("", tree_difference(by_entry, by_run)) << release;
    }
}

// The library choice is asked while the run begins, once for each file of
// an add-on library, and never again: what the caller's context says after
// begin changes nothing of what the run installs.
struct asked_choice {
    std::set<std::string> chosen;
    int asked = 0;
};

int ask_choice(const char *name, void *context)
{
    asked_choice *choice = (asked_choice *)context;
    choice->asked++;
    return choice->chosen.count(name) ? 1 : 0;
}

TEST_F(Run, AsksTheLibraryChoiceOnceForEachLibraryFileAtBegin)
{
    std::string folder = sample(dir, "0022");
    struct payload_library first;
    ASSERT_EQ(payload_library(0, &first), 1);
    int library_files = 0;
    for (int i = 0; i < payload_count; ++i) {
        std::string name = payload_names[i];
        if (name.compare(0, 10, "libraries/") == 0 && name.find('/', 10) != std::string::npos) ++library_files;
    }
    asked_choice choice;
    choice.chosen = {first.name};
    install_run run;
    ASSERT_EQ(install_run_begin(&run, folder.c_str(), ask_choice, &choice), 0) << error_text;
    EXPECT_EQ(choice.asked, library_files) << "each library file is asked about once, at begin";
    choice.chosen.clear(); // too late: the run planned its entries
    EXPECT_EQ(install_run_all(&run), 0) << error_text;
    install_run_end(&run);
    EXPECT_EQ(choice.asked, library_files) << "the steps asked again";
    EXPECT_TRUE(test_support::path_exists(folder + "libraries/" + first.name)) << "the choice made at begin holds";
}

// Two runs at once in one process, each into its own folder: each holds its
// own folder and lock, steps in turn with the other, and its end lets go of
// its folder only.
TEST_F(Run, TwoRunsAtOnceEachOwnTheirFolder)
{
    std::string a = sample(dir, "0022", "a"), b = sample(dir, "0018", "b");
    std::string a_alone = sample(dir, "0022", "a-alone"), b_alone = sample(dir, "0018", "b-alone");
    ASSERT_EQ(install(a_alone, every_library), 0) << error_text;
    ASSERT_EQ(install(b_alone, every_library), 0) << error_text;
    install_run one, two, third;
    ASSERT_EQ(install_run_begin(&one, a.c_str(), every_library, nullptr), 0) << error_text;
    ASSERT_EQ(install_run_begin(&two, b.c_str(), every_library, nullptr), 0) << error_text;
    EXPECT_EQ(install_run_begin(&third, a.c_str(), every_library, nullptr), -1) << "a second run into a";
    EXPECT_STREQ(error_text, "Another installation is working on this folder.");
    install_run_end(&third);
    int r1 = 1, r2 = 1;
    while (r1 == 1 || r2 == 1) {
        if (r1 == 1) r1 = install_run_step(&one);
        if (r2 == 1) r2 = install_run_step(&two);
    }
    EXPECT_EQ(r1, 0) << error_text;
    EXPECT_EQ(r2, 0) << error_text;
    install_run_end(&two);
    EXPECT_EQ(install_run_begin(&third, a.c_str(), every_library, nullptr), -1) << "b's end let go of a";
    install_run_end(&third);
    install_run_end(&one);
    for (const std::string &f : {a, b, a_alone, b_alone}) ASSERT_TRUE(test_support::remove_tree(f + ".corvexa"));
    // The jar's members carry the time they were added: compared by content.
    EXPECT_TRUE(same_members(a_alone + "lib/pde.jar", a + "lib/pde.jar"));
    EXPECT_TRUE(same_members(b_alone + "lib/pde.jar", b + "lib/pde.jar"));
    for (const std::string &f : {a, b, a_alone, b_alone})
        ASSERT_EQ(rename((f + "lib/pde.jar").c_str(), (f.substr(0, f.size() - 1) + ".jar").c_str()), 0);
    EXPECT_EQ("", tree_difference(a_alone, a));
    EXPECT_EQ("", tree_difference(b_alone, b));
}

// What each step did, as the step says it: its entry, its kind, its target
// below the folder and the jar member.
struct done_case {
    const char *entry;
    int kind;
    const char *target;
    const char *member;
};

TEST_F(Run, EachStepSaysWhatItDid)
{
    const done_case cases[] = {
        {"mirubo.exe", entry_write, "hardware/tools/avr/bin/mirubo.exe", ""},
        {"0022/boards.txt", entry_merge, "hardware/mirubo/boards.txt", ""},
        {"0018/boards.txt", entry_skip, "", ""},
        {"0022/WINDOWS/processing/app/Base$10.class", entry_patch, "lib/pde.jar", "processing/app/Base$10.class"},
        {"0022/keywords.txt", entry_write, "lib/keywords.txt", ""},
        {"0022/Serial.java", entry_write, "src/Serial.java", ""},
        {"cores/mirubo/WString.h", entry_write, "hardware/mirubo/cores/mirubo/WString.h", ""},
    };
    std::string folder = sample(dir, "0022");
    install_run run;
    ASSERT_EQ(install_run_begin(&run, folder.c_str(), no_library, nullptr), 0) << error_text;
    EXPECT_EQ(run.done.entry, -1) << "nothing done before the first step";
    std::map<int, const done_case *> wanted;
    for (const done_case &c : cases) {
        int index = find_payload_entry(c.entry);
        ASSERT_GE(index, 0) << c.entry;
        wanted[index] = &c;
    }
    int result = 1;
    while (result == 1) {
        int entry = run.next_entry;
        result = install_run_step(&run);
        ASSERT_GE(result, 0) << error_text;
        ASSERT_EQ(run.done.entry, entry);
        auto c = wanted.find(entry);
        if (c == wanted.end()) continue;
        EXPECT_EQ(run.done.kind, c->second->kind) << c->second->entry;
        EXPECT_STREQ(run.done.target, c->second->target) << c->second->entry;
        EXPECT_STREQ(run.done.member, c->second->member) << c->second->entry;
    }
    install_run_end(&run);
    EXPECT_EQ(run.done.entry, payload_count - 1) << "what the run did stays readable after its end";
}

// ---- The check before the first write --------------------------------------

struct preflight_case {
    const char *name;
    const char *release;
    // Puts the obstacle into the folder (ending in '/'); `outside` is a
    // folder outside it for links to point into.
    std::function<void(const std::string &folder, const std::string &outside)> plant;
    const char *message;  // with "@" for the folder's path
    int av;               // -1: the entry that finds no room decides
    bool full_volume;     // the folder lies on a volume too small for the run
};

void make_link(const std::string &folder, const std::string &outside, const std::string &rel)
{
    std::string inside = folder + rel, away = outside + "/" + rel;
    ASSERT_TRUE(test_support::make_dirs(away.substr(0, away.rfind('/'))));
    if (test_support::path_exists(inside)) ASSERT_EQ(rename(inside.c_str(), away.c_str()), 0) << inside;
    else ASSERT_TRUE(test_support::write_file(away, "theirs\n"));
    ASSERT_EQ(symlink(away.c_str(), inside.c_str()), 0) << inside;
}

const preflight_case preflight_cases[] = {
    {"LinkAtLibraries", "0022",
     [](const std::string &f, const std::string &o) { make_link(f, o, "libraries"); },
     "\"libraries/\" is a link; it was left alone.", 0, false},
    {"LinkAtTheTool", "0018",
     [](const std::string &f, const std::string &o) { make_link(f, o, "hardware/tools/avr/bin/mirubo.exe"); },
     "\"hardware/tools/avr/bin/mirubo.exe\" is a link; it was left alone.", 1, false},
    {"ReadOnlyJar", "0021",
     [](const std::string &f, const std::string &) { ASSERT_EQ(chmod((f + "lib/pde.jar").c_str(), 0444), 0); },
     "Unable to write changes to \"lib/pde.jar\", replacing object \"processing/app/Base$4.class\".", 1, false},
    {"FifoAtBoards", "0022",
     [](const std::string &f, const std::string &) {
         ASSERT_TRUE(test_support::make_dirs(f + "hardware/mirubo"));
         ASSERT_EQ(mkfifo((f + "hardware/mirubo/boards.txt").c_str(), 0644), 0);
     },
     "\"hardware/mirubo/boards.txt\" is not a regular file or folder; it was left alone.", 0, false},
    {"FolderAtTheTool", "0022",
     [](const std::string &f, const std::string &) {
         ASSERT_TRUE(test_support::make_dirs(f + "hardware/tools/avr/bin/mirubo.exe"));
     },
     "Unable to write file \"hardware/tools/avr/bin/mirubo.exe\".", 1, false},
    {"FileAtTheCores", "0018",
     [](const std::string &f, const std::string &) {
         ASSERT_TRUE(test_support::make_dirs(f + "hardware/mirubo"));
         ASSERT_TRUE(test_support::write_file(f + "hardware/mirubo/cores", "a file\n"));
     },
     "Unable to create directory \"@hardware/mirubo/cores/\".", 0, false},
    {"ReadOnlyKeywords", "0022",
     [](const std::string &f, const std::string &) { ASSERT_EQ(chmod((f + "lib/keywords.txt").c_str(), 0444), 0); },
     "Unable to write file \"lib/keywords.txt\".", 0, false},
    // Obstacles below levels the entries before have just passed (the check
    // looks at a level shared with the target before only once).
    {"LinkBelowLevelsCheckedJustBefore", "0022",
     [](const std::string &f, const std::string &o) {
         ASSERT_TRUE(test_support::make_dirs(f + "libraries/IRremote/examples"));
         make_link(f, o, "libraries/IRremote/examples/IRrelay");
     },
     "\"libraries/IRremote/examples/IRrelay/\" is a link; it was left alone.", 0, false},
    {"FileBelowLevelsCheckedJustBefore", "0022",
     [](const std::string &f, const std::string &) {
         ASSERT_TRUE(test_support::make_dirs(f + "libraries/IRremote/examples"));
         ASSERT_TRUE(test_support::write_file(f + "libraries/IRremote/examples/IRrelay", "a file\n"));
     },
     "Unable to create directory \"@libraries/IRremote/examples/IRrelay/\".", 0, false},
    {"FullVolume", "0022", nullptr, "Error while writing to file \"", -1, true},
};

void PrintTo(const preflight_case &c, std::ostream *os) { *os << c.name; }

class Preflight : public with_scratch_dir<::testing::TestWithParam<preflight_case>> {
protected:
    void TearDown() override
    {
        if (!mounted.empty()) umount(mounted.c_str());
        with_scratch_dir::TearDown();
    }
    std::string mounted;
};

// What the entries alone (no check before) do in the same folder: the
// message of the first that fails, and its hint.
std::string entries_alone(const std::string &folder, int *failing, int *hint)
{
    *failing = -1;
    EXPECT_EQ(recognise_folder(folder.c_str()), 1);
    for (int i = 0; i < payload_count; ++i)
        if (install_entry(folder.c_str(), i, every_library_old) != 0) {
            *failing = i;
            *hint = av_hint;
            return error_text;
        }
    return "";
}

TEST_P(Preflight, FailsBeforeTheFirstWrite)
{
    const preflight_case &c = GetParam();
    std::string root = dir;
    if (c.full_volume) {
        if (geteuid() != 0) GTEST_SKIP() << "a small volume of its own needs root to mount a tmpfs";
        root = dir + "/small";
        ASSERT_TRUE(test_support::make_dirs(root));
        // The sample takes about 1.2 MB; the run needs several more.
        if (mount("tmpfs", root.c_str(), "tmpfs", 0, "size=3m") != 0)
            GTEST_SKIP() << "this system lets no tmpfs be mounted here (" << strerror(errno) << ")";
        mounted = root;
    }
    std::string folder = sample(root, c.release);
    std::string outside = dir + "/outside";
    ASSERT_TRUE(test_support::make_dirs(outside));
    if (c.plant) c.plant(folder, outside);
    if (HasFatalFailure()) return;
    std::string before = dir + "/before";
    ASSERT_TRUE(copy_exactly(folder, before));
    auto outside_before = test_support::tree_files(outside);

    install_run run;
    ASSERT_EQ(install_run_begin(&run, folder.c_str(), every_library, nullptr), -1) << "the run began";
    std::string message = error_text;
    std::string advice = install_run_advice(&run);
    EXPECT_EQ(run.next_entry, 0) << "no entry was done";
    if (c.av >= 0) {
        EXPECT_EQ(run.av_hint, c.av);
    }
    install_run_end(&run);
    std::string wanted = replace_all(c.message, "@", folder);
    if (c.full_volume) {
        EXPECT_EQ(message.rfind(wanted, 0), 0u) << message;
        EXPECT_NE(message.find("bytes free"), std::string::npos) << message;
    } else {
        EXPECT_EQ(wanted, message);
    }
    EXPECT_EQ(advice.rfind(message + "\n\n", 0), 0u) << advice;
    EXPECT_EQ("", tree_difference(before, folder)) << "the folder changed";
    EXPECT_TRUE(snapshot(before) == snapshot(folder)) << "a name, kind or access changed";
    EXPECT_EQ(outside_before, test_support::tree_files(outside)) << "a file outside the folder changed";

    // The entries alone fail later, on the same message, after writing.
    if (!c.full_volume) {
        int failing = -1, hint = -1;
        EXPECT_EQ(wanted, entries_alone(folder, &failing, &hint));
        EXPECT_EQ(c.av, hint);
        EXPECT_EQ(run.failed_entry, failing) << "the check names the entry that would fail";
        if (failing > 0) {
            EXPECT_NE("", tree_difference(before, folder)) << "the entries alone wrote nothing";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Preflight, ::testing::ValuesIn(preflight_cases),
                         [](const ::testing::TestParamInfo<preflight_case> &info) { return std::string(info.param.name); });

// ---- Between two steps -------------------------------------------------------

// The owner of the folder changes it after the check before the first write,
// just before the first step that goes below `level`: that step (or, with
// `later`, the one after it) meets what was put there. Nothing outside
// changes; `message` ("@" for the folder), when set, is the step's refusal.
// With `undo`, the run goes on to its end unless `message` is set, every
// file a step wrote after the change is at its target with the entry's
// bytes, and a restore afterwards leaves `theirs` (below the folder, what
// the owner put there) as the owner left it, or, when null, the folder as
// it was before the run.
struct between_case {
    const char *name;
    const char *level;  // below the folder: the first step whose target starts so
    bool later;         // the change comes one step after that one
    std::function<void(const std::string &folder, const std::string &outside)> change;
    const char *message;
    bool undo = false;
    const char *theirs = nullptr;
};

// `rel` (a folder of the sample) moved outside, a link to it in its place.
void link_away(const std::string &folder, const std::string &outside, const std::string &rel)
{
    std::string inside = folder + rel, away = outside + "/moved";
    ASSERT_EQ(rename(inside.c_str(), away.c_str()), 0) << inside;
    ASSERT_EQ(symlink(away.c_str(), inside.c_str()), 0) << inside;
}

const between_case between_cases[] = {
    // A level that is there but that no step has opened yet.
    {"LinkAtALevelNotYetHeld", "hardware/tools/avr/bin/", false,
     [](const std::string &f, const std::string &o) { link_away(f, o, "hardware/tools/avr/bin"); },
     "\"hardware/tools/avr/bin/\" is a link; it was left alone."},
    {"FileAtALevelNotYetHeld", "hardware/tools/avr/bin/", false,
     [](const std::string &f, const std::string &o) {
         ASSERT_EQ(rename((f + "hardware/tools/avr/bin").c_str(), (o + "/moved").c_str()), 0);
         ASSERT_TRUE(test_support::write_file(f + "hardware/tools/avr/bin", "a file\n"));
     },
     "Unable to create directory \"@hardware/tools/avr/bin/\"."},
    // A level that was not there at the check: made by its owner meanwhile.
    {"LinkAtALevelStillToMake", "hardware/mirubo/cores/", false,
     [](const std::string &f, const std::string &o) {
         ASSERT_TRUE(test_support::make_dirs(f + "hardware/mirubo"));
         ASSERT_TRUE(test_support::make_dirs(o + "/moved"));
         ASSERT_EQ(symlink((o + "/moved").c_str(), (f + "hardware/mirubo/cores").c_str()), 0);
     },
     "\"hardware/mirubo/cores/\" is a link; it was left alone."},
    {"FileAtALevelStillToMake", "hardware/mirubo/cores/", false,
     [](const std::string &f, const std::string &) {
         ASSERT_TRUE(test_support::make_dirs(f + "hardware/mirubo"));
         ASSERT_TRUE(test_support::write_file(f + "hardware/mirubo/cores", "a file\n"));
     },
     "Unable to create directory \"@hardware/mirubo/cores/\"."},
    {"LinkBelowALevelStillToMake", "hardware/mirubo/cores/", false,
     [](const std::string &f, const std::string &o) {
         ASSERT_TRUE(test_support::make_dirs(f + "hardware/mirubo/cores"));
         ASSERT_TRUE(test_support::make_dirs(o + "/moved"));
         ASSERT_EQ(symlink((o + "/moved").c_str(), (f + "hardware/mirubo/cores/mirubo").c_str()), 0);
     },
     "\"hardware/mirubo/cores/mirubo/\" is a link; it was left alone."},
    // The file itself, below levels the run holds.
    {"LinkAtTheTarget", "lib/keywords.txt", false,
     [](const std::string &f, const std::string &o) {
         ASSERT_TRUE(test_support::write_file(o + "/moved", "theirs\n"));
         ASSERT_EQ(unlink((f + "lib/keywords.txt").c_str()), 0);
         ASSERT_EQ(symlink((o + "/moved").c_str(), (f + "lib/keywords.txt").c_str()), 0);
     },
     "\"lib/keywords.txt\" is a link; it was left alone."},
    {"FifoAtTheTarget", "lib/keywords.txt", false,
     [](const std::string &f, const std::string &) {
         ASSERT_EQ(unlink((f + "lib/keywords.txt").c_str()), 0);
         ASSERT_EQ(mkfifo((f + "lib/keywords.txt").c_str(), 0644), 0);
     },
     "\"lib/keywords.txt\" is not a regular file or folder; it was left alone."},
    // A level the run made and holds, swapped for a link: the steps go on
    // in the folder held, never through the link.
    {"LinkAtALevelHeld", "hardware/mirubo/cores/mirubo/", true,
     [](const std::string &f, const std::string &o) { link_away(f, o, "hardware/mirubo/cores/mirubo"); }, nullptr},
    // The same level moved out and something else, or nothing, put at its
    // name: the steps go on in what is at the name now, walked to as a level
    // not yet held, and the record claims no folder of the owner's.
    {"FolderAtALevelHeld", "hardware/mirubo/cores/mirubo/", true,
     [](const std::string &f, const std::string &o) {
         ASSERT_EQ(rename((f + "hardware/mirubo/cores/mirubo").c_str(), (o + "/moved").c_str()), 0);
         ASSERT_TRUE(test_support::make_dirs(f + "hardware/mirubo/cores/mirubo"));
     },
     nullptr, true, "hardware/mirubo/cores/mirubo"},
    {"FolderOfTheirsAtALevelHeld", "hardware/mirubo/cores/mirubo/", true,
     [](const std::string &f, const std::string &o) {
         std::string level = f + "hardware/mirubo/cores/mirubo";
         ASSERT_EQ(rename(level.c_str(), (o + "/moved").c_str()), 0);
         ASSERT_TRUE(test_support::make_dirs(level + "/sub"));
         ASSERT_TRUE(test_support::write_file(level + "/sub/notes.txt", "theirs\n"));
         // At the name of a file still to be written there: replaced, and
         // kept as the original.
         ASSERT_TRUE(test_support::write_file(level + "/wiring.h", "their wiring.h\n"));
     },
     nullptr, true, "hardware/mirubo/cores/mirubo"},
    // A folder that was there before the run (the jar's), after the jar's
    // first patch: their own jar in it is what the next patches change, and
    // what the restore puts back.
    {"FolderOfTheirsAtTheJarsLevel", "lib/pde.jar", true,
     [](const std::string &f, const std::string &o) {
         ASSERT_EQ(rename((f + "lib").c_str(), (o + "/moved").c_str()), 0);
         ASSERT_TRUE(test_support::make_dirs(f + "lib"));
         ASSERT_TRUE(test_support::write_file(f + "lib/pde.jar", test_support::read_file(o + "/moved/pde.jar")));
     },
     nullptr, true, "lib"},
    {"FileAtALevelHeld", "hardware/mirubo/cores/mirubo/", true,
     [](const std::string &f, const std::string &o) {
         ASSERT_EQ(rename((f + "hardware/mirubo/cores/mirubo").c_str(), (o + "/moved").c_str()), 0);
         ASSERT_TRUE(test_support::write_file(f + "hardware/mirubo/cores/mirubo", "a file\n"));
     },
     "Unable to create directory \"@hardware/mirubo/cores/mirubo/\".", true, "hardware/mirubo/cores/mirubo"},
    {"GoneAtALevelHeld", "hardware/mirubo/cores/mirubo/", true,
     [](const std::string &f, const std::string &o) {
         ASSERT_EQ(rename((f + "hardware/mirubo/cores/mirubo").c_str(), (o + "/moved").c_str()), 0);
     },
     nullptr, true, nullptr},
};

// What is at `path` with all below it: a folder's snapshot, a file's bytes.
std::map<std::string, std::string> as_found(const std::string &path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return {{"", "nothing"}};
    if (!S_ISDIR(st.st_mode)) return {{"", "file " + test_support::read_file(path)}};
    return snapshot(path);
}

void PrintTo(const between_case &c, std::ostream *os) { *os << c.name; }

class BetweenSteps : public with_scratch_dir<::testing::TestWithParam<between_case>> {};

TEST_P(BetweenSteps, NothingOutsideAndTheStepSaysWhy)
{
    const between_case &c = GetParam();
    std::string folder = sample(dir, "0022");
    std::string outside = dir + "/outside";
    ASSERT_TRUE(test_support::make_dirs(outside));
    ASSERT_TRUE(test_support::write_file(outside + "/kept.txt", "theirs\n"));

    std::string before = dir + "/before";
    if (c.undo) {
        ASSERT_TRUE(copy_exactly(folder, before));
    }
    install_run run;
    ASSERT_EQ(install_run_begin(&run, folder.c_str(), every_library, nullptr), 0) << error_text;
    std::string level = folder + c.level;
    int first = -1;
    for (int i = 0; i < payload_count && first < 0; ++i) {
        const entry_plan *plan = install_run_plan(&run, i);
        if (plan->kind != entry_skip && strncmp(plan->target, level.c_str(), level.size()) == 0) first = i;
    }
    ASSERT_GE(first, 0) << "no entry goes below " << c.level;
    int result = 1;
    while (result == 1 && run.next_entry < first + (c.later ? 1 : 0)) result = install_run_step(&run);
    ASSERT_EQ(result, 1) << error_text;
    c.change(folder, outside);
    if (HasFatalFailure()) {
        install_run_end(&run);
        return;
    }
    auto outside_before = snapshot(outside);
    auto theirs_before = c.theirs ? as_found(folder + c.theirs) : std::map<std::string, std::string>{};
    int changed_at = run.next_entry;
    std::vector<std::pair<std::string, int>> written;
    bool theirs_a_folder = c.theirs && theirs_before[""].find("|d|") != std::string::npos;
    do {
        result = install_run_step(&run);
        if (result >= 0 && run.done.kind == entry_write)
            written.emplace_back(folder + run.done.target, run.done.entry);
        // A run killed from here on leaves a record that claims no folder
        // of the owner's as one it made.
        if (run.next_entry == changed_at + 1 && theirs_a_folder) {
            std::string manifest = test_support::read_file(folder + ".corvexa/backup/manifest.txt");
            EXPECT_EQ(manifest.find(std::string("folder - - - - ") + c.level + "\n"), std::string::npos) << manifest;
        }
    } while (result == 1);
    std::string message = error_text;
    install_run_end(&run);
    EXPECT_TRUE(outside_before == snapshot(outside)) << "a file outside the folder changed";
    if (c.message) {
        EXPECT_EQ(result, -1) << "the step went through";
        EXPECT_EQ(replace_all(c.message, "@", folder), message);
        EXPECT_EQ(run.failed_entry, changed_at) << "the step that met it refused it";
    }
    if (!c.undo) return;
    if (!c.message) {
        EXPECT_EQ(result, 0) << message;
        EXPECT_FALSE(written.empty());
    }
    // What the steps said they wrote is where they said.
    for (const auto &w : written) {
        std::string bytes((const char *)payload_data[w.second], payload_sizes[w.second]);
        EXPECT_EQ(test_support::read_file(w.first), bytes) << w.first;
    }
    install_restore_report report;
    EXPECT_EQ(install_restore(folder.c_str(), &report), 0) << error_text;
    EXPECT_TRUE(outside_before == snapshot(outside)) << "the restore changed a file outside the folder";
    if (c.theirs) {
        EXPECT_TRUE(theirs_before == as_found(folder + c.theirs)) << "the restore changed what the owner put there\n"
                                                                 << report.text;
    } else {
        EXPECT_EQ("", tree_difference(before, folder)) << report.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BetweenSteps, ::testing::ValuesIn(between_cases),
                         [](const ::testing::TestParamInfo<between_case> &info) { return std::string(info.param.name); });

// A file the run replaces, held by another program (a lock the stand-in
// counts as held, taken here by an open of our own), or read-only, or the
// folder held by another installation: the run fails before the first
// write, with the kind of problem and the file named, so the advice fits;
// once the holder lets go, the same run begins.
struct kind_case {
    const char *name;
    const char *path;   // below the folder
    int kind;
    const char *advice;  // what the advice starts with
};

const kind_case kind_cases[] = {
    {"JarHeld", "lib/pde.jar", failure_in_use, "Close the Arduino IDE (it holds \"lib/pde.jar\"), then press Retry.\n"},
    {"KeywordsHeld", "lib/keywords.txt", failure_in_use,
     "Close the Arduino IDE (it holds \"lib/keywords.txt\"), then press Retry.\n"},
    {"JarReadOnly", "lib/pde.jar", failure_read_only, "Unable to write changes to \"lib/pde.jar\""},
    {"AnotherInstallation", "", failure_locked,
     "Another installation is working on this folder.\n\nWait until the other installation has finished, then "
     "press Retry.\n"},
};

void PrintTo(const kind_case &c, std::ostream *os) { *os << c.name; }

class FailureKind : public with_scratch_dir<::testing::TestWithParam<kind_case>> {};

TEST_P(FailureKind, FoundBeforeTheFirstWriteAndNamed)
{
    const kind_case &c = GetParam();
    std::string folder = sample(dir, "0022");
    int held = -1;
    if (c.kind == failure_read_only) {
        ASSERT_EQ(0, chmod((folder + c.path).c_str(), 0444));
    } else {
        // Another installation locks the folder itself.
        held = c.kind == failure_locked ? open(folder.c_str(), O_RDONLY | O_DIRECTORY)
                                        : open((folder + c.path).c_str(), O_RDWR);
        ASSERT_GE(held, 0);
        ASSERT_EQ(0, flock(held, c.kind == failure_locked ? LOCK_EX : LOCK_SH));
    }
    auto before = test_support::tree_files(folder);
    install_run run;
    EXPECT_EQ(-1, install_run_begin(&run, folder.c_str(), nullptr, nullptr));
    EXPECT_EQ(c.kind, run.failure_kind) << error_text;
    std::string advice = install_run_advice_for(&run, "press Retry");
    EXPECT_EQ(0u, advice.find(c.advice)) << advice;
    if (c.kind == failure_read_only)
        EXPECT_NE(std::string::npos, advice.find("\"lib/pde.jar\" is read-only.")) << advice;
    else
        EXPECT_EQ(std::string::npos, advice.find("administrator")) << "no rights advice for a file in use:\n" << advice;
    install_run_end(&run);
    EXPECT_EQ(before, test_support::tree_files(folder)) << "nothing was written";
    // Let go, and the same folder installs.
    if (held >= 0) close(held);
    else chmod((folder + c.path).c_str(), 0644);
    ASSERT_EQ(0, install_run_begin(&run, folder.c_str(), nullptr, nullptr)) << error_text;
    EXPECT_EQ(0, install_run_all(&run)) << error_text;
    install_run_end(&run);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailureKind, ::testing::ValuesIn(kind_cases),
                         [](const ::testing::TestParamInfo<kind_case> &i) { return std::string(i.param.name); });

// A folder so deep that a path of the run's would be too long: refused
// before anything else, as such, naming its length and the most the run
// allows (for its release and libraries once it is recognised; before that,
// the most any release allows, which recognition can still tell). A folder
// at that most installs whole.
TEST_F(Run, FolderTooDeepForTheRunIsRefusedAsSuch)
{
    const int most = install_folder_length_max("0022", every_library, nullptr);
    const int any = install_folder_length_max(nullptr, nullptr, nullptr);
    ASSERT_GT(any, most) << "without libraries a deeper folder fits";
    ASSERT_LE(any, recognition_folder_length_max());
    std::string base = dir + "/";
    ASSERT_GT((size_t)most, base.size() + 2);
    auto folder_of = [&](size_t length) { return base + std::string(length - base.size() - 1, 'd') + "/"; };

    std::string at_most = folder_of((size_t)most);
    ASSERT_EQ(make_sample_ide(at_most.c_str(), "0022"), 0) << sample_ide_error();
    EXPECT_EQ(install(at_most, every_library), 0) << error_text;
    ASSERT_TRUE(test_support::remove_tree(at_most));

    struct { size_t length; int limit; } cases[] = {
        {(size_t)most + 1, most}, {(size_t)any, most}, {(size_t)any + 1, any},
        {237, any}, // the deepest that recognition still tells
        {250, any}, // too deep for recognition too
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " characters");
        std::string folder = folder_of(c.length);
        ASSERT_EQ(folder.size(), c.length);
        ASSERT_EQ(make_sample_ide(folder.c_str(), "0022"), 0) << sample_ide_error();
        std::string before = dir + "/before";
        ASSERT_TRUE(copy_exactly(folder, before));
        install_run run;
        EXPECT_EQ(install_run_begin(&run, folder.c_str(), every_library, nullptr), -1);
        std::string message = error_text;
        EXPECT_EQ(run.failed_entry, -1) << "no entry is to blame";
        install_run_end(&run);
        EXPECT_EQ("The folder's path is too long for this installation (" + std::to_string(c.length) +
                      " characters; at most " + std::to_string(c.limit) + ").",
                  message);
        EXPECT_EQ("", tree_difference(before, folder));
        ASSERT_TRUE(test_support::remove_tree(folder));
        ASSERT_TRUE(test_support::remove_tree(before));
    }
}

// The empty folder is the current one (the folder page's "[All Drives]"
// with nothing chosen gives it): the run installs there, relative to it.
TEST_F(Run, TheEmptyFolderIsTheCurrentOne)
{
    std::string folder = sample(dir, "0022");
    std::string before = dir + "/before";
    ASSERT_TRUE(copy_exactly(folder, before));
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    int result = install("", every_library);
    std::string message = error_text;
    ASSERT_EQ(chdir(cwd), 0);
    EXPECT_EQ(result, 0) << message;
    EXPECT_TRUE(test_support::path_exists(folder + "hardware/mirubo/boards.txt"));
    EXPECT_TRUE(same_members(folder + "lib/pde.jar", folder + "lib/pde.jar"));
    EXPECT_EQ(0, test_support::run_shell("unzip -tqq " + test_support::shell_quote(folder + "lib/pde.jar") +
                                         " >/dev/null 2>&1"));
    EXPECT_NE("", tree_difference(before, folder)) << "nothing was installed";
    EXPECT_TRUE(test_support::path_exists(folder + ".corvexa/backup/manifest.txt")) << "no record in the folder";
}

// ---- Restore ----------------------------------------------------------------

enum restore_kind {
    one_install,
    two_installs,
    failed_run,
    stopped_half_way,  // the process ended in the middle of the run
    edited_after,
    edited_replaced,
    restore_interrupted
};

struct restore_case {
    const char *name;
    const char *release;
    restore_kind kind;
};

const restore_case restore_cases[] = {
    {"After0018", "0018", one_install},
    {"After0021", "0021", one_install},
    {"After0022", "0022", one_install},
    {"AfterTwoInstalls", "0022", two_installs},
    {"AfterAFailedRun", "0021", failed_run},
    {"AfterARunStoppedHalfWay", "0018", stopped_half_way},
    {"EditedCreatedFileKept", "0022", edited_after},
    {"EditedReplacedFileKept", "0018", edited_replaced},
    {"InterruptedRestoreRunAgain", "0022", restore_interrupted},
};

void PrintTo(const restore_case &c, std::ostream *os) { *os << c.name; }

class Restore : public with_scratch_dir<::testing::TestWithParam<restore_case>> {};

TEST_P(Restore, PutsTheFolderBack)
{
    const restore_case &c = GetParam();
    std::string folder = sample(dir, c.release);
    std::string before = dir + "/before";
    ASSERT_TRUE(copy_exactly(folder, before));
    std::string edited;

    switch (c.kind) {
    case two_installs:
        ASSERT_EQ(install(folder, no_library), 0) << error_text;
        ASSERT_EQ(install(folder, every_library), 0) << error_text;
        break;
    case failed_run: {
        // Something in the way that appears after the check: a folder where
        // lib/keywords.txt goes, the user's file moved aside meanwhile.
        install_run run;
        ASSERT_EQ(install_run_begin(&run, folder.c_str(), every_library, nullptr), 0) << error_text;
        std::string keywords = folder + "lib/keywords.txt", aside = dir + "/keywords.txt";
        ASSERT_EQ(rename(keywords.c_str(), aside.c_str()), 0);
        ASSERT_EQ(mkdir(keywords.c_str(), 0755), 0);
        EXPECT_EQ(install_run_all(&run), -1);
        EXPECT_STREQ(error_text, "Unable to write file \"lib/keywords.txt\".");
        EXPECT_GT(run.next_entry, 10) << "files were written before the failure";
        install_run_end(&run);
        ASSERT_EQ(rmdir(keywords.c_str()), 0);
        ASSERT_EQ(rename(aside.c_str(), keywords.c_str()), 0);
        break;
    }
    case stopped_half_way: {
        // No end to the run: the record is as the last change left it.
        install_run run;
        ASSERT_EQ(install_run_begin(&run, folder.c_str(), every_library, nullptr), 0) << error_text;
        for (int i = 0; i < 320; ++i) ASSERT_EQ(install_run_step(&run), 1) << error_text;
        install_run_end(&run);
        break;
    }
    default:
        ASSERT_EQ(install(folder, every_library), 0) << error_text;
        break;
    }
    EXPECT_EQ(recognise_folder(folder.c_str()), 1) << "the record does not disturb recognition";
    EXPECT_STREQ(version_prefix(), c.release);
    EXPECT_NE("", tree_difference(before, folder)) << "the install changed nothing";

    if (c.kind == edited_after) edited = "hardware/tools/avr/bin/mirubo.exe";
    if (c.kind == edited_replaced) edited = "lib/keywords.txt";
    if (!edited.empty()) {
        ASSERT_TRUE(test_support::write_file(folder + edited, "the user's own text\n"));
    }

    install_restore_report report;
    if (c.kind == restore_interrupted) {
        // The jar's copy back fails half-way for want of room: the restore
        // stops, and runs again to the end.
        std::string outcome = with_file_size_limit(256 * 1024, [&] { return install_restore(folder.c_str(), &report); });
        EXPECT_EQ(outcome.rfind("-1|", 0), 0u) << outcome;
    }
    ASSERT_EQ(install_restore(folder.c_str(), &report), 0) << error_text;

    std::string difference = tree_difference(before, folder);
    if (edited.empty()) {
        EXPECT_EQ("", difference);
        EXPECT_TRUE(snapshot(before) == snapshot(folder)) << "a name, kind or access changed";
        EXPECT_EQ(report.kept, 0);
        EXPECT_NE(std::string(report.text).find("as it was before"), std::string::npos) << report.text;
        EXPECT_FALSE(test_support::path_exists(folder + ".corvexa"));
    } else {
        EXPECT_EQ(report.kept, 1);
        EXPECT_EQ(test_support::read_file(folder + edited), "the user's own text\n");
        EXPECT_NE(std::string(report.kept_names).find(edited), std::string::npos) << report.kept_names;
        EXPECT_NE(std::string(report.text).find(edited), std::string::npos) << report.text;
        // Only the edited file differs, and the backup keeps what it needs.
        size_t slash = edited.rfind('/');
        std::string edited_line = c.kind == edited_after
                                      ? "Only in " + folder + edited.substr(0, slash) + ": " + edited.substr(slash + 1) + "\n"
                                      : "Files " + before + "/" + edited + " and " + folder + edited + " differ\n";
        EXPECT_EQ("Only in " + folder + ": .corvexa\n" + edited_line, difference);
    }
    EXPECT_GT(report.restored + report.removed, 0);
    // Nothing left to do: a second restore finds no record, or only the kept file.
    install_restore_report again;
    int second = install_restore(folder.c_str(), &again);
    if (edited.empty()) EXPECT_EQ(second, -1);
    else EXPECT_EQ(again.kept, 1);
    EXPECT_EQ(difference, tree_difference(before, folder));
}

INSTANTIATE_TEST_SUITE_P(Table, Restore, ::testing::ValuesIn(restore_cases),
                         [](const ::testing::TestParamInfo<restore_case> &info) { return std::string(info.param.name); });

// A second install keeps the first install's originals: the record names
// each path once, and lib/keywords.txt's original is the sample's.
TEST_F(Run, SecondInstallKeepsTheFirstOriginals)
{
    std::string folder = sample(dir, "0022");
    std::string sample_keywords = test_support::read_file(folder + "lib/keywords.txt");
    ASSERT_EQ(install(folder, no_library), 0) << error_text;
    std::string first = test_support::read_file(folder + ".corvexa/backup/manifest.txt");
    ASSERT_EQ(install(folder, every_library), 0) << error_text;
    std::string second = test_support::read_file(folder + ".corvexa/backup/manifest.txt");
    EXPECT_GT(second.size(), first.size()) << "the libraries were added";
    size_t at = second.find(" lib/keywords.txt\n");
    ASSERT_NE(at, std::string::npos) << second;
    EXPECT_EQ(second.find(" lib/keywords.txt\n", at + 1), std::string::npos) << "named once";
    // Its original is the one the sample had, not the first install's.
    std::string line = second.substr(second.rfind('\n', at) + 1, at - second.rfind('\n', at) - 1);
    unsigned number = 0;
    ASSERT_EQ(sscanf(line.c_str(), "replaced %u", &number), 1) << line;
    EXPECT_EQ(test_support::read_file(folder + ".corvexa/backup/original-" + std::to_string(number)), sample_keywords);
}

// The backup follows the engine's rules: a link at .corvexa fails the run
// before anything is written, and nothing lands outside.
TEST_F(Run, LinkAtTheBackupRefused)
{
    std::string folder = sample(dir, "0022");
    std::string outside = dir + "/outside";
    ASSERT_TRUE(test_support::make_dirs(outside));
    ASSERT_EQ(symlink(outside.c_str(), (folder + ".corvexa").c_str()), 0);
    std::string before = dir + "/before";
    ASSERT_TRUE(copy_exactly(folder, before));
    install_run run;
    EXPECT_EQ(install_run_begin(&run, folder.c_str(), every_library, nullptr), -1);
    EXPECT_STREQ(error_text, "\".corvexa/\" is a link; it was left alone.");
    install_run_end(&run);
    EXPECT_EQ("", tree_difference(before, folder));
    EXPECT_TRUE(test_support::tree_files(outside).empty());
    install_restore_report report;
    EXPECT_EQ(install_restore(folder.c_str(), &report), -1);
    EXPECT_STREQ(error_text, "\".corvexa/\" is a link; it was left alone.");
}

// A run whose begin failed takes no step, whatever failed: the folder is
// left as it was and each step says the run has not begun.
TEST_F(Run, NoStepAfterABeginThatFailed)
{
    const struct {
        const char *what;
        std::function<void(const std::string &folder)> spoil;
    } cases[] = {
        {"not an IDE folder", [](const std::string &f) { ASSERT_EQ(unlink((f + "lib/pde.jar").c_str()), 0); }},
        {"a target in the way", [](const std::string &f) {
             ASSERT_TRUE(test_support::write_file_making_dirs(f + "hardware/mirubo/boards.txt/x", "a folder"));
         }},
    };
    for (const auto &c : cases) {
        std::string folder = sample(dir, "0022", c.what);
        c.spoil(folder);
        std::string before = dir + "/before";
        test_support::remove_tree(before);
        ASSERT_TRUE(copy_exactly(folder, before));
        install_run run;
        ASSERT_EQ(install_run_begin(&run, folder.c_str(), every_library, nullptr), -1) << c.what;
        EXPECT_EQ(install_run_step(&run), -1) << c.what;
        EXPECT_STREQ(error_text, "The install run has not begun.") << c.what;
        EXPECT_EQ(install_run_all(&run), -1) << c.what;
        install_run_end(&run);
        EXPECT_EQ("", tree_difference(before, folder)) << c.what;
    }
}

// ---- The record as outside input -------------------------------------------

// A manifest the folder's owner wrote: each is refused before anything is
// changed, with the message that says how to go on.
struct manifest_case {
    const char *name;
    // The crafted manifest, from the real one and the scratch folder.
    std::function<std::string(const std::string &real, const std::string &dir)> craft;
};

void PrintTo(const manifest_case &c, std::ostream *os) { *os << c.name; }

std::string with_line(const std::string &real, const std::string &line) { return real + line + "\n"; }

// A number no line of the real manifest gives an original: the count of
// its originals (they are numbered from 0).
std::string free_number(const std::string &real)
{
    int count = 0;
    for (const char *word : {"\nreplaced ", "\npatched ", "\ndeleted "})
        for (size_t at = real.find(word); at != std::string::npos; at = real.find(word, at + 1)) ++count;
    return std::to_string(count);
}

// The first "replaced" line's original number, size and cksum: "N S C".
std::string first_original(const std::string &real)
{
    size_t at = real.find("\nreplaced ");
    if (at == std::string::npos) return "0 1 1";
    std::string rest = real.substr(at + 10);
    size_t third = rest.find(' ', rest.find(' ', rest.find(' ') + 1) + 1);
    return rest.substr(0, third);
}

const manifest_case manifest_cases[] = {
    {"CarriageReturns", [](const std::string &real, const std::string &) { return replace_all(real, "\n", "\r\n"); }},
    {"TrailingBlank",
     [](const std::string &real, const std::string &) { return with_line(real, "created - - - - lib/keywords.txt "); }},
    {"BlankAtAComponentEnd",
     [](const std::string &real, const std::string &) { return with_line(real, "created - - - - lib /keywords.txt"); }},
    {"ParentComponent",
     [](const std::string &real, const std::string &) { return with_line(real, "folder - - - - lib/../../outside/"); }},
    {"ParentFile",
     [](const std::string &real, const std::string &) { return with_line(real, "created - - - - ../outside/victim"); }},
    {"AbsolutePath",
     [](const std::string &real, const std::string &dir) { return with_line(real, "created - - - - " + dir + "/outside/victim"); }},
    {"DrivePath", [](const std::string &real, const std::string &) { return with_line(real, "created - - - - C:/victim"); }},
    {"Backslash",
     [](const std::string &real, const std::string &) { return with_line(real, "created - - - - lib\\..\\..\\victim"); }},
    {"EmptyComponent",
     [](const std::string &real, const std::string &) { return with_line(real, "created - - - - lib//keywords.txt"); }},
    {"DotComponent",
     [](const std::string &real, const std::string &) { return with_line(real, "created - - - - ./lib/keywords.txt"); }},
    {"ControlCharacter",
     [](const std::string &real, const std::string &) { return with_line(real, "created - - - - lib/key\twords.txt"); }},
    {"EmptyPath", [](const std::string &real, const std::string &) { return with_line(real, "created - - - - "); }},
    {"EmptyLine", [](const std::string &real, const std::string &) { return with_line(real, ""); }},
    {"NumberOverflow",
     [](const std::string &real, const std::string &) {
         return with_line(real, "replaced " + free_number(real) + " 18446744073709551617 1 - lib/other.txt");
     }},
    {"CksumTooLarge",
     [](const std::string &real, const std::string &) {
         return with_line(real, "replaced " + free_number(real) + " 1 4294967296 - lib/other.txt");
     }},
    {"OriginalBeyondTheRecord",
     [](const std::string &real, const std::string &) { return with_line(real, "replaced 1000000 31 1 - lib/other.txt"); }},
    {"OriginalNamedTwice",
     [](const std::string &real, const std::string &) {
         return with_line(real, "replaced " + first_original(real) + " - lib/other.txt");
     }},
    {"LeadingZero",
     [](const std::string &real, const std::string &) {
         return with_line(real, "replaced " + free_number(real) + " 01 1 - lib/other.txt");
     }},
    {"NegativeNumber",
     [](const std::string &real, const std::string &) { return with_line(real, "replaced -1 1 1 - lib/other.txt"); }},
    {"TwoBlanks", [](const std::string &real, const std::string &) { return with_line(real, "created  - - - - lib/x.txt"); }},
    {"UnknownChange", [](const std::string &real, const std::string &) { return with_line(real, "moved - - - - lib/x.txt"); }},
    {"CreatedWithAnOriginal",
     [](const std::string &real, const std::string &) { return with_line(real, "created 0 1 1 - lib/x.txt"); }},
    {"ReplacedWithoutOne",
     [](const std::string &real, const std::string &) { return with_line(real, "replaced - - - - lib/x.txt"); }},
    {"FolderWithoutItsSlash",
     [](const std::string &real, const std::string &) { return with_line(real, "folder - - - - lib/newdir"); }},
    {"FileWithASlash", [](const std::string &real, const std::string &) { return with_line(real, "created - - - - lib/newdir/"); }},
    {"FolderWithAChecksum",
     [](const std::string &real, const std::string &) { return with_line(real, "folder - - - 1 lib/newdir/"); }},
    {"WrongHeading", [](const std::string &real, const std::string &) { return "corvexa backup 2\n" + real.substr(real.find('\n') + 1); }},
    {"NoFinalLineEnd", [](const std::string &real, const std::string &) { return real.substr(0, real.size() - 1); }},
    {"TooLarge",
     [](const std::string &real, const std::string &) {
         std::string text = real;
         for (int i = 0; text.size() <= (4u << 20); ++i) text += "created - - - - lib/many/" + std::to_string(i) + ".txt\n";
         return text;
     }},
};

class Manifest : public with_scratch_dir<::testing::TestWithParam<manifest_case>> {};

TEST_P(Manifest, DamagedIsRefusedAndNothingChanges)
{
    std::string folder = sample(dir, "0022");
    ASSERT_TRUE(test_support::make_dirs(dir + "/outside/dir"));
    ASSERT_TRUE(test_support::write_file(dir + "/outside/victim", "someone's file\n"));
    ASSERT_EQ(install(folder, every_library), 0) << error_text;
    std::string manifest = folder + ".corvexa/backup/manifest.txt";
    std::string real = test_support::read_file(manifest);
    ASSERT_FALSE(real.empty());
    ASSERT_TRUE(test_support::write_file(manifest, GetParam().craft(real, dir)));
    std::string installed = dir + "/installed";
    ASSERT_TRUE(copy_exactly(folder, installed));
    auto outside = snapshot(dir + "/outside");

    install_restore_report report;
    EXPECT_EQ(install_restore(folder.c_str(), &report), -1);
    EXPECT_NE(std::string(error_text).find("is damaged"), std::string::npos) << error_text;
    EXPECT_NE(std::string(error_text).find("Nothing was changed. To go on, move the folder \".corvexa/backup/\" aside"),
              std::string::npos)
        << error_text;
    EXPECT_EQ("", tree_difference(installed, folder)) << "the restore changed the folder";
    EXPECT_TRUE(snapshot(dir + "/outside") == outside) << "something outside changed";
    // An install over it is refused the same way, before any change.
    install_run run;
    EXPECT_EQ(install_run_begin(&run, folder.c_str(), every_library, nullptr), -1);
    EXPECT_NE(std::string(error_text).find("is damaged"), std::string::npos) << error_text;
    install_run_end(&run);
    EXPECT_EQ("", tree_difference(installed, folder)) << "the install changed the folder";
}

INSTANTIATE_TEST_SUITE_P(Table, Manifest, ::testing::ValuesIn(manifest_cases),
                         [](const ::testing::TestParamInfo<manifest_case> &info) { return std::string(info.param.name); });

// A record as large as the grammar lets an install write is read, and
// restored, as any other: the lines the owner may add are refused or kept,
// never followed outside.
TEST_F(Run, ALineThroughALinkRemovesNothingOutside)
{
    std::string folder = sample(dir, "0022");
    std::string outside = dir + "/outside/";
    ASSERT_TRUE(test_support::make_dirs(outside + "emptydir"));
    ASSERT_EQ(install(folder, every_library), 0) << error_text;
    ASSERT_EQ(symlink(outside.c_str(), (folder + "lnk").c_str()), 0);
    std::string manifest = folder + ".corvexa/backup/manifest.txt";
    ASSERT_TRUE(test_support::write_file(manifest, test_support::read_file(manifest) +
                                                       "folder - - - - lnk/emptydir/\n"
                                                       "created - - - - lnk/victim\n"));
    ASSERT_TRUE(test_support::write_file(outside + "victim", "someone's file\n"));
    install_restore_report report;
    ASSERT_EQ(install_restore(folder.c_str(), &report), 0) << error_text;
    EXPECT_TRUE(test_support::path_exists(outside + "emptydir")) << "a folder outside was removed";
    EXPECT_EQ(test_support::read_file(outside + "victim"), "someone's file\n");
    EXPECT_EQ(std::string(report.text).find("as it was before"), std::string::npos) << report.text;
    EXPECT_NE(std::string(report.kept_names).find("lnk/emptydir/"), std::string::npos) << report.kept_names;
    EXPECT_NE(std::string(report.kept_names).find("lnk/victim"), std::string::npos) << report.kept_names;
}

// ---- The user's files --------------------------------------------------------

// Files of the user's beside the ones the install replaces, named as a
// temporary might be: an install and a restore leave them, and the restore
// says "as it was" only because it is.
TEST_F(Run, TheUsersBackupsBesideOurFilesStay)
{
    std::string folder = sample(dir, "0022");
    const char *const names[] = {"lib/pde.jar.backup", "hardware/mirubo/boards.txt.backup", "lib/pde.jar.Ab12Cd",
                                 "lib/keywords.txt.corvexa-old", "lib/pde.jar.corvexa-1234567"};
    for (const char *name : names) ASSERT_TRUE(test_support::write_file_making_dirs(folder + name, "the user's\n"));
    std::string before = dir + "/before";
    ASSERT_TRUE(copy_exactly(folder, before));
    ASSERT_EQ(install(folder, every_library), 0) << error_text;
    for (const char *name : names) EXPECT_EQ(test_support::read_file(folder + name), "the user's\n") << name;
    ASSERT_EQ(install(folder, every_library), 0) << error_text; // again, over its own record
    install_restore_report report;
    ASSERT_EQ(install_restore(folder.c_str(), &report), 0) << error_text;
    EXPECT_EQ("", tree_difference(before, folder));
    EXPECT_NE(std::string(report.text).find("as it was before"), std::string::npos) << report.text;
}

// The kept original has the access of the file it keeps: one nobody else
// could read is no more readable in the backup.
TEST_F(Run, TheKeptOriginalHasItsFilesAccess)
{
    std::string folder = sample(dir, "0022");
    ASSERT_EQ(chmod((folder + "lib/keywords.txt").c_str(), 0600), 0);
    std::string sample_keywords = test_support::read_file(folder + "lib/keywords.txt");
    ASSERT_EQ(install(folder, no_library), 0) << error_text;
    std::string manifest = test_support::read_file(folder + ".corvexa/backup/manifest.txt");
    size_t at = manifest.find(" lib/keywords.txt\n");
    ASSERT_NE(at, std::string::npos) << manifest;
    std::string line = manifest.substr(manifest.rfind('\n', at) + 1, at - manifest.rfind('\n', at) - 1);
    unsigned number = 0;
    ASSERT_EQ(sscanf(line.c_str(), "replaced %u", &number), 1) << line;
    std::string kept = folder + ".corvexa/backup/original-" + std::to_string(number);
    struct stat st;
    ASSERT_EQ(stat(kept.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(test_support::read_file(kept), sample_keywords);
    install_restore_report report;
    ASSERT_EQ(install_restore(folder.c_str(), &report), 0) << error_text;
    ASSERT_EQ(stat((folder + "lib/keywords.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "restored with another access";
}

// An IDE copied with hard links (cp -al): installing into one copy and
// restoring it leave the other copy's bytes as they were.
TEST_F(Run, AHardLinkedCopyKeepsItsBytes)
{
    std::string folder = sample(dir, "0022");
    std::string other = dir + "/other";
    ASSERT_EQ(run_command({"cp", "-al", folder, other}).status, 0);
    std::string pristine = dir + "/pristine";
    ASSERT_TRUE(copy_exactly(folder, pristine));
    ASSERT_EQ(install(folder, every_library), 0) << error_text;
    EXPECT_EQ("", tree_difference(pristine, other)) << "the install changed the other copy";
    install_restore_report report;
    ASSERT_EQ(install_restore(folder.c_str(), &report), 0) << error_text;
    EXPECT_EQ("", tree_difference(pristine, other)) << "the restore changed the other copy";
    EXPECT_EQ("", tree_difference(pristine, folder));
}

// Install 0021, copy an 0022 over it, install again, restore: the folder is
// the 0022 it was before the second install, and recognised as such.
TEST_F(Run, AReinstallOverAnotherReleaseKeepsThatRelease)
{
    std::string folder = sample(dir, "0021", "ide");
    ASSERT_EQ(install(folder, no_library), 0) << error_text;
    std::string newer = sample(dir, "0022", "newer");
    ASSERT_EQ(run_command({"cp", "-a", newer + ".", folder}).status, 0);
    ASSERT_EQ(recognise_folder(folder.c_str()), 1);
    ASSERT_STREQ(version_prefix(), "0022");
    std::string before = dir + "/before";
    ASSERT_TRUE(copy_exactly(folder, before));
    ASSERT_EQ(install(folder, no_library), 0) << error_text;
    install_restore_report report;
    ASSERT_EQ(install_restore(folder.c_str(), &report), 0) << error_text;
    // The first install's record stays out of it: what differs is only the
    // files 0021's install made that 0022 has not.
    std::string difference = tree_difference(before, folder);
    EXPECT_EQ(difference.find("lib/pde.jar"), std::string::npos) << difference;
    EXPECT_EQ(difference.find("differ"), std::string::npos) << difference;
    EXPECT_EQ(recognise_folder(folder.c_str()), 1);
    EXPECT_STREQ(version_prefix(), "0022");
}

// What the restore cannot put back it names, and it says "as it was" only
// when every path is: a folder the install made that now holds a file of
// the user's, a file that is now a link.
TEST_F(Run, TheClaimIsMadeOnlyWhenTrue)
{
    std::string folder = sample(dir, "0022");
    ASSERT_EQ(install(folder, every_library), 0) << error_text;
    // A folder the install made, and a file of the user's in it.
    std::string manifest = test_support::read_file(folder + ".corvexa/backup/manifest.txt");
    size_t at = manifest.find("\nfolder ");
    ASSERT_NE(at, std::string::npos) << manifest;
    std::string made = manifest.substr(manifest.rfind(' ', manifest.find('\n', at + 1)) + 1,
                                       manifest.find('\n', at + 1) - manifest.rfind(' ', manifest.find('\n', at + 1)) - 1);
    ASSERT_TRUE(test_support::write_file(folder + made + "mine.txt", "the user's\n"));
    install_restore_report report;
    ASSERT_EQ(install_restore(folder.c_str(), &report), 0) << error_text;
    EXPECT_EQ(std::string(report.text).find("as it was before"), std::string::npos) << report.text;
    EXPECT_NE(std::string(report.kept_names).find(made), std::string::npos) << report.kept_names;
    EXPECT_EQ(test_support::read_file(folder + made + "mine.txt"), "the user's\n");
    EXPECT_TRUE(test_support::path_exists(folder + ".corvexa/backup/manifest.txt")) << "the record was dropped";
    // Once the user's file is gone, the restore finishes.
    ASSERT_EQ(unlink((folder + made + "mine.txt").c_str()), 0);
    ASSERT_EQ(install_restore(folder.c_str(), &report), 0) << error_text;
    EXPECT_NE(std::string(report.text).find("as it was before"), std::string::npos) << report.text;
    EXPECT_FALSE(test_support::path_exists(folder + ".corvexa"));
}

// A FIFO or a link where a recorded file is, at restore: kept and named, the
// record kept, nothing read or followed.
TEST_F(Run, SomethingElseAtARecordedPathIsNamed)
{
    for (const char *what : {"fifo", "link"}) {
        std::string folder = sample(dir, "0022", what);
        ASSERT_EQ(install(folder, every_library), 0) << error_text;
        std::string keywords = folder + "lib/keywords.txt";
        ASSERT_EQ(unlink(keywords.c_str()), 0);
        if (std::string(what) == "fifo") ASSERT_EQ(mkfifo(keywords.c_str(), 0644), 0);
        else ASSERT_EQ(symlink((dir + "/elsewhere").c_str(), keywords.c_str()), 0);
        install_restore_report report;
        ASSERT_EQ(install_restore(folder.c_str(), &report), 0) << error_text;
        EXPECT_EQ(std::string(report.text).find("as it was before"), std::string::npos) << what << report.text;
        EXPECT_NE(std::string(report.kept_names).find("lib/keywords.txt"), std::string::npos) << what;
        EXPECT_FALSE(test_support::path_exists(dir + "/elsewhere")) << what;
    }
}

// A FIFO at a file the install replaces is refused, never taken for
// "nothing there": the user's file is not recorded as the install's own.
TEST_F(Run, AFifoAtATargetIsNoNewFile)
{
    std::string folder = sample(dir, "0022");
    install_run run;
    ASSERT_EQ(install_run_begin(&run, folder.c_str(), every_library, nullptr), 0) << error_text;
    std::string keywords = folder + "lib/keywords.txt", aside = dir + "/keywords.txt";
    ASSERT_EQ(rename(keywords.c_str(), aside.c_str()), 0);
    ASSERT_EQ(mkfifo(keywords.c_str(), 0644), 0);
    EXPECT_EQ(install_run_all(&run), -1);
    EXPECT_STREQ(error_text, "\"lib/keywords.txt\" is not a regular file or folder; it was left alone.");
    install_run_end(&run);
    std::string manifest = test_support::read_file(folder + ".corvexa/backup/manifest.txt");
    EXPECT_EQ(manifest.find("created - - - - lib/keywords.txt\n"), std::string::npos) << manifest;
}

// A restore killed half-way leaves temporaries of ours; the next restore
// clears them and finishes.
TEST_F(Run, AKilledRestoresTemporariesGo)
{
    std::string folder = sample(dir, "0022");
    std::string before = dir + "/before";
    ASSERT_TRUE(copy_exactly(folder, before));
    ASSERT_EQ(install(folder, every_library), 0) << error_text;
    // What a restore killed while copying the jar back leaves.
    ASSERT_TRUE(test_support::write_file(folder + "lib/pde.jar.corvexa-Q1w2E3", "half a jar"));
    ASSERT_TRUE(test_support::write_file(folder + ".corvexa/backup/manifest.txt.corvexa-a9B8c7", "half"));
    install_restore_report report;
    ASSERT_EQ(install_restore(folder.c_str(), &report), 0) << error_text;
    EXPECT_EQ("", tree_difference(before, folder));
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
