// The engine as an attacker would try it: links planted in the IDE folder
// (at a file, at a folder on the way, dangling, at the old temporary name),
// FIFOs and sockets at a target name, and read-only files, all as the
// administrator (root) that runs the wizard. Nothing outside the folder may
// change, byte for byte, and no case may hang: a watchdog alarm ends the
// test program if one does.
#include "tests/install/test_support.h"

#include "detect/detect.h"
#include "install/install_internal.h"
#include "payload/payload.h"
#include "platform/platform.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <functional>

using namespace test_support;

namespace {

const char precious[] = "the outside file: must never change\n";

// An IDE folder F of fixture release 0022 with a small jar, and an outside
// folder O the links point into: O/victim (mode 0666 so even a user could
// write it), O/victim.jar (a jar), O/dir/ holding a file of its own.
class Planted : public with_scratch_dir<::testing::Test> {
protected:
    void SetUp() override
    {
        with_scratch_dir<::testing::Test>::SetUp();
        F = dir + "/ide/";
        O = dir + "/outside/";
        make_dirs(F);
        write_file(F + "fixture-0022.txt", "marker\n");
        ASSERT_EQ(recognise_folder(F.c_str()), 1);
        make_jar(F + "lib/pde.jar");
        make_dirs(O + "dir");
        write_file(O + "victim", precious);
        chmod((O + "victim").c_str(), 0666);
        write_file(O + "dir/theirs.txt", precious);
        make_jar(O + "victim.jar");
    }
    static void make_jar(const std::string &path)
    {
        make_dirs(path.substr(0, path.rfind('/')));
        int error = 0;
        zip_t *archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(archive, nullptr);
        static const char bytes[] = "\xca\xfe\xba\xbe original Editor";
        zip_source_t *source = zip_source_buffer(archive, bytes, sizeof bytes - 1, 0);
        ASSERT_GE(zip_file_add(archive, "processing/app/Editor.class", source, 0), 0);
        ASSERT_EQ(zip_close(archive), 0);
    }
    // Every file below O with its bytes and mode, and every link with its target.
    std::map<std::string, std::string> outside(void)
    {
        std::map<std::string, std::string> files = tree_files(O);
        for (auto &f : files) {
            struct stat st;
            if (lstat((O + f.first).c_str(), &st) == 0)
                f.second += " mode " + std::to_string(st.st_mode & 07777);
        }
        return files;
    }
    std::string F, O;
};

// ---- Links -----------------------------------------------------------------

struct link_case {
    const char *what;
    const char *link;    // below F; missing folders on its way are made
    const char *target;  // below O ("absent" names nothing)
    const char *entry;
    int want_result;
    const char *want_message;  // null: error_text untouched
};

void PrintTo(const link_case &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

class PlantedLink : public Planted, public ::testing::WithParamInterface<link_case> {};

TEST_P(PlantedLink, IsLeftAloneAndNothingOutsideChanges)
{
    const link_case &c = GetParam();
    std::string link = F + c.link;
    if (path_exists(link)) remove_tree(link);
    make_dirs(link.substr(0, link.rfind('/')));
    if (std::string(c.link) == "hardware/mirubo/boards.txt.corvexa-new")
        write_file(F + "hardware/mirubo/boards.txt", "uno.name=Arduino Uno\nmirubo1.name=old\n");
    ASSERT_EQ(symlink((O + c.target).c_str(), link.c_str()), 0);
    auto before = outside();

    set_error_text("untouched");
    int result = install_entry(F.c_str(), payload_index(c.entry), nullptr);
    EXPECT_EQ(result, c.want_result) << c.what << "; message: " << error_text;
    EXPECT_EQ(std::string(error_text), c.want_message ? c.want_message : "untouched") << c.what;
    EXPECT_EQ(outside(), before) << c.what << ": something outside the folder changed";
    EXPECT_FALSE(path_exists(O + "absent")) << c.what << ": a dangling link's target was created";
    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0) << c.what << ": the link was removed";
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << c.what << ": the link was replaced";
}

const link_case link_cases[] = {
    {"a link at a tool", "hardware/tools/avr/bin/mirubo.exe", "victim", "mirubo.exe", -1,
     "\"hardware/tools/avr/bin/mirubo.exe\" is a link; it was left alone."},
    {"a dangling link at a tool", "hardware/tools/avr/bin/mirubo.exe", "absent", "mirubo.exe", -1,
     "\"hardware/tools/avr/bin/mirubo.exe\" is a link; it was left alone."},
    {"a link at the tools' folder", "hardware/tools/avr/bin", "dir", "mirubo.exe", -1,
     "\"hardware/tools/avr/bin/\" is a link; it was left alone."},
    {"a link at a folder higher up", "hardware/tools", "dir", "volsmith.exe", -1,
     "\"hardware/tools/\" is a link; it was left alone."},
    {"a link at the boards folder, merging", "hardware/mirubo", "dir", "0022/boards.txt", -1,
     "\"hardware/mirubo/\" is a link; it was left alone."},
    {"a link at the boards folder, a core file", "hardware/mirubo", "dir", "cores/usb_serial/usb.c", -1,
     "\"hardware/mirubo/\" is a link; it was left alone."},
    {"a link at boards.txt", "hardware/mirubo/boards.txt", "victim", "0022/boards.txt", -1,
     "\"hardware/mirubo/boards.txt\" is a link; it was left alone."},
    {"a dangling link at boards.txt", "hardware/mirubo/boards.txt", "absent", "0022/boards.txt", -1,
     "\"hardware/mirubo/boards.txt\" is a link; it was left alone."},
    {"a link at the merge's old temporary name", "hardware/mirubo/boards.txt.corvexa-new", "victim",
     "0022/boards.txt", 0, nullptr},
    {"a link at lib/pde.jar", "lib/pde.jar", "victim.jar", "0022/WINDOWS/processing/app/Editor.class", -1,
     "\"lib/pde.jar\" is a link; it was left alone."},
    {"a dangling link at lib/pde.jar", "lib/pde.jar", "absent", "0022/WINDOWS/processing/app/Editor.class", -1,
     "\"lib/pde.jar\" is a link; it was left alone."},
    {"a link at lib/", "lib", "dir", "0022/WINDOWS/processing/app/Editor.class", -1,
     "\"lib/\" is a link; it was left alone."},
    {"a link at keywords.txt in lib/", "lib/keywords.txt", "victim", "0022/keywords.txt", -1,
     "\"lib/keywords.txt\" is a link; it was left alone."},
    {"a link at a retired core file", "hardware/mirubo/cores/usb_serial/retired.c", "victim",
     "cores/usb_serial/retired.c", -1, "\"hardware/mirubo/cores/usb_serial/retired.c\" is a link; it was left alone."},
    {"a link at a release library's folder", "libraries/Ethernet", "dir", "0022/libraries/Ethernet/utility/w5100.h",
     -1, "\"libraries/Ethernet/\" is a link; it was left alone."},
    {"a link at an example", "examples/Mirubo/Tutorial1/Blink/Blink.pde", "victim",
     "examples/Mirubo/Tutorial1/Blink/Blink.pde", -1,
     "\"examples/Mirubo/Tutorial1/Blink/Blink.pde\" is a link; it was left alone."},
    {"a link at a source file", "src/Base.java", "victim", "0022/Base.java", -1,
     "\"src/Base.java\" is a link; it was left alone."},
};

INSTANTIATE_TEST_SUITE_P(Table, PlantedLink, ::testing::ValuesIn(link_cases));

// The merge's temporary file: a new name each time, created exclusively,
// so neither a link at the old fixed name nor a copy left by a crash is in
// the way, and the merged file replaces boards.txt.
TEST_F(Planted, MergeTakesANewTemporaryNameEachTime)
{
    std::string boards = F + "hardware/mirubo/boards.txt";
    write_file_making_dirs(boards, "uno.name=Arduino Uno\nmirubo1.name=old\n");
    write_file(boards + ".corvexa-new", "left by a crash\n");
    ASSERT_EQ(symlink((O + "victim").c_str(), (boards + ".corvexa-AAAAAA").c_str()), 0);
    auto before = outside();
    ASSERT_EQ(merge_boards_txt(F.c_str(), payload_index("0022/boards.txt")), 0) << error_text;
    EXPECT_EQ(read_file(boards), "uno.name=Arduino Uno\n" + payload_bytes("0022/boards.txt"));
    EXPECT_EQ(outside(), before);
    EXPECT_EQ(read_file(boards + ".corvexa-new"), "left by a crash\n");
    auto files = tree_files(F + "hardware/mirubo");
    EXPECT_EQ(files.size(), 3u) << "a temporary file was left behind";

    // Two names in a row differ, neither existed, and each is ours alone.
    platform_dir *dir = platform_dir_open((F + "hardware/mirubo").c_str());
    ASSERT_TRUE(dir);
    char first[path_size], second[path_size];
    FILE *a = platform_dir_create_temp(dir, "boards.txt", first, sizeof first);
    FILE *b = platform_dir_create_temp(dir, "boards.txt", second, sizeof second);
    platform_dir_close(dir);
    ASSERT_TRUE(a && b);
    fclose(a);
    fclose(b);
    EXPECT_STRNE(first, second);
    EXPECT_TRUE(has_prefix(first, "boards.txt.corvexa-"));
    struct stat st;
    ASSERT_EQ(lstat((F + "hardware/mirubo/" + first).c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// The whole link table again as user 65534, the rights a user who started
// the wizard without elevation has.
TEST(PlantedLinkAsUser, TableHoldsForAnUnprivilegedUser)
{
    if (!running_as_root()) GTEST_SKIP() << "needs root to run the table as user 65534";
    std::string output;
    int status = run_test_in_copy("install_safety_tests", "Table/PlantedLink.*", true, &output);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] " + std::to_string(sizeof link_cases / sizeof link_cases[0]) + " tests"),
              std::string::npos) << output;
}

// ---- FIFOs and sockets -------------------------------------------------------

enum special_kind { fifo, unix_socket };

struct special_case {
    const char *what;
    special_kind kind;
    const char *name;   // below F
    const char *entry;
};

void PrintTo(const special_case &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

class SpecialFile : public Planted, public ::testing::WithParamInterface<special_case> {};

// Ends the program should a case hang, so a regression fails instead.
void arm_watchdog(unsigned seconds)
{
    signal(SIGALRM, [](int) {
        static const char text[] = "\nwatchdog: the engine hung on a special file\n";
        ssize_t ignored = write(2, text, sizeof text - 1);
        (void)ignored;
        _exit(3);
    });
    alarm(seconds);
}

TEST_P(SpecialFile, IsRefusedAtOnce)
{
    const special_case &c = GetParam();
    std::string path = F + c.name;
    make_dirs(path.substr(0, path.rfind('/')));
    int sock = -1;
    if (c.kind == fifo) {
        std::remove(path.c_str());
        ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
    } else {
        sock = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(sock, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path.size(), sizeof address.sun_path);
        memcpy(address.sun_path, path.c_str(), path.size() + 1);
        ASSERT_EQ(bind(sock, (sockaddr *)&address, sizeof address), 0);
    }
    arm_watchdog(10);
    auto start = std::chrono::steady_clock::now();
    int result = install_entry(F.c_str(), payload_index(c.entry), nullptr);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    alarm(0);
    if (sock >= 0) close(sock);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(std::string(error_text), std::string("\"") + c.name + "\" is not a regular file or folder; it was left alone.");
    EXPECT_LT(seconds, 1.0) << c.what;
    printf("%s: refused in %.6f s\n", c.what, seconds);
    struct stat st;
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_EQ(c.kind == fifo, S_ISFIFO(st.st_mode) != 0) << "the special file was replaced";
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpecialFile,
    ::testing::Values(special_case{"a FIFO at a tool", fifo, "hardware/tools/avr/bin/mirubo.exe", "mirubo.exe"},
                      special_case{"a FIFO at boards.txt", fifo, "hardware/mirubo/boards.txt", "0022/boards.txt"},
                      special_case{"a FIFO at lib/pde.jar", fifo, "lib/pde.jar",
                                   "0022/WINDOWS/processing/app/Editor.class"},
                      special_case{"a FIFO at a retired core file", fifo, "hardware/mirubo/cores/usb_serial/retired.c",
                                   "cores/usb_serial/retired.c"},
                      special_case{"a socket at keywords.txt", unix_socket, "lib/keywords.txt", "0022/keywords.txt"}));

// ---- Read-only files -----------------------------------------------------------

struct read_only_case {
    const char *what;
    const char *name;   // below F; made read-only (0444) before the entry
    const char *entry;
    const char *want_message;
};

void PrintTo(const read_only_case &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

class ReadOnly : public Planted, public ::testing::WithParamInterface<read_only_case> {};

// As on Windows, where the read-only attribute stops an administrator too:
// run as root here, the file is neither written nor replaced.
TEST_P(ReadOnly, StopsEvenTheAdministrator)
{
    const read_only_case &c = GetParam();
    std::string path = F + c.name;
    if (!path_exists(path)) write_file_making_dirs(path, "the user's own\n");
    chmod(path.c_str(), 0444);
    std::string bytes = read_file(path);
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);

    EXPECT_EQ(install_entry(F.c_str(), payload_index(c.entry), nullptr), -1) << c.what;
    EXPECT_STREQ(error_text, c.want_message) << c.what;
    EXPECT_EQ(read_file(path), bytes) << c.what << ": the read-only file changed";
    struct stat after;
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << c.what << ": the read-only file was replaced";
    EXPECT_EQ(after.st_mode & 07777, 0444u);
    EXPECT_EQ(tree_files(path.substr(0, path.rfind('/'))).size(), 1u) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadOnly,
    ::testing::Values(
        read_only_case{"a read-only tool", "hardware/tools/avr/bin/mirubo.exe", "mirubo.exe",
                       "Unable to write file \"hardware/tools/avr/bin/mirubo.exe\"."},
        read_only_case{"a read-only boards.txt", "hardware/mirubo/boards.txt", "0022/boards.txt",
                       "Unable to write \"hardware/mirubo/boards.txt\"."},
        read_only_case{"a read-only jar", "lib/pde.jar", "0022/WINDOWS/processing/app/Editor.class",
                       "Unable to write changes to \"lib/pde.jar\", replacing object \"processing/app/Editor.class\"."}));

// A file whose owner may not write but others may is still no read-only file.
TEST_F(Planted, OnlyAllWriteBitsClearMeanReadOnly)
{
    if (!running_as_root()) GTEST_SKIP() << "only root may write a file its owner may not";
    std::string path = F + "lib/keywords.txt";
    write_file_making_dirs(path, "old\n");
    chmod(path.c_str(), 0464);
    ASSERT_EQ(install_entry(F.c_str(), payload_index("0022/keywords.txt"), nullptr), 0) << error_text;
    EXPECT_EQ(read_file(path), payload_bytes("0022/keywords.txt"));
}

} // namespace

int main(int argc, char **argv)
{
    int child = child_main(argc, argv);
    if (child >= 0) return child;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
