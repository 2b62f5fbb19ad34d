// Whether a held level is still the entry of its name in the held level
// above, asked of the held handles (platform_dir_is_entry): a level moved
// away, and a link, a file or another folder put at its name, is no longer
// there; one left alone, or moved back, is. The same cases run under Wine
// (tests/wine/). Wine refuses a Windows program's move of a held folder, as
// Windows does, so there the changes are made by programs that Wine does
// not run, as the folder's owner could; on real Windows a held level cannot
// be moved at all, and a case that finds it so expects it still in place.
#include "platform/platform.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// A name of this run's own: another build's tests may run at the same time.
std::string unique()
{
    return "-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
}

#ifdef _WIN32
// Under Wine: `tool` (a program of the system below Wine) run on the Unix
// names of `from` and `to`, once `to` is there; false when there is no
// Wine or it could not be started.
bool outside_wine(const char *tool, const char *option, const fs::path &from, const fs::path &to)
{
    typedef char *(CDECL * unix_name_function)(LPCWSTR);
    unix_name_function unix_name =
        (unix_name_function)(void (*)(void))GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
    if (!unix_name) return false;
    char *a = unix_name(from.wstring().c_str()), *b = unix_name(to.wstring().c_str());
    std::string command = std::string(tool) + " " + option + " \"" + (a ? a : "") + "\" \"" + (b ? b : "") + "\"";
    if (a) HeapFree(GetProcessHeap(), 0, a);
    if (b) HeapFree(GetProcessHeap(), 0, b);
    STARTUPINFOA start = {};
    start.cb = sizeof start;
    PROCESS_INFORMATION process;
    if (!CreateProcessA(NULL, &command[0], NULL, NULL, FALSE, 0, NULL, NULL, &start, &process)) return false;
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    // Wine does not wait for such a program: its work is waited for.
    for (int i = 0; i < 500 && !fs::exists(fs::symlink_status(to)); ++i) Sleep(10);
    return true;
}
#endif

// The folder `from` moved to `to`, while held; false when it cannot be.
bool move_folder(const fs::path &from, const fs::path &to)
{
    std::error_code error;
    fs::rename(from, to, error);
#ifdef _WIN32
    if (error && outside_wine("Z:\\bin\\mv", "-T", from, to)) error.clear();
#endif
    return !error && fs::is_directory(to) && !fs::exists(fs::symlink_status(from));
}

// A symbolic link at `at` to the folder `to`; false when none can be made.
bool link_folder(const fs::path &to, const fs::path &at)
{
    std::error_code error;
    fs::create_directory_symlink(to, at, error);
#ifdef _WIN32
    if (error && outside_wine("Z:\\bin\\ln", "-s", to, at)) error.clear();
#endif
    return !error && fs::exists(fs::symlink_status(at));
}

struct in_place_case {
    const char *name;
    // What is done to "a/b" (held, as is "a") once both are open: false
    // when the held level could not be moved.
    bool (*change)(const fs::path &root);
    int b_in_a; // platform_dir_is_entry(a, "b", b) afterwards
};

void PrintTo(const in_place_case &c, std::ostream *os) { *os << c.name; }

// "a/b" moved out of the folder, to "outside/b".
bool move_away(const fs::path &root) { return move_folder(root / "a" / "b", root / "outside" / "b"); }

const in_place_case in_place_cases[] = {
    {"StillInPlace", [](const fs::path &) { return true; }, 1},
    {"RenamedAway", [](const fs::path &root) { return move_away(root); }, 0},
    {"RenamedWithinItsFolder", [](const fs::path &root) { return move_folder(root / "a" / "b", root / "a" / "c"); }, 0},
    {"ReplacedByALinkElsewhere",
     [](const fs::path &root) {
         if (!move_away(root)) return false;
         fs::create_directory(root / "elsewhere");
         EXPECT_TRUE(link_folder(root / "elsewhere", root / "a" / "b"));
         return true;
     },
     0},
    {"ReplacedByAFile",
     [](const fs::path &root) {
         if (!move_away(root)) return false;
         std::ofstream(root / "a" / "b") << "a file\n";
         return true;
     },
     0},
    {"ReplacedByAnotherFolder",
     [](const fs::path &root) {
         if (!move_away(root)) return false;
         fs::create_directory(root / "a" / "b");
         return true;
     },
     0},
    {"MovedBack",
     [](const fs::path &root) { return move_away(root) && move_folder(root / "outside" / "b", root / "a" / "b"); },
     1},
};

// "a" and "a/b" below a new folder, each held.
class HeldLevels : public ::testing::Test {
  protected:
    void SetUp() override
    {
        platform_init();
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char &c : name)
            if (c == '/') c = '-';
        root = fs::temp_directory_path() / ("corvexa-held-in-place-" + name + unique());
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

class HeldInPlace : public HeldLevels, public ::testing::WithParamInterface<in_place_case> {};

TEST_P(HeldInPlace, TheNameIsAskedOfTheHeldLevels)
{
    const in_place_case &c = GetParam();
    ASSERT_EQ(platform_dir_is_entry(a, "b", b), 1);
    if (!c.change(root)) {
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

// The link that leads to the very folder held, moved out, is not the level
// either.
TEST_F(HeldLevels, ALinkToTheLevelMovedOutIsNotIt)
{
#ifdef _WIN32
    GTEST_SKIP() << "Wine opens a Unix link as the folder it leads to (and tells no link by the path either); "
                    "real Windows cannot move a held level";
#endif
    ASSERT_TRUE(move_away(root));
    ASSERT_TRUE(link_folder(root / "outside" / "b", root / "a" / "b"));
    EXPECT_EQ(platform_dir_is_entry(a, "b", b), 0);
}

// Why every level is asked, not only the deepest: the level above moved out
// with the one below still in it, and another folder put at its name.
TEST_F(HeldLevels, TheLevelAboveMovedAwayWithTheOneBelowInIt)
{
    if (move_folder(root / "a", root / "outside" / "a")) {
        fs::create_directory(root / "a");
        EXPECT_EQ(platform_dir_is_entry(top, "a", a), 0);
        EXPECT_EQ(platform_dir_is_entry(a, "b", b), 1);
    } else {
        EXPECT_EQ(platform_dir_is_entry(top, "a", a), 1);
    }
    // Nothing at a name, and a name that is no level's, are no level.
    EXPECT_EQ(platform_dir_is_entry(top, "none", a), 0);
    EXPECT_EQ(platform_dir_is_entry(top, "", a), 0);
    EXPECT_EQ(platform_dir_is_entry(top, "a/b", b), 0);
}

} // namespace
