// The rules both implementations of the platform layer share (shared.cpp):
// the names a held level takes, the temporary names and which files are
// leftovers, INF file names, and the failures named for the layers above,
// the common ones met through a real failure of the system the test runs
// on, and the words for the codes the system has no text for. Built for
// Linux and for Windows (run under Wine).
#include "platform/platform.h"
#include "platform/shared.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>
#ifndef CORVEXA_TEST_NO_PROGRAMS
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace {

// ---- Names of a level ------------------------------------------------------

struct name_case {
    const char *label;
    const char *name;
    int plain;           // on this system
};

void PrintTo(const name_case &c, std::ostream *os) { *os << c.label; }

class PlainName : public ::testing::TestWithParam<name_case> {};

TEST_P(PlainName, OneLevelOnly)
{
    const name_case &c = GetParam();
    EXPECT_EQ(shared_plain_name(c.name), c.plain) << c.label;
    char held_stand_in = 0;   // any held level: only its presence is asked
    EXPECT_EQ(shared_level_and_name((const platform_dir *)&held_stand_in, c.name), c.plain) << c.label;
}

#ifdef _WIN32
const int backslash_plain = 0, drive_plain = 0, pattern_plain = 0;
#else
// On the host these are letters of a name.
const int backslash_plain = 1, drive_plain = 1, pattern_plain = 1;
#endif

INSTANTIATE_TEST_SUITE_P(Table, PlainName,
    ::testing::Values(name_case{"word", "boards.txt", 1}, name_case{"three_dots", "...", 1},
                      name_case{"dot_file", ".corvexa", 1}, name_case{"null", nullptr, 0},
                      name_case{"empty", "", 0}, name_case{"dot", ".", 0}, name_case{"dot_dot", "..", 0},
                      name_case{"slash", "a/b", 0}, name_case{"final_slash", "a/", 0},
                      name_case{"backslash", "a\\b", backslash_plain}, name_case{"drive", "c:", drive_plain},
                      name_case{"star", "*.txt", pattern_plain}, name_case{"question_mark", "a?", pattern_plain}),
    [](const ::testing::TestParamInfo<name_case> &i) { return std::string(i.param.label); });

TEST(HeldLevel, NoLevelIsRefused)
{
    EXPECT_EQ(shared_level_and_name(nullptr, "boards.txt"), 0);
}

// ---- Temporary names and leftovers -------------------------------------------

TEST(TempName, NameMarkAndOneLetterPerRandomByte)
{
    const unsigned char random[8] = {0, 1, 25, 26, 61, 62, 255, 123};
    char out[64];
    ASSERT_EQ(shared_temp_name(out, sizeof out, "boards.txt", random), 1);
#ifdef _WIN32
    EXPECT_STREQ(out, "boards.txt" PLATFORM_TEMP_MARK "019adefb");   // eight hexadecimal digits
#else
    EXPECT_STREQ(out, "boards.txt" PLATFORM_TEMP_MARK "abzA9a");     // six letters or digits
#endif
    EXPECT_TRUE(shared_is_leftover(out, "boards.txt")) << out;
    EXPECT_LE(strlen(out), strlen("boards.txt") + strlen(PLATFORM_TEMP_SUFFIX_SHAPE)) << "longer than the shape";

    // Exactly the room, then one byte short.
    size_t room = strlen("pde.jar") + strlen(PLATFORM_TEMP_MARK) + shared_temp_random_length + 1;
    EXPECT_EQ(shared_temp_name(out, room, "pde.jar", random), 1);
    EXPECT_EQ(shared_temp_name(out, room - 1, "pde.jar", random), 0);
    EXPECT_TRUE(platform_last_error_is(PLATFORM_FAILURE_NAME_TOO_LONG));
}

struct leftover_case {
    const char *label;
    const char *entry;  // {ok}: a random part as this system makes it; {short}, {long}: one letter fewer, more;
                        // {bad}: one of its letters not one the system uses
    const char *name;   // null: a folder that is the program's own
    int leftover;
};

void PrintTo(const leftover_case &c, std::ostream *os) { *os << c.label; }

std::string expand_random(const char *entry)
{
    std::string ok(shared_temp_random_length, shared_temp_letters[1]);
    std::string s = entry;
    for (const auto &r : {std::make_pair(std::string("{ok}"), ok), std::make_pair(std::string("{short}"), ok.substr(1)),
                          std::make_pair(std::string("{long}"), ok + shared_temp_letters[2]),
                          std::make_pair(std::string("{bad}"), ok.substr(1) + "-")}) {
        size_t at = s.find(r.first);
        if (at != std::string::npos)
            s.replace(at, r.first.size(), r.second);
    }
    return s;
}

class Leftover : public ::testing::TestWithParam<leftover_case> {};

TEST_P(Leftover, OnlyOursIsTaken)
{
    const leftover_case &c = GetParam();
    std::string entry = expand_random(c.entry);
    EXPECT_EQ(shared_is_leftover(entry.c_str(), c.name), c.leftover) << c.label << ": " << entry;
}

INSTANTIATE_TEST_SUITE_P(Table, Leftover,
    ::testing::Values(leftover_case{"ours", "boards.txt.corvexa-{ok}", "boards.txt", 1},
                      leftover_case{"one_letter_short", "pde.jar.corvexa-{short}", "pde.jar", 0},
                      leftover_case{"one_letter_long", "pde.jar.corvexa-{long}", "pde.jar", 0},
                      leftover_case{"not_its_letters", "pde.jar.corvexa-{bad}", "pde.jar", 0},
                      leftover_case{"no_random_part", "pde.jar.corvexa-", "pde.jar", 0},
                      leftover_case{"an_archive_librarys_own", "pde.jar.abc123", "pde.jar", 0},
                      leftover_case{"another_file", "pde.jarx.corvexa-{ok}", "pde.jar", 0},
                      leftover_case{"the_file_itself", "pde.jar", "pde.jar", 0},
                      leftover_case{"own_folder_any_name", "record.corvexa-{ok}", nullptr, 1},
                      leftover_case{"own_folder_mark_alone", ".corvexa-{ok}", nullptr, 0},
                      leftover_case{"own_folder_short", "record.corvexa-{short}", nullptr, 0},
                      leftover_case{"own_folder_last_mark_counts", "a.corvexa-x.corvexa-{ok}", nullptr, 1},
                      leftover_case{"own_folder_earlier_mark_does_not", "a.corvexa-{ok}.corvexa-zz", nullptr, 0}),
    [](const ::testing::TestParamInfo<leftover_case> &i) { return std::string(i.param.label); });

TEST(InfName, EndsInInfInAnyLetterCase)
{
    for (const char *yes : {"a.inf", "OEM12.INF", "x.Inf"})
        EXPECT_TRUE(shared_is_inf_name(yes)) << yes;
    for (const char *no : {".inf", "a.info", "a.in", "ainf", "a.inf.bak", ""})
        EXPECT_FALSE(shared_is_inf_name(no)) << no;
}

// ---- Failures by name ----------------------------------------------------------

const int every_failure[] = {PLATFORM_FAILURE_LINK, PLATFORM_FAILURE_LOCK_HELD, PLATFORM_FAILURE_MISSING,
                             PLATFORM_FAILURE_NO_ROOM, PLATFORM_FAILURE_ACCESS_DENIED, PLATFORM_FAILURE_WRONG_KIND,
                             PLATFORM_FAILURE_NAME_TOO_LONG, PLATFORM_FAILURE_NAME_NOT_IN_CODE_PAGE,
                             PLATFORM_FAILURE_CANCELLED, PLATFORM_FAILURE_HELPER, PLATFORM_FAILURE_NO_DEVICE,
                             PLATFORM_FAILURE_BLOCKED, PLATFORM_FAILURE_SIGNING};

// The one failure named for the last error, or 0 when none is.
int named_failure(void)
{
    int named = 0;
    for (int f : every_failure)
        if (platform_last_error_is(f))
            named = named ? -1 : f;
    return named;
}

struct failure_case {
    const char *label;
    int failure;
    // Makes the failure happen in the held scratch folder `dir` (at `root`);
    // true when the platform call failed as it should.
    std::function<bool(platform_dir *dir, const std::string &root)> fail;
};

void PrintTo(const failure_case &c, std::ostream *os) { *os << c.label; }

class NamedFailure : public ::testing::TestWithParam<failure_case> {};

TEST_P(NamedFailure, IsThatOneAndNoOther)
{
    const failure_case &c = GetParam();
    std::string root = test_support::make_scratch_dir("named-failure");
    ASSERT_FALSE(root.empty());
    platform_dir *dir = platform_dir_open(root.c_str());
    ASSERT_NE(dir, nullptr);
    EXPECT_TRUE(c.fail(dir, root)) << c.label << ": the call did not fail";
    EXPECT_EQ(named_failure(), c.failure) << c.label << ": error " << platform_last_error();
    platform_dir_close(dir);
    test_support::remove_tree(root);
}

INSTANTIATE_TEST_SUITE_P(Table, NamedFailure,
    ::testing::Values(
        failure_case{"missing_folder", PLATFORM_FAILURE_MISSING,
                     [](platform_dir *, const std::string &root) {
                         return platform_dir_open((root + "/none").c_str()) == nullptr;
                     }},
        failure_case{"missing_level", PLATFORM_FAILURE_MISSING,
                     [](platform_dir *dir, const std::string &) {
                         return platform_dir_open_below(dir, "none", 0) == nullptr;
                     }},
        failure_case{"missing_file", PLATFORM_FAILURE_MISSING,
                     [](platform_dir *dir, const std::string &) {
                         return platform_dir_open_for_reading(dir, "none") == nullptr;
                     }},
        failure_case{"name_too_long", PLATFORM_FAILURE_NAME_TOO_LONG,
                     [](platform_dir *dir, const std::string &) {
                         return platform_dir_open_below(dir, std::string(300, 'n').c_str(), 1) == nullptr;
                     }},
        failure_case{"lock_held", PLATFORM_FAILURE_LOCK_HELD,
                     [](platform_dir *dir, const std::string &) {
                         platform_lock *first = platform_dir_lock(dir, "lock");
                         platform_lock *second = first ? platform_dir_lock(dir, "lock") : nullptr;
                         bool refused = first && !second;
                         unsigned long code = platform_last_error();
                         platform_dir_unlock(second);
                         platform_dir_unlock(first);
                         shared_set_error(code);   // as the refusal left it
                         return refused;
                     }},
        failure_case{"read_only_file", PLATFORM_FAILURE_ACCESS_DENIED,
                     [](platform_dir *dir, const std::string &root) {
                         std::string path = root + "/read-only.txt";
                         if (!test_support::write_file(path, "kept"))
                             return false;
                         std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                                                std::filesystem::perms::group_read |
                                                                std::filesystem::perms::others_read);
                         FILE *file = platform_dir_open_for_writing(dir, "read-only.txt");
                         if (file)
                             fclose(file);
                         unsigned long code = platform_last_error();
                         std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                                      std::filesystem::perm_options::add);
                         shared_set_error(code);
                         return file == nullptr;
                     }}
#ifndef _WIN32
        // A link needs rights a Windows user may lack; under Wine a junction
        // is no reparse point.
        ,
        failure_case{"link_in_place_of_a_level", PLATFORM_FAILURE_LINK,
                     [](platform_dir *dir, const std::string &root) {
                         if (!test_support::make_dirs(root + "/real") ||
                             symlink((root + "/real").c_str(), (root + "/link").c_str()) != 0)
                             return false;
                         return platform_dir_open_below(dir, "link", 0) == nullptr;
                     }}
#endif
        ),
    [](const ::testing::TestParamInfo<failure_case> &i) { return std::string(i.param.label); });

