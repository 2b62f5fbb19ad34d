// The build step (embed_payload) on manifests of our own: every naming rule,
// a missing file and a duplicate are refused with a message naming the
// manifest line; good manifests give the table, and unchanged outputs are
// left untouched so nothing recompiles.
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <fstream>
#include <string>
#include <vector>

using namespace test_support;

namespace {

// Files every case has, so only the rule under test can fail.
const char *const present[] = {"a.txt", "b.txt", "dir/a.txt", "dir with space/x $+.txt", "v1..2/..hidden"};

// One table row: the manifest text goes to the tool byte for byte, and the run is judged by its
// exit status and by a piece of text its output must contain. The message is matched as a
// substring, so a row need not spell out the whole output.
struct ManifestCase {
    const char *label;
    std::string manifest;
    int status;          // wanted exit status
    std::string message; // must appear in the output
};

// Google Test finds this by argument-dependent lookup. Without it, a failing row would be
// described by the raw bytes of the struct instead of its label.
void PrintTo(const ManifestCase &c, std::ostream *os) { *os << c.label; }

class EmbedPayload : public ::testing::TestWithParam<ManifestCase> {
protected:
    // Builds a fresh files/ folder for each test, so outputs found later can only come from runs
    // within that test.
    void SetUp() override
    {
        dir = make_scratch_dir("embed");
        ASSERT_FALSE(dir.empty());
        for (const char *f : present) {
            std::string path = dir + "/files/" + f;
            // From the second turn on the folder already exists and mkdir fails, which is harmless
            // because the result is not used.
            mkdir((dir + "/files").c_str(), 0755);
            size_t slash = std::string(f).find('/');
            // Only the first component becomes a folder: "dir/a.txt" gives "dir". A name in
            // `present` can therefore lie at most one folder deep.
            if (slash != std::string::npos) mkdir((dir + "/files/" + std::string(f).substr(0, slash)).c_str(), 0755);
            std::ofstream(path, std::ios::binary) << "contents of " << f << "\n";
        }
    }
    void TearDown() override { remove_tree(dir); }

    // Calling this again in one test replaces the manifest but keeps the earlier outputs, which
    // the test of unchanged outputs relies on.
    command_result embed(const std::string &manifest)
    {
        // Binary mode keeps CR LF and a missing last line feed as the row has them. The temporary
        // stream closes at the end of this statement, so the manifest is complete before the tool
        // starts.
        std::ofstream(dir + "/manifest.txt", std::ios::binary) << manifest;
        return run_command({CORVEXA_EMBED_PAYLOAD, dir + "/manifest.txt", dir + "/files", dir + "/out.cpp",
                            dir + "/out.S"});
    }

    std::string dir;
};

TEST_P(EmbedPayload, JudgesTheManifest)
{
    const ManifestCase &c = GetParam();
    command_result r = embed(c.manifest);
    EXPECT_EQ(r.status, c.status) << "row: " << c.label << "\n  output: " << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos)
        << "row: " << c.label << "\n  output: " << r.output << "\n  wanted text: " << c.message;
    struct stat st;
    // True only when both outputs exist, so a success row needs the table source and the assembler
    // source.
    bool made = stat((dir + "/out.cpp").c_str(), &st) == 0 && stat((dir + "/out.S").c_str(), &st) == 0;
    EXPECT_EQ(made, c.status == 0) << "row: " << c.label << ": outputs written on failure, or missing on success";
}

const ManifestCase manifest_cases[] = {
    {"missing file", "a.txt\nnot there.txt\n", 1, "manifest.txt:2: missing file"},
    {"duplicate name", "a.txt\nb.txt\na.txt\n", 1, "manifest.txt:3: duplicate name \"a.txt\""},
    {"leading slash", "/a.txt\n", 1, "manifest.txt:1: leading '/'"},
    {"trailing slash", "a.txt\ndir/\n", 1, "manifest.txt:2: trailing '/'"},
    {"backslash", "dir\\a.txt\n", 1, "manifest.txt:1: '\\' in name"},
    {"double slash", "dir//a.txt\n", 1, "manifest.txt:1: '//' in name"},
    {"parent component first", "../a.txt\n", 1, "manifest.txt:1: '..' component"},
    {"parent component inside", "a.txt\ndir/../a.txt\n", 1, "manifest.txt:2: '..' component"},
    {"parent component last", "dir/..\n", 1, "manifest.txt:1: '..' component"},
    {"bare parent", "..\n", 1, "manifest.txt:1: '..' component"},
    {"tab", "a\tb.txt\n", 1, "manifest.txt:1: non-printable character"},
    {"DEL", "a\x7f.txt\n", 1, "manifest.txt:1: non-printable character"},
    {"byte above 127", "caf\xe9.txt\n", 1, "manifest.txt:1: non-printable character"},
    {"empty line", "a.txt\n\nb.txt\n", 1, "manifest.txt:2: empty name"},
    {"CR LF line end", "a.txt\r\nb.txt\r\n", 1, "manifest.txt:1: CR in manifest line"},
    {"a directory is not a file", "dir\n", 1, "manifest.txt:1: not a regular file"},
    {"no entries", "", 1, "no entries"},
    {"every problem is reported, not only the first", "/a.txt\nb.txt\nmissing\n", 1, "manifest.txt:3: missing file"},
    {"good names with space, $, + and dotted components",
     "a.txt\ndir with space/x $+.txt\nv1..2/..hidden\n", 0, ""},
    {"last line without line feed", "a.txt\nb.txt", 0, ""},
};

