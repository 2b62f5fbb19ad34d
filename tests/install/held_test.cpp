// The folder an install run holds: one run at a time, the temporaries a
// killed run left cleared at the next start, files that replace the user's
// keeping their owner and mode, new files made under any umask, and a write
// past a file-size limit failing with its message rather than a signal.
#include "tests/install/test_support.h"

#include "detect/detect.h"
#include "install/install_internal.h"
#include "payload/payload.h"
#include "platform/platform.h"
#include "tools/sample_ide.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <filesystem>

#include <signal.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

using namespace test_support;

namespace {

class Held : public Scratch {
protected:
    void SetUp() override
    {
        Scratch::SetUp();
        F = dir + "/ide/";
        recognise_fixture_folder(F, "0022");
    }
    void TearDown() override
    {
        install_folder_end(held);
        Scratch::TearDown();
    }
    // Holds F as a run does: 0, or -1 with error_text.
    int hold() { return install_folder_begin(&held, F.c_str(), "0022", 1); }
    std::string F;
    install_folder *held = nullptr;
};

// ---- One run per folder ----------------------------------------------------

TEST_F(Held, SecondRunIsRefusedWhileTheFirstHoldsTheFolderAndFreedWhenItDies)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t first = fork();
    if (first == 0) {
        close(ready[0]);
        char said = hold() == 0 ? 'y' : 'n';
        if (write(ready[1], &said, 1) != 1) _exit(1);
        pause(); // holds the folder until killed
        _exit(0);
    }
    close(ready[1]);
    char said = 0;
    ASSERT_EQ(read(ready[0], &said, 1), 1);
    close(ready[0]);
    EXPECT_EQ(said, 'y') << "the first run could not take the folder";

    write_file_making_dirs(F + "lib/pde.jar.corvexa-abc123", "left by a killed run");
    set_error_text("untouched");
    EXPECT_EQ(hold(), -1);
    EXPECT_STREQ(error_text, "Another installation is working on this folder.");
    EXPECT_TRUE(path_exists(F + "lib/pde.jar.corvexa-abc123")) << "the locked-out run changed something";

    // Killed, the first run leaves no lock behind.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_EQ(hold(), 0) << error_text;
    install_folder_end(held);
    held = nullptr;
    // And a run that ended lets the next one in, in the same process.
    EXPECT_EQ(hold(), 0) << error_text;
}

TEST_F(Held, ALinkAtTheLockFolderIsRefused)
{
    std::string outside = dir + "/outside";
    make_dirs(outside);
    ASSERT_EQ(symlink(outside.c_str(), (F + ".corvexa").c_str()), 0);
    // The lock is the folder's own: holding it goes nowhere near the link.
    ASSERT_EQ(hold(), 0) << error_text;
    EXPECT_EQ(install_folder_own(held), -1);
    EXPECT_STREQ(error_text, "\".corvexa/\" is a link; it was left alone.");
    install_folder_end(held);
    held = nullptr;
    EXPECT_TRUE(tree_files(outside).empty()) << "a file was made through the link";
    EXPECT_TRUE(std::filesystem::is_symlink(F + ".corvexa")) << "the link was not left alone";
}

// ---- Leftovers -------------------------------------------------------------