// Each code the program acts on is the one failure it is named, and none
// other; codes of neither kind are none.
TEST(NamedFailure, EveryCodeIsItsOneFailure)
{
    const struct {
        unsigned long code;
        int failure;   // 0: none
    } cases[] = {
        {2, PLATFORM_FAILURE_MISSING}, {3, PLATFORM_FAILURE_MISSING}, {5, PLATFORM_FAILURE_ACCESS_DENIED},
        {19, PLATFORM_FAILURE_ACCESS_DENIED}, {267, PLATFORM_FAILURE_WRONG_KIND},
        {33, PLATFORM_FAILURE_LOCK_HELD}, {39, PLATFORM_FAILURE_NO_ROOM}, {112, PLATFORM_FAILURE_NO_ROOM},
        {206, PLATFORM_FAILURE_NAME_TOO_LONG}, {1113, PLATFORM_FAILURE_NAME_NOT_IN_CODE_PAGE},
        {1921, PLATFORM_FAILURE_LINK}, {1223, PLATFORM_FAILURE_CANCELLED}, {1814, PLATFORM_FAILURE_HELPER},
        {0xE0000235ul, PLATFORM_FAILURE_HELPER}, {0xE000020Bul, PLATFORM_FAILURE_NO_DEVICE},
        {0xE0000248ul, PLATFORM_FAILURE_BLOCKED}, {0xE000022Ful, PLATFORM_FAILURE_SIGNING},
        {0xE000023Ful, PLATFORM_FAILURE_SIGNING}, {0xE0000240ul, PLATFORM_FAILURE_SIGNING},
        {0xE0000242ul, PLATFORM_FAILURE_SIGNING}, {0xE0000243ul, PLATFORM_FAILURE_SIGNING},
        {0xE0000244ul, PLATFORM_FAILURE_SIGNING}, {0x800B0004ul, PLATFORM_FAILURE_SIGNING},
        {0x800B0100ul, PLATFORM_FAILURE_SIGNING}, {0x800B0109ul, PLATFORM_FAILURE_SIGNING},
        {0, 0}, {87, 0}, {0xE0000247ul, 0}, {0xE0000100ul, 0},
    };
    for (const auto &c : cases)
        for (int f : every_failure)
            EXPECT_EQ(platform_error_is(c.code, f), f == c.failure ? 1 : 0)
                << "code " << std::hex << c.code << std::dec << ", failure " << f;
}