// Runs the TEST_P body once per row; new rows need only be added to the table.
INSTANTIATE_TEST_SUITE_P(Manifests, EmbedPayload, ::testing::ValuesIn(manifest_cases));

// A TEST_F on this fixture runs once without a row, so it must not call GetParam().
TEST_F(EmbedPayload, MissingManifestIsNamed)
{
    command_result r = run_command({CORVEXA_EMBED_PAYLOAD, dir + "/nope.txt", dir + "/files", dir + "/out.cpp",
                                   dir + "/out.S"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("cannot read manifest"), std::string::npos) << r.output;
}

// The manifest order is the reverse of alphabetical order, so a tool that sorted its names would
// fail here.
TEST_F(EmbedPayload, WritesNamesSizesAndIncludesInOrder)
{
    command_result r = embed("dir with space/x $+.txt\na.txt\n");
    ASSERT_EQ(r.status, 0) << r.output;
    std::string cpp = read_file(dir + "/out.cpp"), as = read_file(dir + "/out.S");
    // The quotes are part of the search, so "a.txt" cannot match the tail of a longer path.
    size_t first = cpp.find("\"dir with space/x $+.txt\""), second = cpp.find("\"a.txt\"");
    ASSERT_NE(first, std::string::npos) << cpp;
    ASSERT_NE(second, std::string::npos) << cpp;
    EXPECT_LT(first, second);
    EXPECT_NE(cpp.find("payload_count = 2;"), std::string::npos) << cpp;
    EXPECT_NE(as.find(".incbin \"" + dir + "/files/dir with space/x $+.txt\""), std::string::npos) << as;
}

TEST_F(EmbedPayload, LeavesUnchangedOutputsAlone)
{
    ASSERT_EQ(embed("a.txt\nb.txt\n").status, 0);
    // Age the outputs; a second run over the same inputs must not touch them.
    struct utimbuf old = {1000000000, 1000000000};
    // st_mtime is compared in whole seconds, so without an old time a rewrite within the same
    // second could go unnoticed.
    ASSERT_EQ(utime((dir + "/out.cpp").c_str(), &old), 0);
    ASSERT_EQ(utime((dir + "/out.S").c_str(), &old), 0);
    ASSERT_EQ(embed("a.txt\nb.txt\n").status, 0);
    struct stat st;
    ASSERT_EQ(stat((dir + "/out.cpp").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1000000000);
    ASSERT_EQ(stat((dir + "/out.S").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1000000000);
    // New bytes of the same size leave the table source alone but change the
    // assembler source, so the blobs are assembled again.
    std::string before = read_file(dir + "/files/b.txt");
    // b.txt holds "contents of b.txt" and a line feed, 18 bytes, and is overwritten with 18 times
    // 'x'.
    std::ofstream(dir + "/files/b.txt", std::ios::binary) << std::string(before.size(), 'x');
    ASSERT_EQ(embed("a.txt\nb.txt\n").status, 0);
    ASSERT_EQ(stat((dir + "/out.cpp").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1000000000);
    ASSERT_EQ(stat((dir + "/out.S").c_str(), &st), 0);
    EXPECT_NE(st.st_mtime, 1000000000);
    // A new size changes the table source too.
    std::ofstream(dir + "/files/b.txt", std::ios::binary) << "longer contents now\n";
    ASSERT_EQ(embed("a.txt\nb.txt\n").status, 0);
    ASSERT_EQ(stat((dir + "/out.cpp").c_str(), &st), 0);
    // The size went from 18 to 20 bytes. The table source still had its old time from the step
    // before, so it needs no ageing again.
    EXPECT_NE(st.st_mtime, 1000000000);
}

// Passes two more paths than embed() does, the dependency file and the stamp, so it runs the tool
// directly.
TEST_F(EmbedPayload, DependencyFileNamesEveryFileEscaped)
{
    std::ofstream(dir + "/manifest.txt", std::ios::binary) << "a.txt\ndir with space/x $+.txt\n";
    command_result r = run_command({CORVEXA_EMBED_PAYLOAD, dir + "/manifest.txt", dir + "/files", dir + "/out.cpp",
                                   dir + "/out.S", dir + "/out.d", dir + "/out.stamp"});
    ASSERT_EQ(r.status, 0) << r.output;
    std::string dep = read_file(dir + "/out.d");
    // Searching backwards from position 0 can match only at the very start, so the rule's target
    // must be the stamp.
    EXPECT_EQ(dep.rfind(dir + "/out.stamp:", 0), 0u) << dep;
    EXPECT_NE(dep.find(dir + "/manifest.txt"), std::string::npos) << dep;
    EXPECT_NE(dep.find(dir + "/files/a.txt"), std::string::npos) << dep;
    // In a make rule a bare space ends a file name, so spaces must carry a backslash.
    EXPECT_NE(dep.find(dir + "/files/dir\\ with\\ space/x\\ $+.txt"), std::string::npos) << dep;
}

} // namespace
