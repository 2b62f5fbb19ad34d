// Whether a held level is still the entry of its name in the held level
// above, asked of the held handles (platform_dir_is_entry): a level moved
// away, and a link, a file or another folder put at its name, is no longer
// there; one left alone, or moved back, is. The same cases run under Wine
// (tests/wine/), where folders are moved while held as on Linux; on real
// Windows a held level cannot be moved, and a case that finds it so expects
// the level still in place.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

struct in_place_case {
    const char *name;
    // What is done to "a/b" (held, as is "a") once both are open; false
    // when the change could not be made (a held level that cannot move).
    bool (*change)(const fs::path &root, bool *skip);
    int b_in_a;       // platform_dir_is_entry(a, "b", b) afterwards
};

void PrintTo(const in_place_case &c, std::ostream *os) { *os << c.name; }

// A name of this run's own: another build's tests may run at the same time.
std::string unique()
{
    return "-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
}

// "a/b" moved out of the folder, to "outside/b".
bool move_away(const fs::path &root)
{
    std::error_code error;
    fs::rename(root / "a" / "b", root / "outside" / "b", error);
    return !error;
}

const in_place_case in_place_cases[] = {
    {"StillInPlace", [](const fs::path &, bool *) { return true; }, 1},
    {"RenamedAway", [](const fs::path &root, bool *) { return move_away(root); }, 0},
    {"RenamedWithinItsFolder",
     [](const fs::path &root, bool *) {
         std::error_code error;
         fs::rename(root / "a" / "b", root / "a" / "c", error);
         return !error;
     },
     0},
    // The link leads to the very folder held, and is still not it.
    {"ReplacedByALinkToIt",
     [](const fs::path &root, bool *skip) {
         if (!move_away(root)) return false;
         std::error_code error;
         fs::create_directory_symlink(root / "outside" / "b", root / "a" / "b", error);
         *skip = (bool)error;
         return true;
     },
     0},
    {"ReplacedByAFile",
     [](const fs::path &root, bool *) {
         if (!move_away(root)) return false;
         std::ofstream(root / "a" / "b") << "a file\n";
         return true;
     },
     0},
    {"ReplacedByAnotherFolder",
     [](const fs::path &root, bool *) {
         if (!move_away(root)) return false;
         fs::create_directory(root / "a" / "b");
         return true;
     },
     0},
    {"MovedBack",
     [](const fs::path &root, bool *) {
         if (!move_away(root)) return false;
         fs::rename(root / "outside" / "b", root / "a" / "b");
         return true;
     },
     1},
};

class HeldInPlace : public ::testing::TestWithParam<in_place_case> {
  protected:
    void SetUp() override
    {
        platform_init();
        root = fs::temp_directory_path() / (std::string("corvexa-held-in-place-") + GetParam().name + unique());
        fs::remove_all(root);
        fs::create_directories(root / "a" / "b");
        fs::create_directories(root / "outside");
        top = platform_dir_open(root.string().c_str());
        ASSERT_NE(top, nullptr);
        a = platform_dir_open_below(top, "a", 0);
        ASSERT_NE(a, nullptr);
        b = platform_dir_open_below(a, "b", 0);
        ASSERT_NE(b, nullptr);
    }
    void TearDown() override
    {
        platform_dir_close(b);
        platform_dir_close(a);
        platform_dir_close(top);
        std::error_code error;
        fs::remove_all(root, error);
    }
    fs::path root;
    platform_dir *top = nullptr, *a = nullptr, *b = nullptr;
};

TEST_P(HeldInPlace, TheNameIsAskedOfTheHeldLevels)
{
    const in_place_case &c = GetParam();
    ASSERT_EQ(platform_dir_is_entry(a, "b", b), 1);
    bool skip = false;
    bool changed = c.change(root, &skip);
    if (skip) GTEST_SKIP() << "this system made no link here";
    if (!changed) {
        // Real Windows: the held level keeps its name.
        EXPECT_EQ(platform_dir_is_entry(a, "b", b), 1);
        return;
    }
    EXPECT_EQ(platform_dir_is_entry(a, "b", b), c.b_in_a);
    // The level above was not moved; nor is a level another's.
    EXPECT_EQ(platform_dir_is_entry(top, "a", a), 1);
    EXPECT_EQ(platform_dir_is_entry(top, "a", b), 0);
    EXPECT_EQ(platform_dir_is_entry(top, "outside", b), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, HeldInPlace, ::testing::ValuesIn(in_place_cases),
                         [](const ::testing::TestParamInfo<in_place_case> &info) { return std::string(info.param.name); });

// Why every level is asked, not only the deepest: the level above moved out
// with the one below still in it, and a link to it put at its name.
TEST(HeldInPlaceChain, TheLevelAboveMovedAwayWithTheOneBelowInIt)
{
    platform_init();
    fs::path root = fs::temp_directory_path() / ("corvexa-held-chain" + unique());
    fs::remove_all(root);
    fs::create_directories(root / "a" / "b");
    fs::create_directories(root / "outside");
    platform_dir *top = platform_dir_open(root.string().c_str());
    ASSERT_NE(top, nullptr);
    platform_dir *a = platform_dir_open_below(top, "a", 0);
    ASSERT_NE(a, nullptr);
    platform_dir *b = platform_dir_open_below(a, "b", 0);
    ASSERT_NE(b, nullptr);
    std::error_code error;
    fs::rename(root / "a", root / "outside" / "a", error);
    if (!error) {
        fs::create_directory_symlink(root / "outside" / "a", root / "a", error);
        if (error) fs::create_directory(root / "a");
        EXPECT_EQ(platform_dir_is_entry(top, "a", a), 0);
        EXPECT_EQ(platform_dir_is_entry(a, "b", b), 1);
    } else {
        EXPECT_EQ(platform_dir_is_entry(top, "a", a), 1);
    }
    // Nothing at a name, and a name that is no level's, are no level.
    EXPECT_EQ(platform_dir_is_entry(top, "none", a), 0);
    EXPECT_EQ(platform_dir_is_entry(top, "", a), 0);
    EXPECT_EQ(platform_dir_is_entry(top, "a/b", b), 0);
    platform_dir_close(b);
    platform_dir_close(a);
    platform_dir_close(top);
    fs::remove_all(root, error);
}

} // namespace