// Words for the setup and signing codes the system has no text for, and for
// the few others the driver work meets; none for the rest.
TEST(ErrorWords, SetupCodesHaveWords)
{
    EXPECT_STREQ(platform_error_words(0xE000022Ful), "The driver package is not signed (its INF names no catalog file).");
    EXPECT_STREQ(platform_error_words(0xE0000247ul), "Windows could not add the driver package to its driver store.");
    EXPECT_STREQ(platform_error_words(5), "Access is denied.");
    EXPECT_EQ(platform_error_words(3), nullptr);
    EXPECT_EQ(platform_error_words(0xE0000999ul), nullptr);
}

#ifndef CORVEXA_TEST_NO_PROGRAMS
// A full disk, as a file size limit gives it: the flush of a temporary fails
// with no room. In a child, which the limit binds alone.
TEST(NamedFailureNoRoom, FlushPastTheFileSizeLimit)
{
    std::string root = test_support::make_scratch_dir("named-failure");
    ASSERT_FALSE(root.empty());
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {16, 16};
        platform_dir *dir = platform_dir_open(root.c_str());
        char temp[64];
        FILE *file = dir ? platform_dir_create_temp(dir, "big", temp, sizeof temp) : nullptr;
        if (!file || setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(2);
        static char bytes[100];   // held in the stream until the flush
        fwrite(bytes, 1, sizeof bytes, file);
        if (platform_dir_take_access(dir, nullptr, temp, file))
            _exit(3);
        _exit(named_failure() == PLATFORM_FAILURE_NO_ROOM ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no temporary, 3: the flush did not fail, 4: not named as no room";
    test_support::remove_tree(root);
}
#endif

}  // namespace