struct leftover_case {
    const char *name;  // below F
    // Whether install_folder_begin must have deleted the file by the time it returns.
    bool removed;
    const char *what;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's description instead of a
// dump of the struct.
void PrintTo(const leftover_case &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

class Leftover : public Held, public ::testing::WithParamInterface<leftover_case> {};

TEST_P(Leftover, OnlyOurTemporariesGo)
{
    const leftover_case &c = GetParam();
    write_file_making_dirs(F + "hardware/mirubo/boards.txt", "uno.name=Uno\n");
    write_file_making_dirs(F + "lib/pde.jar", "jar");
    write_file_making_dirs(F + c.name, "left over");
    ASSERT_EQ(hold(), 0) << error_text;
    EXPECT_EQ(path_exists(F + c.name), !c.removed) << c.what;
    EXPECT_TRUE(path_exists(F + "hardware/mirubo/boards.txt"));
    EXPECT_TRUE(path_exists(F + "lib/pde.jar"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, Leftover,
    ::testing::Values(leftover_case{"hardware/mirubo/boards.txt.corvexa-a1B2c3", true, "the merge's temporary"},
                      leftover_case{"lib/pde.jar.corvexa-Zz9Yy8", true, "the jar's temporary"},
                      leftover_case{"lib/pde.jar.corvexa-0badf00d", false, "a random part of a form this build never makes"},
                      leftover_case{"lib/pde.jar.Ab12Cd", false, "six letters or digits after a dot, not ours"},
                      leftover_case{"lib/pde.jar.backup", false, "a user's backup beside the jar"},
                      leftover_case{"hardware/mirubo/boards.txt.backup", false, "a user's backup beside boards.txt"},
                      leftover_case{"lib/pde.jar.corvexa-a1B2c3.corvexa-x", false, "our mark, then more"},
                      leftover_case{"lib/pde.jar.orig", false, "a user's copy with a word for a suffix"},
                      leftover_case{"lib/pde.jar.corvexa-", false, "no random part"},
                      leftover_case{"lib/pde.jar.corvexa-abc123456", false, "a random part too long"},
                      leftover_case{"lib/pde.jar.ab-123", false, "a character no temporary has"},
                      leftover_case{"lib/other.jar.Ab12Cd", false, "beside another file"},
                      leftover_case{"hardware/mirubo/keep.txt.corvexa-a1B2c3", false, "beside a file we never replace"},
                      leftover_case{"examples/boards.txt.corvexa-a1B2c3", false, "in another folder"}));

TEST_F(Held, AFolderOrLinkNamedLikeATemporaryStays)
{
    make_dirs(F + "lib/pde.jar.Ab12Cd/inside");
    ASSERT_EQ(symlink("/etc/hostname", (F + "lib/pde.jar.corvexa-qwerty").c_str()), 0);
    ASSERT_EQ(hold(), 0) << error_text;
    EXPECT_TRUE(path_exists(F + "lib/pde.jar.Ab12Cd/inside"));
    struct stat st;
    EXPECT_EQ(lstat((F + "lib/pde.jar.corvexa-qwerty").c_str(), &st), 0);
}

// ---- Levels held once -------------------------------------------------------

// The descriptors this process has open.
int open_descriptors(void)
{
    DIR *fds = opendir("/proc/self/fd");
    if (!fds) return -1;
    int count = 0;
    while (readdir(fds)) ++count;
    closedir(fds);
    return count;
}

// Writes `name` in the level `below` of `base` through a walk: 0 or -1.
int write_in_level(const std::string &base, const std::string &below, const char *name, int create)
{
    install_dir walk;
    if (install_dir_open(&walk, base.c_str(), below.c_str(), create) != 0) return -1;
    FILE *file = platform_dir_open_for_writing(install_dir_last(&walk), name);
    install_dir_close(&walk);
    if (!file) return -1;
    fputs("ours\n", file);
    return fclose(file) == 0 ? 0 : -1;
}

struct swap_case {
    const char *what;
    const char *level;   // the level swapped for a link, below F
    const char *below;   // where the walk goes
    bool held;           // the folder is held with its levels kept
};

void PrintTo(const swap_case &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

class SwappedLevel : public Held, public ::testing::WithParamInterface<swap_case> {};

// A level swapped for a link after it was reached leads nowhere: a kept
// level is the folder that was there, and a walk from the top refuses the
// link. Either way nothing is written outside the folder.
TEST_P(SwappedLevel, LeadsNowhereOutside)
{
    const swap_case &c = GetParam();
    std::string outside = dir + "/outside/";
    make_dirs(outside);
    if (c.held) {
        ASSERT_EQ(hold(), 0) << error_text;
    }
    ASSERT_EQ(write_in_level(F, c.below, "first.txt", 1), 0) << error_text;
    std::string level = F + c.level;
    ASSERT_EQ(rename(level.c_str(), (level + ".moved").c_str()), 0);
    ASSERT_EQ(symlink(outside.c_str(), level.c_str()), 0);
    int second = write_in_level(F, c.below, "second.txt", 1);
    EXPECT_TRUE(tree_files(outside).empty()) << c.what << ": written through the link";
    std::string moved_file = F + c.level + ".moved" + std::string(c.below).substr(strlen(c.level)) + "second.txt";
    if (c.held) {
        EXPECT_EQ(second, 0) << error_text;
        EXPECT_TRUE(path_exists(moved_file)) << "the kept level is the folder that was there";
    } else {
        EXPECT_EQ(second, -1);
        EXPECT_STREQ(error_text, (std::string("\"") + c.level + "/\" is a link; it was left alone.").c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SwappedLevel,
    ::testing::Values(swap_case{"the last level, kept", "a/b", "a/b/", true},
                      swap_case{"a level above, kept", "a", "a/b/c/", true},
                      swap_case{"the last level, walked from the top", "a/b", "a/b/", false},
                      swap_case{"a level above, walked from the top", "a", "a/b/c/", false}));

// A kept level moved out of the folder by its owner, with a folder, a link
// or nothing put at its name, met by a write of its own (as within one
// step, which lets no level go): refused before anything is written, the
// moved folder and the name left as the owner left them.
struct moved_case {
    const char *what;
    const char *put;     // "folder", "link" or "" at the level's name
    const char *message; // "@" for F
};

void PrintTo(const moved_case &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

class MovedLevel : public Held, public ::testing::WithParamInterface<moved_case> {};

TEST_P(MovedLevel, AWriteWithinAStepIsRefused)
{
    const moved_case &c = GetParam();
    std::string outside = dir + "/outside";
    make_dirs(outside);
    ASSERT_EQ(hold(), 0) << error_text;
    ASSERT_EQ(write_payload_file(F.c_str(), "a/b/", "first.txt", 0), 0) << error_text;
    std::string level = F + "a/b", moved = outside + "/moved";
    ASSERT_EQ(rename(level.c_str(), moved.c_str()), 0);
    if (std::string(c.put) == "folder") make_dirs(level);
    if (std::string(c.put) == "link") {
        ASSERT_EQ(symlink(moved.c_str(), level.c_str()), 0);
    }
    auto outside_before = tree_files(outside);
    EXPECT_EQ(write_payload_file(F.c_str(), "a/b/", "second.txt", 0), -1) << "written";
    std::string wanted = c.message;
    if (wanted.find('@') != std::string::npos) wanted.replace(wanted.find('@'), 1, F);
    EXPECT_EQ(wanted, error_text);
    EXPECT_EQ(outside_before, tree_files(outside)) << "a file outside the folder changed";
    EXPECT_FALSE(path_exists(F + "a/b/second.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Put, MovedLevel,
    ::testing::Values(moved_case{"a folder", "folder", "Unable to open folder \"@a/b/\"."},
                      moved_case{"nothing", "", "Unable to open folder \"@a/b/\"."},
                      moved_case{"a link", "link", "\"a/b/\" is a link; it was left alone."}));

// The levels kept stay within half the descriptors the process may have
// (a common limit of 1,024 and a generous one): beyond that a walk opens
// its levels for the one call, and nothing fails for want of descriptors.
struct keep_limit_case {
    const char *what;
    rlim_t soft; // the descriptor limit during the walks
    int levels;  // levels walked into, each twice
    int kept;    // of which the run keeps
};

void PrintTo(const keep_limit_case &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

class KeptLevels : public Held, public ::testing::WithParamInterface<keep_limit_case> {};

TEST_P(KeptLevels, StayWithinTheDescriptorsAndAllCloseAtTheEnd)
{
    const keep_limit_case &c = GetParam();
    struct rlimit limit, was;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &was), 0);
    if (was.rlim_max != RLIM_INFINITY && was.rlim_max < c.soft) GTEST_SKIP() << "the hard limit is below " << c.soft;
    limit = was;
    limit.rlim_cur = c.soft;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    int before = open_descriptors();
    ASSERT_EQ(hold(), 0) << error_text;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < c.levels; ++i) {
            std::string below = "many/" + std::to_string(i) + "/";
            ASSERT_EQ(write_in_level(F, below, round ? "again.txt" : "first.txt", 1), 0) << below << ": " << error_text;
        }
    int open = open_descriptors() - before;
    install_folder_end(held);
    held = nullptr;
    int after = open_descriptors();
    setrlimit(RLIMIT_NOFILE, &was);
    // The root, its lock, "many/" and the levels kept.
    EXPECT_GE(open, c.kept) << "levels that fit were not kept";
    EXPECT_LE(open, c.kept + 8) << "levels beyond the bound were left open";
    EXPECT_EQ(after, before) << "the end left descriptors open";
    EXPECT_EQ(read_file(F + "many/" + std::to_string(c.levels - 1) + "/again.txt"), "ours\n");
    EXPECT_EQ(read_file(F + "many/0/again.txt"), "ours\n");
}

INSTANTIATE_TEST_SUITE_P(Table, KeptLevels,
    ::testing::Values(keep_limit_case{"a limit of 1024: half of it kept", 1024, 700, 511},
                      keep_limit_case{"a limit of 4096: all 1500 kept", 4096, 1500, 1500}));

TEST_F(Held, TwoFoldersHeldAtOnceEachKeepTheirOwnLockAndLevels)
{
    std::string G = dir + "/other/";
    recognise_fixture_folder(G, "0022");
    ASSERT_EQ(hold(), 0) << error_text;
    install_folder *other = nullptr;
    ASSERT_EQ(install_folder_begin(&other, G.c_str(), "0022", 1), 0) << error_text;
    ASSERT_EQ(write_in_level(F, "x/", "f.txt", 1), 0) << error_text;
    ASSERT_EQ(write_in_level(G, "x/", "g.txt", 1), 0) << error_text;
    // Holding the second did not let go of the first.
    install_folder *third = nullptr;
    EXPECT_EQ(install_folder_begin(&third, F.c_str(), "0022", 1), -1);
    EXPECT_STREQ(error_text, "Another installation is working on this folder.");
    install_folder_end(other);
    EXPECT_EQ(install_folder_begin(&third, G.c_str(), "0022", 1), 0) << "the second's end let it go: " << error_text;
    install_folder_end(third);
    EXPECT_EQ(read_file(F + "x/f.txt"), "ours\n");
    EXPECT_EQ(read_file(G + "x/g.txt"), "ours\n");
    EXPECT_FALSE(path_exists(F + "x/g.txt"));
}

// ---- Owner and mode of what the run replaces -------------------------------

struct keep_case {
    const char *what;
    // Relative to F; it also selects which replacing call the test makes.
    const char *file;   // boards.txt or the jar
    uid_t uid;
    gid_t gid;
    mode_t mode;
    // Differs from mode in the rows where special bits must be dropped, as in 06777 becoming 0777.
    mode_t want_mode;
};

void PrintTo(const keep_case &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

class KeepsOwnerAndMode : public Held, public ::testing::WithParamInterface<keep_case> {};

TEST_P(KeepsOwnerAndMode, ForEveryFileItReplaces)
{
    const keep_case &c = GetParam();
    if (!running_as_root()) GTEST_SKIP() << "needs root to give the files another owner";
    ASSERT_EQ(make_sample_ide(F.c_str(), "0022"), 0) << sample_ide_error();
    recognise_fixture_folder(F, "0022");
    // An existing boards.txt makes the merge replace a file; without one it would create a new
    // file, which has no owner or mode to keep.
    write_file_making_dirs(F + "hardware/mirubo/boards.txt", "uno.name=Uno\nmirubo1.name=old\n");
    std::string target = F + c.file;
    // Owner first, then mode: chown may clear the setuid and setgid bits, which would spoil the
    // rows that start with them.
    ASSERT_EQ(chown(target.c_str(), c.uid, c.gid), 0);
    ASSERT_EQ(chmod(target.c_str(), c.mode), 0);
    int result = std::string(c.file) == "lib/pde.jar"
                     ? patch_jar_member(F.c_str(), "processing/mirubo/Loader.class",
                                        payload_index("0022/WINDOWS/processing/mirubo/Loader.class"))
                     : merge_boards_txt(F.c_str(), payload_index("0022/boards.txt"));
    ASSERT_EQ(result, 0) << error_text;
    struct stat st;
    ASSERT_EQ(lstat(target.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_uid, c.uid) << c.what;
    EXPECT_EQ(st.st_gid, c.gid) << c.what;
    // The mask drops the file type and keeps permissions and special bits: 0100644 becomes 0644,
    // while a surviving setuid bit would still show.
    EXPECT_EQ(st.st_mode & 07777, c.want_mode) << c.what;
    auto files = tree_files(F + "lib");
    // The trailing dot lets the jar itself pass and catches a temporary such as "pde.jar.Ab12Cd".
    for (const auto &f : files) EXPECT_EQ(f.first.find("pde.jar."), std::string::npos) << "left: " << f.first;
}

INSTANTIATE_TEST_SUITE_P(
    Files, KeepsOwnerAndMode,
    ::testing::Values(keep_case{"boards.txt of the folder's owner", "hardware/mirubo/boards.txt", 65534, 65534, 0664, 0664},
                      keep_case{"boards.txt private to root", "hardware/mirubo/boards.txt", 0, 0, 0600, 0600},
                      keep_case{"the jar of the folder's owner", "lib/pde.jar", 65534, 65534, 0644, 0644},
                      keep_case{"a jar with another group", "lib/pde.jar", 65534, 0, 0640, 0640},
                      keep_case{"a setuid, setgid, sticky jar loses those bits", "lib/pde.jar", 65534, 65534, 06777, 0777},
                      keep_case{"a setgid boards.txt loses that bit", "hardware/mirubo/boards.txt", 65534, 65534, 02664, 0664}));

// ---- New files under any umask ---------------------------------------------

TEST_F(Held, NewFilesAreMadeUnderAUmaskThatLeavesNoWriteBit)
{
    // An ordinary user's own folders made under such a umask stop that user
    // too; the rule under test is root's, whom no permission bit stops.
    if (!running_as_root()) GTEST_SKIP() << "needs root: under umask 0222 an ordinary user cannot write into the folders it makes";
    // Under this umask a file asked for as 0666 comes out as 0444 and a folder asked for as 0777
    // as 0555. The umask belongs to the whole process, so the old value is kept.
    mode_t old = umask(0222);
    int written = write_payload_file(F.c_str(), "hardware/tools/avr/bin/", "mirubo.exe", payload_index("mirubo.exe"));
    std::string written_error = error_text;
    int merged = merge_boards_txt(F.c_str(), payload_index("0022/boards.txt"));
    std::string merged_error = error_text;
    // A file that was there read-only is still refused.
    write_file(F + "keywords.txt", "old");
    // Root can open a 0444 file for writing, so the refusal expected below has to come from a look
    // at the mode.
    chmod((F + "keywords.txt").c_str(), 0444);
    int refused = write_payload_file(F.c_str(), "", "keywords.txt", payload_index("mirubo.exe"));
    // Restored before the first expectation. No ASSERT stands between the two umask calls, so the
    // test cannot return early with the umask still changed.
    umask(old);
    EXPECT_EQ(written, 0) << written_error;
    EXPECT_EQ(read_file(F + "hardware/tools/avr/bin/mirubo.exe"), payload_bytes("mirubo.exe"));
    EXPECT_EQ(merged, 0) << merged_error;
    EXPECT_EQ(read_file(F + "hardware/mirubo/boards.txt"), payload_bytes("0022/boards.txt"));
    EXPECT_EQ(refused, -1);
    EXPECT_EQ(read_file(F + "keywords.txt"), "old");
}

// ---- A file-size limit -----------------------------------------------------

TEST_F(Held, AWritePastAFileSizeLimitFailsWithItsMessage)
{
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    // The limit and the signal's action apply to a whole process, and a lowered hard limit cannot
    // be raised again without privilege, so a child takes them on.
    pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        // The default action of SIGXFSZ ends the process. It is set before platform_init, since
        // setting it afterwards would undo any handling arranged there.
        signal(SIGXFSZ, SIG_DFL); // as a shell may hand it over
        platform_init();
        // Soft and hard limit are both 4096 bytes, so the entry has to be larger than that for the
        // write to fail. The limit covers regular files, which leaves the report through the pipe
        // unaffected.
        struct rlimit rl = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &rl);
        int result = write_payload_file(F.c_str(), "hardware/tools/avr/bin/", "mirubo.exe", payload_index("mirubo.exe"));
        dprintf(out[1], "%d|%s", result, error_text);
        _exit(0);
    }
    // read_to_end waits for end of file, which comes once every write end is closed, the parent's
    // included.
    close(out[1]);
    std::string said = read_to_end(out[0]);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(said, "-1|Error while writing to file \"hardware/tools/avr/bin/mirubo.exe\".");
}

} // namespace
