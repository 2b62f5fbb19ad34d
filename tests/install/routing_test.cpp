// Routing of every kind of payload entry by install_entry, over the
// fixture payload: where each one goes, what is skipped, and the messages.
#include "tests/install/test_support.h"

#include "detect/detect.h"
#include "install/install_internal.h"
#include "payload/payload.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace test_support;

namespace {

// ----------------------------------------------------------------- routing

// One row: the release the folder is recognised as, what to prepare in the
// folder F, the entry, and what must come out. Files listed in `want_files`
// (relative to F) must hold the entry's bytes; apart from them and the
// prepared files, nothing may appear in F.
struct RouteCase {
    const char *what;
    const char *release;
    // May be null. It runs once the folder is recognised, the jar written and the library choices
    // set, but before the first listing of the tree, so whatever it adds or deletes counts as the
    // starting state.
    std::function<void(const std::string &F)> prepare;
    const char *entry;
    // The expected return value of install_entry, and the value av_hint must hold after it. A
    // skipped entry is a success: result 0, no message and no wanted files.
    int want_result, want_hint;
    // "{F}" in the text stands for the folder's path, which is known when the test runs.
    const char *want_message; // null: error_text untouched
    std::vector<std::string> want_files;
    // Setting this takes the whole lib/pde.jar out of the file comparison, since the jar's own
    // bytes change when a member is written.
    const char *want_member = nullptr; // jar member that must hold the entry
    // Relative to F. A row that fills this must also pass want_member, as nullptr if no jar member
    // is involved, because the fields are set by position.
    std::vector<std::string> want_gone = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RouteCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const RouteCase &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

// The libraries the user ticked, as the library page would answer for them.
std::set<std::string> chosen_libraries;

// The callback gets just a name and no context pointer, which is why the choices live in a
// variable at namespace scope.
int library_chosen(const char *name) { return chosen_libraries.count(name) ? 1 : 0; }

// Replaces the whole set, so choices made by an earlier test do not carry over.
void set_library_choices(const std::set<std::string> &chosen) { chosen_libraries = chosen; }

// Scratch is already a GoogleTest fixture, so the row is added through WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class Routing : public Scratch, public ::testing::WithParamInterface<RouteCase> {};

// Lists the tree before and after one install_entry call, strikes out of both listings what the
// row expects to change, and requires the rest to be equal. A stray file, a lost file or a changed
// byte elsewhere therefore fails the row.
TEST_P(Routing, Table)
{
    const RouteCase &c = GetParam();
    // The final slash matters: relative paths are appended to F directly.
    std::string F = dir + "/ide/";
    recognise_fixture_folder(F, c.release);
    write_jar(F + "lib/pde.jar", small_jar_members());
    // OneWire is ticked and DmxSimple is not, which is what separates the rows "a chosen library"
    // and "a library that is not chosen".
    set_library_choices({"OneWire"});
    if (c.prepare) c.prepare(F);
    auto before = tree_files(F);

    set_error_text("untouched");
    // 7 is a value no row expects, so a call that leaves the hint unset fails whether the row
    // wants 0 or 1.
    av_hint = 7;
    int index = payload_index(c.entry);
    int result = install_entry(F.c_str(), index, library_chosen);
    EXPECT_EQ(result, c.want_result) << c.what << ": install_entry(\"" << F << "\", " << c.entry
                                     << ")\n  message: " << error_text;
    EXPECT_EQ(av_hint, c.want_hint) << c.what;
    // With a null want_message the marker set above must survive. Otherwise "{F}hardware/"
    // becomes, for a scratch folder /tmp/x, "/tmp/x/ide/hardware/".
    EXPECT_EQ(std::string(error_text), c.want_message ? replace_all(c.want_message, "{F}", F) : "untouched")
        << c.what;

    auto after = tree_files(F);
    std::string entry = payload_bytes(c.entry);
    for (const std::string &file : c.want_files) {
        // The count is needed beside the comparison below: after[file] creates an empty string for
        // a missing file, which would pass for an entry of no bytes.
        EXPECT_EQ(after.count(file), 1u) << c.what << ": " << file << " was not written";
        EXPECT_EQ(after[file], entry) << c.what << ": " << file << " does not hold the entry's bytes";
        after.erase(file);
        // The file may have been there already, with other contents, so its old state must go as
        // well.
        before.erase(file);
    }
    for (const std::string &file : c.want_gone) {
        EXPECT_EQ(after.count(file), 0u) << c.what << ": " << file << " was not removed";
        // Struck from the first listing only. If the file is still there, the final comparison
        // fails too.
        before.erase(file);
    }
    if (c.want_member) {
        zip_contents jar = read_zip(F + "lib/pde.jar");
        EXPECT_EQ(jar.members[c.want_member], entry) << c.what << ": member " << c.want_member;
        after.erase("lib/pde.jar");
        before.erase("lib/pde.jar");
    }
    // What is left in both maps are the files the row did not name; they must match in name and
    // contents.
    EXPECT_EQ(after, before) << c.what << ": files other than the destination changed";
}

// Puts a file where a core entry of that name would go, so that a retired entry has something to
// delete.
void installed_core(const std::string &F, const char *name)
{
    make_dirs(F + "hardware/mirubo/cores/usb_serial");
    write_file(F + "hardware/mirubo/cores/usb_serial/" + name, "an installed core file\n");
}

// 6 + 240 + 7 = 253 characters, still within 259. Below "hardware/mirubo/cores/" the path is 22 +
// 240 + 7 = 269, over the limit even before the folder's own path is added. The table keeps
// c_str() pointers into this string and the next, so both must outlive the tests.
const std::string long_core = "cores/" + std::string(240, 'd') + "/deep.c";
// substr(6) drops "cores/", which the text before it already supplies.
const std::string long_core_message = "Path of file \"hardware/mirubo/cores/" + long_core.substr(6) +
                                      "\" is too long (more than 259 characters).";

// The hint is 1 in the rows for .exe tools and for classes, whether the entry succeeds or fails,
// and 0 in the others. The 0018 rows show that a location missing from a release's layout is an
// error naming that location, not a skip, while an entry under another release's prefix is skipped
// with result 0.
INSTANTIATE_TEST_SUITE_P(
    Table, Routing,
    ::testing::Values(
        RouteCase{"another release's entry is skipped", "0022", nullptr, "0018/boards.txt", 0, 0, nullptr, {}},
        RouteCase{"the driver INF is skipped", "0022", nullptr, "cdc_acm_class.inf", 0, 0, nullptr, {}},
        RouteCase{"boards.txt is merged (no file yet)", "0022", nullptr, "0022/boards.txt", 0, 0, nullptr,
                  {"hardware/mirubo/boards.txt"}},
        RouteCase{"mirubo.exe goes to the tools", "0022", nullptr, "mirubo.exe", 0, 1, nullptr,
                  {"hardware/tools/avr/bin/mirubo.exe"}},
        RouteCase{"a leading-text tool name", "0022", nullptr, "mirubo_reboot.exe", 0, 1, nullptr,
                  {"hardware/tools/avr/bin/mirubo_reboot.exe"}},
        RouteCase{"volsmith", "0022", nullptr, "volsmith.exe", 0, 1, nullptr,
                  {"hardware/tools/avr/bin/volsmith.exe"}},
        RouteCase{"a tool that cannot be written keeps the anti-virus hint", "0022",
                  [](const std::string &F) { write_file(F + "hardware", "plain file\n"); }, "mirubo.exe", -1, 1,
                  "Unable to create directory \"{F}hardware/\".", {}},
        RouteCase{"a .java file goes to src/", "0022", nullptr, "0022/Base.java", 0, 0, nullptr, {"src/Base.java"}},
        RouteCase{"a .java file keeps its sub-path", "0022", nullptr, "0022/processing/app/Sketch.java", 0, 0,
                  nullptr, {"src/processing/app/Sketch.java"}},
        RouteCase{"keywords.txt goes to lib/", "0022", nullptr, "0022/keywords.txt", 0, 0, nullptr,
                  {"lib/keywords.txt"}},
        RouteCase{"a class replaces its jar member", "0022", nullptr, "0022/WINDOWS/processing/app/Editor.class", 0,
                  1, nullptr, {}, "processing/app/Editor.class"},
        RouteCase{"a class is added to the jar", "0022", nullptr, "0022/WINDOWS/processing/mirubo/Loader.class", 0,
                  1, nullptr, {}, "processing/mirubo/Loader.class"},
        RouteCase{"a class with no jar keeps the anti-virus hint", "0022",
                  [](const std::string &F) { std::remove((F + "lib/pde.jar").c_str()); },
                  "0022/WINDOWS/processing/app/Base.class", -1, 1, "Unable to open file \"lib/pde.jar\".", {}},
        RouteCase{"locations.txt below WINDOWS is skipped", "0022", nullptr, "0022/WINDOWS/locations.txt", 0, 0,
                  nullptr, {}},
        RouteCase{"the manifest below WINDOWS is skipped", "0022", nullptr, "0022/WINDOWS/META-INF/MANIFEST.MF", 0,
                  0, nullptr, {}},
        RouteCase{"a core file gets its directory", "0022", nullptr, "cores/usb_serial/usb.c", 0, 0, nullptr,
                  {"hardware/mirubo/cores/usb_serial/usb.c"}},
        RouteCase{"an empty core file", "0022", nullptr, "cores/usb_serial/empty.h", 0, 0, nullptr,
                  {"hardware/mirubo/cores/usb_serial/empty.h"}},
        RouteCase{"a retired core file is removed", "0022",
                  [](const std::string &F) { installed_core(F, "retired.c"); }, "cores/usb_serial/retired.c", 0, 0,
                  nullptr, {}, nullptr, {"hardware/mirubo/cores/usb_serial/retired.c"}},
        RouteCase{"a retired core file that is not there", "0022", nullptr, "cores/usb_serial/retired.c", 0, 0,
                  nullptr, {}},
        RouteCase{"the 28th byte of a retired core is not compared", "0022",
                  [](const std::string &F) { installed_core(F, "retired_other.c"); },
                  "cores/usb_serial/retired_other.c", 0, 0, nullptr, {}, nullptr,
                  {"hardware/mirubo/cores/usb_serial/retired_other.c"}},
        RouteCase{"29 bytes of the same text are an ordinary core file", "0022", nullptr,
                  "cores/usb_serial/not_retired.c", 0, 0, nullptr, {"hardware/mirubo/cores/usb_serial/not_retired.c"}},
        RouteCase{"a core file without a core directory", "0022", nullptr, "cores/stray.c", -1, 0,
                  "Core file \"cores/stray.c\" lies in no core directory.", {}},
        RouteCase{"a core directory too long for a path", "0022", nullptr, long_core.c_str(), -1, 0,
                  long_core_message.c_str(), {}},
        RouteCase{"a release library is always written", "0022", nullptr, "0022/libraries/Ethernet/utility/w5100.h",
                  0, 0, nullptr, {"libraries/Ethernet/utility/w5100.h"}},
        RouteCase{"a release example", "0022", nullptr, "0022/examples/1.Basics/Blink/Blink.pde", 0, 0, nullptr,
                  {"examples/1.Basics/Blink/Blink.pde"}},
        RouteCase{"a common example", "0022", nullptr, "examples/Mirubo/Tutorial1/Blink/Blink.pde", 0, 0, nullptr,
                  {"examples/Mirubo/Tutorial1/Blink/Blink.pde"}},
        RouteCase{"a chosen library", "0022", nullptr, "libraries/OneWire/OneWire.cpp", 0, 0, nullptr,
                  {"libraries/OneWire/OneWire.cpp"}},
        RouteCase{"a library that is not chosen", "0022", nullptr, "libraries/DmxSimple/DmxSimple.h", 0, 0, nullptr,
                  {}},
        RouteCase{"a library's picture", "0022", nullptr, "libraries/OneWire.png", 0, 0, nullptr, {}},
        RouteCase{"a library's description", "0022", nullptr, "libraries/OneWire.txt", 0, 0, nullptr, {}},
        RouteCase{"a wizard picture", "0022", nullptr, "mirubo_icon.png", 0, 0, nullptr, {}},
        RouteCase{"a release without a keywords location", "0018", nullptr, "0018/keywords.txt", -1, 0,
                  "The layout of Arduino 0018 names no location \"KEYWORDS_SUBDIR\".", {}},
        RouteCase{"a release without a cores location", "0018", nullptr, "cores/usb_serial/usb.c", -1, 0,
                  "The layout of Arduino 0018 names no location \"CORES_SUBDIR\".", {}},
        RouteCase{"a release without a boards location", "0018", nullptr, "0018/boards.txt", -1, 0,
                  "The layout of Arduino 0018 names no location \"BOARDS_SUBDIR\".", {}},
        RouteCase{"a release without a library location", "0018", nullptr, "libraries/OneWire/OneWire.cpp", -1, 0,
                  "The layout of Arduino 0018 names no location \"LIBRARY_SUBDIR\".", {}},
        RouteCase{"the same release's tool location is there", "0018", nullptr, "mirubo.exe", 0, 1, nullptr,
                  {"hardware/tools/avr/bin/mirubo.exe"}},
        RouteCase{"0022 entries are skipped for 0018", "0018", nullptr, "0022/keywords.txt", 0, 0, nullptr, {}}));

TEST_F(Scratch, IndexPastTheTableFailsWithoutMessage)
{
    std::string F = dir + "/ide/";
    recognise_fixture_folder(F, "0022");
    set_error_text("earlier text");
    // Valid indexes end at payload_count - 1, so this is the first one outside. The earlier text
    // stays, so after this failure error_text does not describe it.
    EXPECT_EQ(install_entry(F.c_str(), payload_count, library_chosen), -1);
    EXPECT_STREQ(error_text, "earlier text");
    EXPECT_EQ(av_hint, 0);
}

TEST_F(Scratch, NothingRecognisedMeansNoLocation)
{
    recognise_folder((dir + "/").c_str()); // no marker: nothing recognised
    // The rest means nothing if a release is still recognised, hence an assertion that stops the
    // test.
    ASSERT_STREQ(version_prefix(), "");
    // mirubo.exe carries no release prefix, so it is not skipped as another release's entry and
    // gets as far as asking for its location.
    EXPECT_EQ(install_entry((dir + "/").c_str(), payload_index("mirubo.exe"), library_chosen), -1);
    EXPECT_STREQ(error_text, "No Arduino release is recognised, so location \"TOOL_SUBDIR\" is unknown.");
    EXPECT_TRUE(tree_files(dir).empty());
}

// Another user: not in the Windows build of the tests (under Wine: one user).
#ifndef CORVEXA_TEST_NO_PROGRAMS
TEST_F(Scratch, RetiredCoreThatCannotBeDeleted)
{
    std::string F = dir + "/ide/";
    recognise_fixture_folder(F, "0022");
    installed_core(F, "retired.c");
    // Deleting a file needs write access to its directory, not to the file, so the directory is
    // what loses it.
    chmod((F + "hardware/mirubo/cores/usb_serial").c_str(), 0555);
    // Root is not held back by these mode bits, so the call is made in an unprivileged child. Its
    // error_text belongs to another process; the result and message are read from what the child
    // reports.
    ChildResult r = parse_child(run_unprivileged_child(dir, {"entry", F, "cores/usb_serial/retired.c"}));
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(r.message, "Unable to delete \"hardware/mirubo/cores/usb_serial/retired.c\".");
    EXPECT_TRUE(path_exists(F + "hardware/mirubo/cores/usb_serial/retired.c"));
}
#endif

TEST_F(Scratch, RetiredCoreLeavesADirectoryOfThatName)
{
    // A folder where the retired file was is no installed file: it is kept,
    // empty or not, and the entry succeeds.
    std::string F = dir + "/ide/";
    recognise_fixture_folder(F, "0022");
    std::string cores = F + "hardware/mirubo/cores/usb_serial/";
    // The empty folder is the sharper case: remove() and rmdir() would both succeed on it, whereas
    // the one with notes.txt inside would resist them.
    make_dirs(cores + "retired.c");
    make_dirs(cores + "retired_other.c");
    write_file(cores + "retired_other.c/notes.txt", "the user's own\n");
    set_error_text("untouched");
    EXPECT_EQ(install_entry(F.c_str(), payload_index("cores/usb_serial/retired.c"), library_chosen), 0) << error_text;
    EXPECT_EQ(install_entry(F.c_str(), payload_index("cores/usb_serial/retired_other.c"), library_chosen), 0) << error_text;
    // Keeping the folders counts as plain success, so neither call may leave a message.
    EXPECT_STREQ(error_text, "untouched");
    EXPECT_EQ(dir_exists((cores + "retired.c").c_str()), 1) << "an empty folder was removed";
    EXPECT_EQ(read_file(cores + "retired_other.c/notes.txt"), "the user's own\n");
}

} // namespace
