// Sample IDE folders of every release: the files and directories the
// release's recognition asks for, a lib/pde.jar that unzip accepts, holds the
// reference classes byte for byte and weighs about what the real one does,
// and the same bytes on every run.
#include "tools/sample_ide.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

using namespace test_support;

namespace {

// Generates a sample IDE folder for each release and inspects it from outside: stat for files and
// directories, read_file for contents, unzip for the jars. Each parameterized test gets a folder
// freshly made by SetUp, and the release string selects both the expected files and the reference
// classes. The plain tests at the end cover refused input, first through the return value and
// sample_ide_error(), then through the exit status and output of the command line tool.
struct ReleaseCase {
    const char *release;
    std::vector<std::string> files;  // must be regular files
    std::vector<std::string> absent; // must not exist
};

void PrintTo(const ReleaseCase &c, std::ostream *os) { *os << c.release; }

// Defined ahead of release_cases, which copies this list while it is being initialised; objects in
// one source file are initialised in the order of their definitions.
const std::vector<std::string> common_files = {
    "arduino.exe", "rxtxSerial.dll", "cygwin1.dll", "lib/RXTXcomm.jar", "lib/core.jar", "lib/keywords.txt",
    "hardware/arduino/boards.txt", "lib/pde.jar",
};
const std::vector<std::string> required_dirs = {
    "hardware/arduino/cores", "libraries", "hardware/tools/avr/bin", "reference", "examples",
    "hardware/arduino/cores/arduino", "libraries/Ethernet/utility",
};

// Takes the list by value, so each release extends its own copy and common_files stays as it is.
std::vector<std::string> plus(std::vector<std::string> list, std::initializer_list<const char *> more)
{
    for (const char *m : more) list.push_back(m);
    return list;
}

// The rows differ where the releases do: 0018 has both antlr.jar and oro.jar, 0021 only oro.jar,
// 0022 neither, and Blink lies under 1.Basics from 0022 on.
const ReleaseCase release_cases[] = {
    {"0018", plus(common_files, {"lib/antlr.jar", "lib/oro.jar", "examples/Digital/Blink/Blink.pde"}), {}},
    {"0021", plus(common_files, {"lib/oro.jar", "examples/Digital/Blink/Blink.pde"}), {"lib/antlr.jar"}},
    {"0022", plus(common_files, {"examples/1.Basics/Blink/Blink.pde", "libraries/SD/SD.h"}),
     {"lib/antlr.jar", "lib/oro.jar"}},
};

bool is_file(const std::string &p)
{
    struct stat st;
    // A failed stat counts as "not a file", so a missing path gives false and not an error.
    return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_dir(const std::string &p)
{
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

class SampleIde : public ::testing::TestWithParam<ReleaseCase> {
protected:
    void SetUp() override
    {
        scratch = make_scratch_dir("sample");
        ASSERT_FALSE(scratch.empty());
        // A folder path with spaces, below parents that do not exist yet.
        folder = scratch + "/new parent/Arduino " + GetParam().release;
        // An assertion that fails here keeps the test body from running on a half-made folder,
        // while TearDown still removes the scratch directory.
        ASSERT_EQ(make_sample_ide(folder.c_str(), GetParam().release), 0) << sample_ide_error();
    }
    void TearDown() override { remove_tree(scratch); }

    std::string scratch, folder;
};

TEST_P(SampleIde, HoldsWhatTheReleaseShips)
{
    const ReleaseCase &c = GetParam();
    for (const std::string &f : c.files) EXPECT_TRUE(is_file(folder + "/" + f)) << c.release << ": " << f;
    for (const std::string &d : required_dirs) EXPECT_TRUE(is_dir(folder + "/" + d)) << c.release << ": " << d;
    for (const std::string &f : c.absent) EXPECT_FALSE(is_file(folder + "/" + f)) << c.release << ": " << f;
    struct stat st;
    for (const char *tool : {"avr-gcc.exe", "avrdude.exe"})
        EXPECT_TRUE(stat((folder + "/hardware/tools/avr/bin/" + tool).c_str(), &st) == 0 && st.st_size > 0) << tool;

    std::string boards = read_file(folder + "/hardware/arduino/boards.txt");
    // The line breaks on both sides demand a whole line. This check also backs the two below,
    // which an empty text would pass.
    EXPECT_NE(boards.find("\nuno.name=Arduino Uno\n"), std::string::npos);
    EXPECT_EQ(boards.find('\r'), std::string::npos) << "stock boards.txt has LF line ends";
    EXPECT_EQ(boards.find("mirubo"), std::string::npos) << "no board of the family before installation";
}

TEST_P(SampleIde, EveryJarPassesUnzipTest)
{
    for (const std::string &f : GetParam().files) {
        // The length test comes first because size() - 4 would wrap around for a shorter name.
        if (f.size() < 4 || f.compare(f.size() - 4, 4, ".jar") != 0) continue;
        // With -t unzip unpacks each member in memory and checks its CRC, so damaged data is
        // noticed as well as a bad directory.
        command_result r = run_command({"/usr/bin/unzip", "-tq", folder + "/" + f});
        EXPECT_EQ(r.status, 0) << f << ":\n" << r.output;
    }
}

TEST_P(SampleIde, JarHoldsTheReferenceClassesAndWeighsAboutOneMegabyte)
{
    const char *rel = GetParam().release;
    std::string jar = folder + "/lib/pde.jar";
    for (const char *cls : {"Base", "Editor"}) {
        std::string member = std::string("processing/app/") + cls + ".class";
        // -p writes the member's bare bytes to standard output, which allows a direct comparison
        // with the reference file.
        command_result r = run_command({"/usr/bin/unzip", "-p", jar, member});
        ASSERT_EQ(r.status, 0) << member;
        bool ok = false;
        std::string want = read_file(std::string(CORVEXA_TEST_REFERENCE_DIR) + "/" + rel + "/" + cls + ".class", &ok);
        ASSERT_TRUE(ok);
        // Compared inside EXPECT_TRUE so that a mismatch prints the two sizes and not pages of
        // binary data.
        EXPECT_TRUE(r.output == want) << rel << " " << member << ": " << r.output.size() << " bytes, wanted "
                                      << want.size() << " bytes of the reference class";
    }
    struct stat st;
    ASSERT_EQ(stat(jar.c_str(), &st), 0);
    // The accepted range is 819200 to 1572864 bytes, both ends included.
    EXPECT_GE(st.st_size, 800 * 1024) << rel;
    EXPECT_LE(st.st_size, 1536 * 1024) << rel;

    // The stock jar holds the IDE's classes but none of the installer's own.
    command_result list = run_command({"/usr/bin/unzip", "-Z1", jar});
    ASSERT_EQ(list.status, 0);
    // rfind with position 0 can match only at the very start, which makes this a "begins with"
    // test.
    EXPECT_EQ(list.output.rfind("META-INF/", 0), 0u) << "the manifest comes first";
    // The leading line break needs an earlier member in the list, which the manifest entry
    // provides.
    EXPECT_NE(list.output.find("\nprocessing/app/debug/Compiler.class\n"), std::string::npos);
    EXPECT_NE(list.output.find("\nprocessing/app/Editor$1.class\n"), std::string::npos);
    EXPECT_NE(list.output.find("\nprocessing/app/syntax/JEditTextArea.class\n"), std::string::npos);
    // Searched without line breaks, so the word is refused anywhere in a member's path, inner
    // classes included.
    EXPECT_EQ(list.output.find("FakeSerial"), std::string::npos);
    EXPECT_EQ(list.output.find("RestartCommand"), std::string::npos);
}

TEST_P(SampleIde, SameBytesOnEveryRun)
{
    // The second folder has a different path, so content that depended on the target folder would
    // show as a difference.
    std::string again = scratch + "/again";
    ASSERT_EQ(make_sample_ide(again.c_str(), GetParam().release), 0) << sample_ide_error();
    for (const char *f : {"lib/pde.jar", "lib/core.jar", "hardware/arduino/boards.txt", "arduino.exe"})
        EXPECT_TRUE(read_file(folder + "/" + f) == read_file(again + "/" + f)) << f;
}

// Instances are called r0018, r0021 and r0022, so a failure shows its release and not a bare
// index.
INSTANTIATE_TEST_SUITE_P(Releases, SampleIde, ::testing::ValuesIn(release_cases),
                         [](const ::testing::TestParamInfo<ReleaseCase> &i) { return std::string("r") + i.param.release; });

TEST(SampleIdeErrors, RefusesUnknownReleasesAndBadFolders)
{
    std::string scratch = make_scratch_dir("sample");
    // "22" and "0022 " resemble a known release; only the exact four characters are accepted.
    for (const char *bad : {"0019", "22", "", "0022 "}) {
        EXPECT_EQ(make_sample_ide((scratch + "/x").c_str(), bad), -1) << "release \"" << bad << "\"";
        EXPECT_NE(std::string(sample_ide_error()).find("unknown release"), std::string::npos) << sample_ide_error();
    }
    EXPECT_EQ(make_sample_ide((scratch + "/x").c_str(), nullptr), -1);
    EXPECT_FALSE(is_dir(scratch + "/x")) << "nothing is created for a refused release";
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // the next call. A plain file in the middle of the path means the folder below it cannot be
    // created, and the error must name the obstacle.
    std::ofstream(scratch + "/plain file") << "x";
    EXPECT_EQ(make_sample_ide((scratch + "/plain file/ide").c_str(), "0022"), -1);
    EXPECT_NE(std::string(sample_ide_error()).find("plain file"), std::string::npos) << sample_ide_error();
    remove_tree(scratch);
}

// A refused release and a missing argument both exit with 1, so the output text is what tells them
// apart.
TEST(SampleIdeCli, ExitStatus)
{
    std::string scratch = make_scratch_dir("sample");
    command_result ok = run_command({CORVEXA_MAKE_SAMPLE_IDE, scratch + "/ide", "0021"});
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_TRUE(is_file(scratch + "/ide/lib/pde.jar"));
    command_result bad = run_command({CORVEXA_MAKE_SAMPLE_IDE, scratch + "/ide2", "0017"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("unknown release"), std::string::npos) << bad.output;
    command_result usage = run_command({CORVEXA_MAKE_SAMPLE_IDE, scratch + "/ide3"});
    EXPECT_EQ(usage.status, 1);
    EXPECT_NE(usage.output.find("usage"), std::string::npos) << usage.output;
    remove_tree(scratch);
}

} // namespace
