// Names given to a held folder's calls: only one plain name below it is
// taken. "..", ".", a name with a separator and an empty one are refused by
// every call, and nothing beside the held folder changes.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace {

struct name_case {
    const char *what;
    const char *name;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// name_case; without it a failing case is listed as raw bytes.
void PrintTo(const name_case &c, std::ostream *os)
{
    *os << c.what;
}

// The names with a path lead to things SetUp really makes: from root/held, "../victim" is
// root/victim. A refusal therefore can't be mistaken for a missing target.
const name_case name_cases[] = {
    {"the parent", ".."},
    {"the folder itself", "."},
    {"a name in the parent", "../victim"},
    {"a folder in the parent", "../emptydir"},
    {"a name below a level", "sub/file"},
    {"an empty name", ""},
};

class HeldNames : public ::testing::TestWithParam<name_case> {
  protected:
    void SetUp() override
    {
        // mkdtemp writes over the X's in place, so this must be a writable array.
        char tmpl[] = "/tmp/corvexa-held-names-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        ASSERT_EQ(mkdir((root + "/emptydir").c_str(), 0755), 0);
        ASSERT_EQ(mkdir((root + "/held").c_str(), 0755), 0);
        ASSERT_EQ(mkdir((root + "/held/sub").c_str(), 0755), 0);
        FILE *f = fopen((root + "/victim").c_str(), "w");
        ASSERT_NE(f, nullptr);
        // Eight bytes with the newline; the st_size check in the test depends on this length.
        fputs("outside\n", f);
        fclose(f);
        f = fopen((root + "/held/sub/file").c_str(), "w");
        ASSERT_NE(f, nullptr);
        fclose(f);
    }
    // Runs even after a failed assertion in SetUp, so a half-made tree goes too.
    void TearDown() override { (void)system(("rm -rf '" + root + "'").c_str()); }
    std::string root;
};

TEST_P(HeldNames, EveryCallRefusesIt)
{
    const char *name = GetParam().name;
    platform_dir *dir = platform_dir_open((root + "/held").c_str());
    ASSERT_NE(dir, nullptr);
    // Null beforehand, so the check after the call shows that a refusal hands out no stream.
    FILE *file = nullptr;
    struct platform_entry_info info;
    char temp[300];
    EXPECT_EQ(platform_dir_open_below(dir, name, 1), nullptr);
    EXPECT_EQ(platform_dir_open_entry(dir, name, &file, &info), 0);
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(platform_dir_open_for_reading(dir, name), nullptr);
    EXPECT_EQ(platform_dir_open_for_writing(dir, name), nullptr);
    EXPECT_EQ(platform_dir_open_for_appending(dir, name), nullptr);
    EXPECT_EQ(platform_dir_create_temp(dir, name, temp, sizeof temp), nullptr);
    EXPECT_EQ(platform_dir_remove(dir, name), 0);
    EXPECT_EQ(platform_dir_remove_empty_folder(dir, name), 0);
    // "sub" exists, so a missing entry can't be what makes this fail.
    EXPECT_EQ(platform_dir_replace(dir, "sub", name), 0);
    EXPECT_EQ(platform_dir_lock(dir, name), nullptr);
    platform_dir_close(dir);
    struct stat st;
    // Return values alone would miss a call that did damage and then reported failure, so the tree
    // itself is checked.
    EXPECT_EQ(stat((root + "/victim").c_str(), &st), 0) << "a file beside the held folder went";
    EXPECT_EQ(st.st_size, 8) << "a file beside the held folder changed";
    EXPECT_EQ(stat((root + "/emptydir").c_str(), &st), 0) << "a folder beside the held folder went";
    EXPECT_EQ(stat((root + "/held/sub/file").c_str(), &st), 0);
    EXPECT_EQ(stat((root + "/held/sub").c_str(), &st), 0);
}

// Each case gets a fixture and tree of its own.
INSTANTIATE_TEST_SUITE_P(Names, HeldNames, ::testing::ValuesIn(name_cases));

} // namespace
